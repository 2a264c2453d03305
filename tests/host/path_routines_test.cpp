// The path pieces used to find the configuration and the factory module.
#include "host/path_routines.h"

#include <gtest/gtest.h>

#include <string>

#include "test_folder.h"

namespace {

TEST(PathRoutines, RelativeAndBlank) {
  struct Case {
    const char* path;
    int relative;
  };
  const Case cases[] = {{nullptr, 1},          {"", 1},           {"Zelvo.ini", 1},
                        {"sub\\other.ini", 1}, {"/lib/f.dll", 1}, {"\\root\\f.dll", 0},
                        {"C:\\App\\f.dll", 0}, {"x:y", 0},        {"D:", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path ? c.path : "(null)");
    EXPECT_EQ(IsRelativePath(c.path), c.relative);
  }
  EXPECT_EQ(IsBlank(nullptr), 1);
  EXPECT_EQ(IsBlank(""), 1);
  EXPECT_EQ(IsBlank(" \t "), 1);
  EXPECT_EQ(IsBlank(" x "), 0);
  EXPECT_EQ(IsBlank("\n"), 0) << "only spaces and tabs are blank";
}

TEST(PathRoutines, CopyAppendAndPrefixOnlyWhenTheWholePieceFits) {
  char dst[8] = "old";
  EXPECT_EQ(CopyIfFits(dst, 8, "1234567"), 1);
  EXPECT_STREQ(dst, "1234567");
  EXPECT_EQ(CopyIfFits(dst, 8, "12345678"), 0);
  EXPECT_STREQ(dst, "1234567");

  char path[8] = "ab";
  EXPECT_EQ(AppendIfFits(path, 8, "cdefg"), 1);
  EXPECT_STREQ(path, "abcdefg");
  EXPECT_EQ(AppendIfFits(path, 8, "h"), 0);
  EXPECT_STREQ(path, "abcdefg");

  char prefix[4] = "old";
  EXPECT_EQ(CopyPrefix(prefix, 4, "abcdef", 3), 1);
  EXPECT_STREQ(prefix, "abc");
  EXPECT_EQ(CopyPrefix(prefix, 4, "abcdef", 4), 0);
  EXPECT_EQ(CopyPrefix(prefix, 4, "abcdef", 0), 0);
  EXPECT_STREQ(prefix, "abc");

  EXPECT_EQ(CopyIfFits(nullptr, 8, "a"), 0);
  EXPECT_EQ(AppendIfFits(path, 8, nullptr), 0);
}

TEST(PathRoutines, FindLastSeparatorPrefersBackslashes) {
  const char mixed[] = "a\\b/c";
  EXPECT_EQ(FindLastSeparator(mixed), mixed + 1);
  const char forward[] = "a/b/c";
  EXPECT_EQ(FindLastSeparator(forward), forward + 3);
  EXPECT_EQ(FindLastSeparator("plain"), nullptr);
  EXPECT_EQ(FindLastSeparator(nullptr), nullptr);
}

TEST(PathRoutines, JoinBesideFile) {
  struct Case {
    const char* file;
    const char* name;
    int size;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\App\\Zelvo.ini", "sub\\other.ini", 260, "C:\\App\\sub\\other.ini"},
      {"C:/App/Zelvo.ini", "x.dll", 260, "C:/App/x.dll"},
      {"Zelvo.ini", "x.dll", 260, "Zelvo.ini\\x.dll"},
      // The folder fits, the name does not: the name is skipped.
      {"C:\\App\\Zelvo.ini", "toolongname.dll", 12, "C:\\App\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " + " + c.name);
    char out[260] = "stale";
    EXPECT_EQ(JoinBesideFile(c.file, c.name, out, c.size), 1);
    EXPECT_STREQ(out, c.expected);
  }
  char out[8] = "stale";
  EXPECT_EQ(JoinBesideFile(nullptr, "x", out, 8), 0);
  EXPECT_EQ(JoinBesideFile("a", "x", out, 0), 0);
  EXPECT_STREQ(out, "stale");
}

TEST(PathRoutines, JoinDirAndName) {
  struct Case {
    const char* dir;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {{"D:\\bin", "x.dll", "D:\\bin\\x.dll"},
                        {"", "x.dll", "x.dll"},
                        {" \t", "x.dll", "x.dll"},
                        {nullptr, "x.dll", "x.dll"},
                        {"rel", "x.dll", "rel\\x.dll"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir ? c.dir : "(null)");
    char out[260] = "stale";
    JoinDirAndName(c.dir, c.name, out, 260);
    EXPECT_STREQ(out, c.expected);
  }
}

TEST(PathRoutines, TrimBlanks) {
  struct Case {
    const char* src;
    int size;
    const char* expected;
  };
  const Case cases[] = {{"  x.dll  ", 260, "x.dll"},
                        {"\t C:\\Program Files\\f.dll \t", 260, "C:\\Program Files\\f.dll"},
                        {"   ", 260, ""},
                        {" 1 ", 10, "1"},
                        {"123456789", 10, "123456789"},
                        {"1234567890", 10, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.src);
    char out[260] = "stale";
    TrimBlanks(c.src, out, c.size);
    EXPECT_STREQ(out, c.expected);
  }
}

TEST(PathRoutines, HostDirectoryIsTheProgramFolder) {
  EXPECT_EQ(std::string(GetHostDirectory()), zelvo_test::ProgramFolder());
  char out[260] = "stale";
  EXPECT_EQ(JoinHostDir("Zelvo.ini", out, 260), 1);
  EXPECT_EQ(std::string(out), zelvo_test::ProgramFolder() + "\\Zelvo.ini");
  EXPECT_EQ(JoinHostDir(nullptr, out, 260), 0);
  EXPECT_EQ(JoinHostDir("x", out, 1), 0);
}

}  // namespace

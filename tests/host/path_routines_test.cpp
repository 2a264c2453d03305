// The path pieces used to find the configuration and the factory module.
#include "host/path_routines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "test_folder.h"
#include "zwin/win32.h"

namespace {

TEST(PathRoutines, RelativeAndBlank) {
  struct Case {
    const char* path;
    int relative;
  };
  // A leading backslash or a colon in second place makes a path absolute, so even x:y and D: count
  // as such. A leading forward slash does not, and null and empty paths are relative.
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
  // Eight bytes hold seven characters and the terminator. The eight-character source is refused as
  // a whole, and the earlier text stays instead of being cut.
  char dst[8] = "old";
  EXPECT_EQ(CopyIfFits(dst, 8, "1234567"), 1);
  EXPECT_STREQ(dst, "1234567");
  EXPECT_EQ(CopyIfFits(dst, 8, "12345678"), 0);
  EXPECT_STREQ(dst, "1234567");

  // The two characters present and the five added make seven, which fills the buffer, so even one
  // more is refused.
  char path[8] = "ab";
  EXPECT_EQ(AppendIfFits(path, 8, "cdefg"), 1);
  EXPECT_STREQ(path, "abcdefg");
  EXPECT_EQ(AppendIfFits(path, 8, "h"), 0);
  EXPECT_STREQ(path, "abcdefg");

  char prefix[4] = "old";
  EXPECT_EQ(CopyPrefix(prefix, 4, "abcdef", 3), 1);
  EXPECT_STREQ(prefix, "abc");
  EXPECT_EQ(CopyPrefix(prefix, 4, "abcdef", 4), 0);
  // A prefix of no characters is refused although it would fit, and the buffer keeps abc.
  EXPECT_EQ(CopyPrefix(prefix, 4, "abcdef", 0), 0);
  EXPECT_STREQ(prefix, "abc");

  EXPECT_EQ(CopyIfFits(nullptr, 8, "a"), 0);
  EXPECT_EQ(AppendIfFits(path, 8, nullptr), 0);
}

TEST(PathRoutines, FindLastSeparatorPrefersBackslashes) {
  // The slash at index 3 comes later, yet the backslash at index 1 wins. Slashes count only when
  // the path has no backslash, as in the next case.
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
  // The name replaces everything after the last separator, which keeps its own kind. Without a
  // separator the whole file name is treated as a folder, giving Zelvo.ini\x.dll. In the last row
  // the folder takes 7 of 12 bytes, and the 15-character name is left out whole.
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
    // The result is 1 even when the name was skipped, so 1 means that something was written, not
    // that the path is complete.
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
  // A null, empty or blank folder adds no separator, so the name stands alone. A relative folder
  // is used as it is.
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
  // The size counts the terminator: nine characters fit in 10 bytes, ten do not. A value that is
  // too long becomes empty rather than cut. Blanks inside the value stay.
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
  // One byte could hold only a terminator, so the call reports failure.
  EXPECT_EQ(JoinHostDir("x", out, 1), 0);
}

// Run by itself from a folder so deep that the program's name is cut at
// MAX_PATH: a cut name names no folder, so there is no host directory, and a
// name joined to it stands alone.
TEST(PathRoutines, AProgramNameTooLongForMaxPathGivesNoHostDirectory) {
  // Large enough to measure the real length of the program's name, which decides whether this run
  // can show the cut at all.
  char name[4096];
  const DWORD length = GetModuleFileNameA(nullptr, name, sizeof name);
  if (length < MAX_PATH) GTEST_SKIP() << "the program's name fits in MAX_PATH here";
  EXPECT_STREQ(GetHostDirectory(), "");
  EXPECT_STREQ(GetHostDirectory(), "") << "asked again, still cut";
  char out[260] = "stale";
  EXPECT_EQ(JoinHostDir("Zelvo.ini", out, 260), 1);
  // The separator is written even behind an empty host directory, unlike in JoinDirAndName, where
  // a blank folder leaves it out.
  EXPECT_STREQ(out, "\\Zelvo.ini");
}

// A destination of `size` bytes starting as `initial`, inside a larger buffer whose
// bytes past both the size and the initial text must come out unchanged.
struct Guarded {
  Guarded(const char* initial, int size) {
    std::memset(bytes, '#', sizeof bytes);
    std::memcpy(bytes, initial, std::strlen(initial) + 1);
    // The larger of the size and the initial text with its terminator; a negative size counts as
    // 0. For "old" with size 3 the guard starts at byte 4, with size 8 at byte 8.
    untouchedFrom = std::max(static_cast<size_t>(std::max(size, 0)), std::strlen(initial) + 1);
  }
  std::string text() const { return bytes; }
  // True while the fill character still stands in each byte from untouchedFrom to the end, which
  // shows that the routine did not write past its limit.
  bool untouchedBeyond() const {
    for (size_t i = untouchedFrom; i < sizeof bytes; ++i)
      if (bytes[i] != '#') return false;
    return true;
  }
  // Has to stay larger than the biggest size a test passes, 300 at present, or there would be no
  // guard bytes left to check.
  char bytes[320];
  size_t untouchedFrom;
};

TEST(PathRoutines, FitRulesAtTheirBoundaries) {
  enum Routine { kCopy, kAppend, kPrefix };
  struct Case {
    const char* name;
    Routine routine;
    const char* initial;
    int size;
    const char* src;
    int n;
    int result;
    const char* expected;
  };
  // A text fits when its length is below the size, since the terminator needs a byte. Only the
  // prefix rows use n; the others carry 0. Where the result is 0, the expected text is the initial
  // one.
  const Case cases[] = {
      {"copy: length size-1 fits", kCopy, "old", 4, "abc", 0, 1, "abc"},
      {"copy: length size does not", kCopy, "old", 3, "abc", 0, 0, "old"},
      {"copy: empty source", kCopy, "old", 1, "", 0, 1, ""},
      {"copy: zero size", kCopy, "old", 0, "", 0, 0, "old"},
      {"copy: null source", kCopy, "old", 8, nullptr, 0, 0, "old"},
      {"append: total size-1 fits", kAppend, "ab", 5, "cd", 0, 1, "abcd"},
      {"append: total size does not", kAppend, "ab", 4, "cd", 0, 0, "ab"},
      {"append: onto empty", kAppend, "", 3, "xy", 0, 1, "xy"},
      {"append: zero size", kAppend, "ab", 0, "c", 0, 0, "ab"},
      {"prefix: n size-1 fits", kPrefix, "old", 4, "abcdef", 3, 1, "abc"},
      {"prefix: n equal to size", kPrefix, "old", 3, "abcdef", 3, 0, "old"},
      {"prefix: negative n", kPrefix, "old", 8, "abcdef", -1, 0, "old"},
      {"prefix: one character", kPrefix, "old", 8, "abcdef", 1, 1, "a"},
      {"prefix: null source", kPrefix, "old", 8, nullptr, 2, 0, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Guarded dst(c.initial, c.size);
    int result = c.routine == kCopy     ? CopyIfFits(dst.bytes, c.size, c.src)
                 : c.routine == kAppend ? AppendIfFits(dst.bytes, c.size, c.src)
                                        : CopyPrefix(dst.bytes, c.size, c.src, c.n);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dst.text(), c.expected);
    EXPECT_TRUE(dst.untouchedBeyond());
  }
}

// The host directory and the name are cut to size - 2 characters, whatever fits.
TEST(PathRoutines, JoinHostDirKeepsAtMostSizeMinusTwoCharacters) {
  const std::string name = "Zelvo.ini";
  const std::string whole = zelvo_test::ProgramFolder() + "\\" + name;
  const int length = static_cast<int>(whole.size());
  struct Case {
    const char* name;
    int size;
  };
  // A buffer of length + 1 could hold the text and its terminator, but the limit of size - 2 still
  // drops the last character. Length + 2 is the smallest size that keeps everything, and three
  // bytes leave one character.
  const Case cases[] = {{"roomy", 300},
                        {"two spare bytes", length + 2},
                        {"exactly the length plus terminator", length + 1},
                        {"one short", length},
                        {"three bytes", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Guarded out("stale", c.size);
    EXPECT_EQ(JoinHostDir(name.c_str(), out.bytes, c.size), 1);
    EXPECT_EQ(out.text(), whole.substr(0, static_cast<size_t>(std::min(length, c.size - 2))));
    EXPECT_TRUE(out.untouchedBeyond());
  }
}

TEST(PathRoutines, JoinsSkipThePiecesThatDoNotFit) {
  enum Routine { kBesideFile, kDirAndName };
  struct Case {
    const char* name;
    Routine routine;
    const char* first;  // file or dir
    const char* second;
    int size;
    const char* expected;
  };
  const Case cases[] = {
      {"beside: folder too long, name alone", kBesideFile, "C:\\Folder\\a.ini", "x.dll", 8,
       "x.dll"},
      {"beside: exact fit", kBesideFile, "C:\\A\\a.ini", "x", 7, "C:\\A\\x"},
      {"beside: no separator, file too long", kBesideFile, "Zelvo.ini", "x", 6, "\\x"},
      {"beside: nothing fits", kBesideFile, "C:\\Folder\\a.ini", "toolong.dll", 4, ""},
      {"dir: name too long", kDirAndName, "D:\\bin", "toolong.dll", 12, "D:\\bin\\"},
      {"dir: dir too long", kDirAndName, "D:\\longfolder", "x.dll", 10, "\\x.dll"},
      {"dir: exact fit", kDirAndName, "D:", "x", 5, "D:\\x"},
      {"dir: blank dir, name too long", kDirAndName, " ", "toolong.dll", 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows that expect an empty string show that the old text is cleared even when no piece
    // fits.
    char out[64] = "stale";
    if (c.routine == kBesideFile)
      EXPECT_EQ(JoinBesideFile(c.first, c.second, out, c.size), 1);
    else
      JoinDirAndName(c.first, c.second, out, c.size);
    EXPECT_STREQ(out, c.expected);
  }
}

TEST(PathRoutines, JoinDirAndNameWithoutARoomDoesNothing) {
  for (int size : {0, -1}) {
    SCOPED_TRACE(size);
    char out[8] = "stale";
    JoinDirAndName("D:\\bin", "x.dll", out, size);
    EXPECT_STREQ(out, "stale");
  }
  // Without a destination there is nothing to compare; the call only has to return.
  JoinDirAndName("D:\\bin", "x.dll", nullptr, 8);
}

TEST(PathRoutines, AMissingPieceOrBufferOrNoRoomWritesNothing) {
  struct Case {
    const char* name;
    // TrimBlanks gives no result, so its rows return 0 themselves and rely on the buffer check.
    // Rows that pass a null destination ignore out, so for them the returned value is what counts.
    std::function<int(char* out)> call;  // 1 where the routine said it wrote
  };
  const Case cases[] = {
      {"append to nothing", [](char*) { return AppendIfFits(nullptr, 8, "a"); }},
      {"append into no room", [](char* out) { return AppendIfFits(out, 0, "a"); }},
      {"prefix to nothing", [](char*) { return CopyPrefix(nullptr, 8, "abc", 2); }},
      {"prefix of nothing", [](char* out) { return CopyPrefix(out, 8, nullptr, 2); }},
      {"host folder and no name", [](char* out) { return JoinHostDir(nullptr, out, 8); }},
      {"host folder to nothing", [](char*) { return JoinHostDir("x.ini", nullptr, 8); }},
      {"host folder into one byte", [](char* out) { return JoinHostDir("x.ini", out, 1); }},
      {"beside no file", [](char* out) { return JoinBesideFile(nullptr, "x", out, 8); }},
      {"beside, no name", [](char* out) { return JoinBesideFile("D:\\a", nullptr, out, 8); }},
      {"beside, to nothing", [](char*) { return JoinBesideFile("D:\\a", "x", nullptr, 8); }},
      {"beside, no room", [](char* out) { return JoinBesideFile("D:\\a", "x", out, 0); }},
      {"trim nothing",
       [](char* out) {
         TrimBlanks(nullptr, out, 8);
         return 0;
       }},
      {"trim to nothing",
       [](char*) {
         TrimBlanks(" a ", nullptr, 8);
         return 0;
       }},
      {"trim into no room",
       [](char* out) {
         TrimBlanks(" a ", out, 0);
         return 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char out[8] = "stale";
    EXPECT_EQ(c.call(out), 0);
    EXPECT_STREQ(out, "stale");
  }
}

}  // namespace

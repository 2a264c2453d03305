// Property files: the parser line by line against a table of cases, the
// formatter read back by the parser, and the loader (component 341) reading a
// file by host path into a set.
#include "components/property_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "components/host_property_loader.h"
#include "components/property_set.h"
#include "debug_capture.h"
#include "refhost_test_util.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

// One property as text: "0x100001 int 10", "0x5 string \"a b\"".
std::string Describe(const CPropertyFileEntry& e) {
  // Holds the numeric forms only. The string case returns on its own, because its text can be
  // longer than any fixed buffer.
  char number[32];
  switch (e.type) {
    case kPropertyInt:
      std::snprintf(number, sizeof number, "int %d", e.nInt);
      break;
    case kPropertyUInt:
      std::snprintf(number, sizeof number, "uint %u", e.dwUInt);
      break;
    case kPropertyByte:
      std::snprintf(number, sizeof number, "byte %u", static_cast<unsigned>(e.byValue));
      break;
    case kPropertyFloat:
      // %g keeps six significant digits, so two different floats can give the same text; a test
      // that needs the exact value must compare fValue as well.
      std::snprintf(number, sizeof number, "float %g", static_cast<double>(e.fValue));
      break;
    case kPropertyString:
      // Builds its own id text because it returns before the shared code below. The brackets make
      // leading and trailing blanks visible, and an empty string shows as [].
      return "0x" +
             [&] {
               char id[16];
               std::snprintf(id, sizeof id, "%x", static_cast<unsigned>(e.nId));
               return std::string(id);
             }() +
             " string [" + e.strValue + "]";
  }
  char id[16];
  // The cast prints a negative id as its 32-bit pattern, so -1 becomes 0xffffffff.
  std::snprintf(id, sizeof id, "0x%x ", static_cast<unsigned>(e.nId));
  return id + std::string(number);
}

// At most one of property and problem is set; blank lines and comment lines have neither.
struct LineCase {
  const char* text;
  const char* property;  // what Describe gives, or null for a line that holds none
  const char* problem;   // the reason reported, or null
};

// Some rows mark limits that are easy to break. Hex for an int spans all 32 bits, so 0xFFFFFFFF is
// -1, while decimal 2147483648 is refused, as is a sign before hex. A comment mark ends a number
// only after a blank: "3 # x" is 3, but "3#no blank" is a bad value. An unquoted string keeps its
// # and loses its trailing blanks; a quoted one keeps its blanks and may be followed by a comment.
const LineCase kLineCases[] = {
    // Numbers of every type, ids in both bases.
    {"0x100001 int 10", "0x100001 int 10", nullptr},
    {"1048577 int -10", "0x100001 int -10", nullptr},
    {"0x1 int +7", "0x1 int 7", nullptr},
    {"0x1 int -2147483648", "0x1 int -2147483648", nullptr},
    {"0x1 int 2147483647", "0x1 int 2147483647", nullptr},
    {"0x1 int 0xFFFFFFFF", "0x1 int -1", nullptr},
    {"0x1 uint 4294967295", "0x1 uint 4294967295", nullptr},
    {"0x1 uint 0x00ff00FF", "0x1 uint 16711935", nullptr},
    {"0x1 byte 255", "0x1 byte 255", nullptr},
    {"0x1 byte 0x7f", "0x1 byte 127", nullptr},
    {"0x1 float -1.5e2", "0x1 float -150", nullptr},
    {"0x1 float .25", "0x1 float 0.25", nullptr},
    {"0xFFFFFFFF int 1", "0xffffffff int 1", nullptr},
    {"0 int 1", "0x0 int 1", nullptr},
    // Blanks, comments and line ends.
    {"\t 0x2  int\t3  ", "0x2 int 3", nullptr},
    {"0x2 int 3 # the left edge", "0x2 int 3", nullptr},
    {"0x2 int 3 ; also a comment", "0x2 int 3", nullptr},
    {"0x2 int 3\r", "0x2 int 3", nullptr},
    {"# 0x2 int 3", nullptr, nullptr},
    {"  ; 0x2 int 3", nullptr, nullptr},
    {"", nullptr, nullptr},
    {" \t ", nullptr, nullptr},
    // Strings, unquoted and quoted.
    {"0x400000 string hello, world  ", "0x400000 string [hello, world]", nullptr},
    {"0x400000 string a # b", "0x400000 string [a # b]", nullptr},
    {"0x400000 string \"  two  \" # padded", "0x400000 string [  two  ]", nullptr},
    {"0x400000 string \"a\\\"b\\\\c\\td\\ne\"", "0x400000 string [a\"b\\c\td\ne]", nullptr},
    {"0x400000 string \"\"", "0x400000 string []", nullptr},
    // Bad lines.
    {"0x100001", nullptr, "missing type"},
    {"0x100001 int", nullptr, "missing value"},
    {"0x400000 string   ", nullptr, "missing value"},
    {"x1 int 1", nullptr, "bad id"},
    {"-1 int 1", nullptr, "bad id"},
    {"0x100000000 int 1", nullptr, "bad id"},
    {"4294967296 int 1", nullptr, "bad id"},
    {"0x int 1", nullptr, "bad id"},
    {"0x1 Int 1", nullptr, "unknown type"},
    {"0x1 double 1", nullptr, "unknown type"},
    {"0x1 int 2147483648", nullptr, "bad value"},
    {"0x1 int -2147483649", nullptr, "bad value"},
    {"0x1 int -0x5", nullptr, "bad value"},
    {"0x1 int 0x100000000", nullptr, "bad value"},
    {"0x1 int 1.5", nullptr, "bad value"},
    {"0x1 int 12abc", nullptr, "bad value"},
    {"0x1 int 3 4", nullptr, "text after the value"},
    {"0x1 int 3#no blank", nullptr, "bad value"},
    {"0x1 uint -1", nullptr, "bad value"},
    {"0x1 uint 4294967296", nullptr, "bad value"},
    {"0x1 byte 256", nullptr, "bad value"},
    {"0x1 byte -1", nullptr, "bad value"},
    {"0x1 float inf", nullptr, "bad value"},
    {"0x1 float nan", nullptr, "bad value"},
    {"0x1 float 1e39", nullptr, "bad value"},
    {"0x1 float 1e-50", nullptr, "bad value"},
    {"0x1 float 0x1p3", nullptr, "bad value"},
    {"0x1 float 1.2.3", nullptr, "bad value"},
    {"0x400000 string \"open", nullptr, "unterminated string"},
    {"0x400000 string \"ends in \\", nullptr, "unterminated string"},
    {"0x400000 string \"\\q\"", nullptr, "unknown escape"},
    {"0x400000 string \"a\" b", nullptr, "text after the value"},
};

TEST(PropertyFile, EachLineHoldsOnePropertyOrNothingOrAProblem) {
  for (const LineCase& c : kLineCases) {
    // Names the failing row, since all of them run in one test.
    SCOPED_TRACE(c.text);
    CPropertyFile file = ParsePropertyFile(c.text);
    std::vector<std::string> properties;
    for (const auto& entry : file.entries) properties.push_back(Describe(entry));
    std::vector<std::string> problems;
    for (const auto& problem : file.problems) problems.push_back(problem.reason);
    // Whole lists are compared, so an extra entry or problem fails as surely as a missing one.
    EXPECT_EQ(properties,
              c.property ? std::vector<std::string>{c.property} : std::vector<std::string>{});
    EXPECT_EQ(problems,
              c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{});
  }
}

TEST(PropertyFile, BadLinesAreSkippedAndNumberedWhileTheOthersCount) {
  std::string text =
      "\xEF\xBB\xBF# a file\r\n"
      "0x100001 int 10\r\n"
      "0x100001 int oops\n"
      "\n"
      "0x100003 int 50\n"
      "0x1 str x\n"
      "0x400000 string x";
  // Added separately because a string built from a literal stops at its first NUL.
  text += '\0';
  text += "y\n0x100001 int 12";
  CPropertyFile file = ParsePropertyFile(std::string_view(text.data(), text.size()));
  std::vector<std::pair<int, std::string>> entries, problems;
  for (const auto& e : file.entries) entries.push_back({e.nLine, Describe(e)});
  for (const auto& p : file.problems) problems.push_back({p.nLine, p.reason});
  EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{
                         {2, "0x100001 int 10"}, {5, "0x100003 int 50"}, {8, "0x100001 int 12"}}));
  EXPECT_EQ(problems, (std::vector<std::pair<int, std::string>>{
                          {3, "bad value"}, {6, "unknown type"}, {7, "NUL byte"}}));
}

TEST(PropertyFile, FormattedLinesReadBackToTheSameValue) {
  // The fields are line, id, type, int, uint, byte, float and string, and only the one matching
  // the type matters. The lowest int is written as a subtraction because 2147483648 does not fit
  // an int before it is negated. The first string mixes leading blanks, quotes, a backslash, a
  // tab, a line end and comment marks, so it survives only if quoted and escaped.
  std::vector<CPropertyFileEntry> entries = {
      {1, 0x100001, kPropertyInt, -2147483647 - 1, 0, 0, 0.0f, {}},
      {1, -1, kPropertyUInt, 0, 4294967295u, 0, 0.0f, {}},
      {1, 7, kPropertyByte, 0, 0, 200, 0.0f, {}},
      {1, 8, kPropertyFloat, 0, 0, 0, 0.1f, {}},
      {1, 9, kPropertyFloat, 0, 0, 0, -3.4028235e38f, {}},
      {1, 10, kPropertyString, 0, 0, 0, 0.0f, "  \"a\\b\"\t\n# ;"},
      {1, 11, kPropertyString, 0, 0, 0, 0.0f, ""},
  };
  for (const CPropertyFileEntry& entry : entries) {
    std::string line = FormatPropertyFileLine(entry);
    SCOPED_TRACE(line);
    CPropertyFile file = ParsePropertyFile(line);
    // One entry also proves that the line end inside the string was escaped, as a raw one would
    // split the line in two.
    ASSERT_EQ(file.entries.size(), 1u);
    EXPECT_TRUE(file.problems.empty());
    const CPropertyFileEntry& back = file.entries[0];
    EXPECT_EQ(back.nId, entry.nId);
    EXPECT_EQ(back.type, entry.type);
    EXPECT_EQ(Describe(back), Describe(entry));
    // Exact equality on purpose: the formatter has to write enough digits for 0.1f to come back
    // bit for bit, which the six digits compared above cannot show.
    EXPECT_EQ(back.fValue, entry.fValue);
    EXPECT_EQ(back.strValue, entry.strValue);
  }
}

class PropertyLoaderTest : public ::testing::Test {
 protected:
  // Components are given back through Release rather than deleted, so the smart pointers need this
  // deleter.
  struct Deleter {
    void operator()(IComponent* component) const { component->Release(0); }
  };
  // Returns the full path, since the loader opens files by host path and not relative to the test
  // folder.
  std::string Write(const std::string& relative, const std::string& text) {
    m_folder.WriteFile(relative, text);
    return m_folder.PathOf(relative);
  }

  // Declared first and therefore destroyed last, after the loader and the set.
  TestFolder m_folder;
  std::unique_ptr<CHostPropertyLoader, Deleter> loader{new CHostPropertyLoader};
  std::unique_ptr<CHostPropertySet, Deleter> set{new CHostPropertySet};
};

TEST_F(PropertyLoaderTest, LoadsEveryTypeIntoTheSet) {
  EXPECT_EQ(loader->GetComponentID(), ID_PROPERTY_LOADER);
  std::string path = Write("all.props",
                           "0x100001 int -3\n0x100002 uint 0x80000000\n0x100007 byte 9\n"
                           "0x100010 float 2.5\n0x400000 string two words\n");
  // An id the file does not hold, there to show that loading adds to the set instead of replacing
  // it.
  set->SetInt(0x999, 1);
  EXPECT_EQ(loader->Load(path.c_str(), set.get()), 1);
  EXPECT_EQ(set->GetInt(0x100001, 0), -3);
  EXPECT_EQ(set->GetUInt(0x100002, 0), 0x80000000u);
  EXPECT_EQ(set->GetByte(0x100007, 0), 9);
  EXPECT_EQ(set->GetFloat(0x100010, 0), 2.5f);
  char text[32] = {};
  set->GetString(0x400000, text, sizeof text, 0);
  EXPECT_STREQ(text, "two words");
  EXPECT_EQ(set->GetInt(0x999, 0), 1) << "what the set held stays";
  // Five properties from the file and the one set beforehand.
  EXPECT_EQ(set->Count(), 6);
}

TEST_F(PropertyLoaderTest, ReportsBadLinesOnTheDebuggerOutputAndLoadsTheRest) {
  std::string path = Write("bad.props", "0x1 int 1\n0x2 int x\n");
  DebugCapture capture;
  // A bad line does not fail the load: the answer is still 1, and only that line's id is absent
  // from the set.
  EXPECT_EQ(loader->Load(path.c_str(), set.get()), 1);
  EXPECT_EQ(set->GetInt(1, 0), 1);
  EXPECT_EQ(set->HasInt(2), 0);
  std::vector<std::string> lines = capture.Messages();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("line 2: bad value"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("bad.props"), std::string::npos) << lines[0];
}

TEST_F(PropertyLoaderTest, AnswersZeroAndLeavesTheSetAloneWhenNothingCanBeRead) {
  std::string path = Write("one.props", "0x1 int 1\n");
  // One byte over 1 MiB. The content is a single long comment that would parse without a problem,
  // so only its size can make the load fail.
  std::string big = Write("big.props", std::string((1u << 20) + 1, '#'));
  EXPECT_EQ(loader->Load(m_folder.PathOf("missing.props").c_str(), set.get()), 0);
  EXPECT_EQ(loader->Load(big.c_str(), set.get()), 0);
  EXPECT_EQ(loader->Load(nullptr, set.get()), 0);
  EXPECT_EQ(loader->Load("", set.get()), 0);
  EXPECT_EQ(loader->Load(path.c_str(), nullptr), 0);
  // Checked after all five refusals, so none of them may have stored anything.
  EXPECT_EQ(set->Count(), 0);
  EXPECT_EQ(loader->Load(Write("empty.props", "").c_str(), set.get()), 1)
      << "an empty file is a file";
}

}  // namespace
}  // namespace zelvo_test

// GetPrivateProfileStringA: the same expectations hold for the real kernel32 (under
// Wine) and for the Linux layer. Cases where Wine and Windows disagree are left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_test_util.h"
#include "test_folder.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

// Checks GetPrivateProfileStringA by writing small INI files into a test folder, asking for one
// key, and comparing both the text left in the buffer and the returned length. Tables of
// ProfileCase rows go through ExpectAll, which writes a file for each row and calls Read. Tests
// that vary the buffer size, the last error, the file name or the file's content over time call
// Read or the API themselves. An Answer keeps text and length apart, so a wrong return value shows
// even when the text is right.
struct Answer {
  std::string text;
  DWORD result;
};

// Does not set the last error itself, so a caller can clear it before and inspect it after. The
// size is what the API is told, terminator included.
Answer Read(const char* section, const char* key, const char* defaultValue, const std::string& file,
            DWORD size = 4096) {
  // One byte longer than the size passed and filled with '#', so a missing terminator shows up in
  // the text. With size 5, an answer of five characters and no NUL would read back as those five
  // plus '#'.
  std::string buffer(size + 1, '#');
  DWORD result =
      GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), size, file.c_str());
  return Answer{buffer.c_str(), result};
}

struct ProfileCase {
  const char* what;
  // A std::string, unlike the pointers below, so that a row can hold NUL bytes inside the file.
  std::string content;
  // Section and key must not be null, because ExpectAll turns both into strings for its trace.
  const char* section;
  const char* key;
  // Passed straight to the API and kept out of the trace, so null is allowed here.
  const char* defaultValue;
  std::string expected;
};

// GoogleTest constructs a new fixture for each TEST_F, so m_folder is set up anew for every test.
// Within one test, the row's index keeps the file names apart.
class PrivateProfileTest : public testing::Test {
 protected:
  // Each case gets its own file, so no case can see another's content.
  void ExpectAll(const std::vector<ProfileCase>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) {
      const ProfileCase& c = cases[i];
      SCOPED_TRACE(std::string(c.what) + " | file \"" + Escaped(c.content) + "\" | section \"" +
                   Escaped(c.section) + "\" key \"" + Escaped(c.key) + "\"");
      std::string file = "case" + std::to_string(i) + ".ini";
      m_folder.WriteFile(file, c.content);
      Answer answer = Read(c.section, c.key, c.defaultValue, m_folder.PathOf(file));
      // EXPECT rather than ASSERT, so one failing row does not stop the rows after it.
      EXPECT_EQ(Escaped(c.expected), Escaped(answer.text));
      // The returned length leaves out the terminator: "v" gives 1 and an empty value gives 0.
      EXPECT_EQ(c.expected.size(), answer.result);
    }
  }

  TestFolder m_folder;
};

// CR, LF and CR LF each end a line. In the mixed rows a lone CR separates a=1 from b=2; if it did
// not, "b" would be part of a's value and the lookup would give "def".
TEST_F(PrivateProfileTest, LineEndings) {
  ExpectAll({
      {"LF", "[S]\nk=v\n", "S", "k", "def", "v"},
      {"CR LF", "[S]\r\nk=v\r\n", "S", "k", "def", "v"},
      {"CR alone", "[S]\rk=v\r", "S", "k", "def", "v"},
      {"last line without newline", "[S]\nk=last", "S", "k", "def", "last"},
      {"mixed, CR", "[S]\r\na=1\rb=2\nc=3", "S", "b", "def", "2"},
      {"mixed, last", "[S]\r\na=1\rb=2\nc=3", "S", "c", "def", "3"},
      {"blank lines between", "\n\n[S]\n\n\r\n\rk=v\n\n", "S", "k", "def", "v"},
  });
}

// Trimming covers more than spaces and tabs: VT, FF and Ctrl-Z go too, while 0xA0 counts as text.
// The section and key given by the caller are trimmed in the same way as the names in the file.
TEST_F(PrivateProfileTest, TrimmingOfLinesNamesAndValues) {
  ExpectAll({
      {"spaces and tabs", "[S]\n \t k \t = \t v \t \n", "S", "k", "def", "v"},
      {"VT, FF and Ctrl-Z", std::string("[S]\n\v\fk\v=\fv\x1a\n"), "S", "k", "def", "v"},
      {"0xA0 is kept", std::string("[S]\nk=v\xA0") + "\n", "S", "k", "def", "v\xA0"},
      {"inner blanks kept", "[S]\nk=a b  c\n", "S", "k", "def", "a b  c"},
      {"blanks around the requested section", "[S]\nk=v\n", "  S  ", "k", "def", "v"},
      {"blanks around the requested key", "[S]\nk=v\n", "S", "\tk\t", "def", "v"},
  });
}

// A header needs a closing bracket. "[A]B]" is named "A]B" because the last ] counts, while
// "[broken" is an ordinary entry without a value, so the section around it goes on and k is still
// found.
TEST_F(PrivateProfileTest, SectionHeaders) {
  ExpectAll({
      {"name is trimmed", "[  Spaced  ]\nk=v\n", "Spaced", "k", "def", "v"},
      {"tabs are trimmed", "[\tT\t]\nk=v\n", "T", "k", "def", "v"},
      {"text after ] ignored", "[V] junk\nk=v\n", "V", "k", "def", "v"},
      {"name runs to the last ]", "[A]B]\nk=v\n", "A]B", "k", "def", "v"},
      {"indented header", "  [S]  \nk=v\n", "S", "k", "def", "v"},
      {"[ without ] keeps the section going", "[S]\n[broken\nk=v\n", "S", "k", "def", "v"},
      {"[ without ] is a value-less entry", "[S]\n[broken\n", "S", "[broken", "def", "def"},
      {"case-insensitive section", "[MySection]\nk=v\n", "MYSECTION", "k", "def", "v"},
      {"next header ends the section", "[S]\n[T]\nk=t\n", "S", "k", "def", "def"},
  });
}

// An entry without = gives the default, but one with = and nothing after it gives an empty string
// of length 0. Only the first = splits, so "k=a=b" has the value "a=b".
TEST_F(PrivateProfileTest, Entries) {
  ExpectAll({
      {"split at the first =", "[S]\nk=a=b\n", "S", "k", "def", "a=b"},
      {"no = means no value", "[S]\nk\n", "S", "k", "def", "def"},
      {"empty value is not the default", "[S]\nk=\n", "S", "k", "def", ""},
      {"blank value is not the default", "[S]\nk=   \n", "S", "k", "def", ""},
      {"case-insensitive key, value keeps case", "[S]\nKey=MiXeD\n", "S", "kEY", "def", "MiXeD"},
      {"long value", "[S]\nk=" + std::string(2000, 'x') + "\n", "S", "k", "def",
       std::string(2000, 'x')},
      {"missing section", "[S]\nk=v\n", "T", "k", "def", "def"},
      {"missing key", "[S]\nk=v\n", "S", "other", "def", "def"},
      {"keys before the first header belong to no section", "k=pre\n[S]\nx=1\n", "S", "k", "def",
       "def"},
      {"keys before the first header do not hide later ones", "k=pre\n[S]\nk=in\n", "S", "k", "def",
       "in"},
  });
}

// Neither ; nor # starts a comment. The "#k1" row shows that such a line is an entry whose name
// includes the sign, which is also why asking for "k" misses ";k".
TEST_F(PrivateProfileTest, NoCommentSyntax) {
  ExpectAll({
      {"; inside a value", "[S]\nk=v2 ; inline\n", "S", "k", "def", "v2 ; inline"},
      {"# inside a value", "[S]\nk=v3 # inline\n", "S", "k", "def", "v3 # inline"},
      {"; starts a key name", "[S]\n;k=v\n", "S", "k", "def", "def"},
      {"# starts a key name", "[S]\n#k1=v1\n", "S", "#k1", "def", "v1"},
  });
}

// The search stops at the first matching section and, inside it, at the first matching key, even
// when that gives no value. So "only" in the second [S] is not found, and "k" followed by "k=2"
// gives the default rather than 2.
TEST_F(PrivateProfileTest, FirstSectionAndFirstKeyWin) {
  const std::string duplicates = "[S]\nk=1\n[T]\nk=t\n[S]\nk=2\nonly=3\n";
  ExpectAll({
      {"first of two sections", duplicates, "S", "k", "def", "1"},
      {"later duplicate section is not searched", duplicates, "S", "only", "def", "def"},
      {"section between duplicates", duplicates, "T", "k", "def", "t"},
      {"duplicate differing in case", "[s]\nk=1\n[S]\nk=2\n", "S", "k", "def", "1"},
      {"first of two keys", "[S]\nk=1\nk=2\n", "S", "k", "def", "1"},
      {"first of two keys differing in case", "[S]\nK=1\nk=2\n", "S", "k", "def", "1"},
      {"first of two keys has no value", "[S]\nk\nk=2\n", "S", "k", "def", "def"},
  });
}

// Quotes go only when the trimmed value starts and ends with the same kind and has at least two
// characters. Blanks outside are trimmed first, so the value with " spaced " in quotes keeps its
// inner blanks, while a lone quote stays as it is.
TEST_F(PrivateProfileTest, MatchingQuotesAreRemoved) {
  ExpectAll({
      {"double quotes", "[S]\nk=\"quoted\"\n", "S", "k", "def", "quoted"},
      {"single quotes", "[S]\nk='single'\n", "S", "k", "def", "single"},
      {"inner blanks kept", "[S]\nk=  \" spaced \"  \n", "S", "k", "def", " spaced "},
      {"empty quotes", "[S]\nk=\"\"\n", "S", "k", "def", ""},
      {"unterminated", "[S]\nk=\"unterminated\n", "S", "k", "def", "\"unterminated"},
      {"single then double", "[S]\nk='a\"\n", "S", "k", "def", "'a\""},
      {"double then single", "[S]\nk=\"a'\n", "S", "k", "def", "\"a'"},
      {"text after the closing quote", "[S]\nk=\"x\" trailing\n", "S", "k", "def",
       "\"x\" trailing"},
      {"lone double quote", "[S]\nk=\"\n", "S", "k", "def", "\""},
      {"lone single quote", "[S]\nk='\n", "S", "k", "def", "'"},
      {"quotes inside", "[S]\nk=a\"b\"c\n", "S", "k", "def", "a\"b\"c"},
  });
}

// Names and values are C strings once the line is split: each ends at its first NUL,
// and the answer's length is that string's.
TEST_F(PrivateProfileTest, NulBytesEndNamesAndValues) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after a NUL, which a plain literal would lose on conversion.
  // Trimming comes before the cut and quote removal after it: "k \0x" is cut to "k " with its
  // blank, which does not match "k", and a closing quote behind the NUL no longer counts.
  ExpectAll({
      {"value cut at the NUL", "[S]\nk=ab\0cd\n"s, "S", "k", "def", "ab"},
      {"value that starts with NUL is empty", "[S]\nk=\0lead\n"s, "S", "k", "def", ""},
      {"quotes judged on the cut value", "[S]\nk=\"ab\0\"\n"s, "S", "k", "def", "\"ab"},
      {"key cut at the NUL", "[S]\nk\0x=v\n"s, "S", "k", "def", "v"},
      {"blank before the NUL stays in the key", "[S]\nk \0x=v\n"s, "S", "k", "def", "def"},
      {"section cut at the NUL", "[S\0x]\nk=v\n"s, "S", "k", "def", "v"},
      {"NUL line between entries", "[S]\n\0\0junk\0\nk=v\n"s, "S", "k", "def", "v"},
      {"the line goes on", "[S]\r\nk=a\0b\r\nj=x\r\n"s, "S", "j", "def", "x"},
      {"blank before the NUL kept in the value", "[S]\nk=v \0w\n"s, "S", "k", "def", "v "},
      {"blanks then a NUL", "[S]\nk= \0 z\n"s, "S", "k", "def", ""},
      {"quotes after the cut", "[S]\nk=\"v\"\0\n"s, "S", "k", "def", "v"},
      {"section up to the last ]", "[S\0]x]\nk=5\n"s, "S", "k", "def", "5"},
      {"section ending in a NUL", "[u\0]\nk=3\n"s, "u", "k", "def", "3"},
  });
}

// A default in quotes loses them as a value does, after its trailing spaces.
TEST_F(PrivateProfileTest, DefaultLosesMatchingQuotes) {
  // The key "missing" is not in the file, so each row gets its default back.
  const std::string file = "[S]\nk=v\n";
  ExpectAll({
      {"double", file, "S", "missing", "\"qd\"", "qd"},
      {"single", file, "S", "missing", "'qd'", "qd"},
      {"inner blanks kept", file, "S", "missing", "\" q d \"", " q d "},
      {"trailing spaces first", file, "S", "missing", "\"q d\"  ", "q d"},
      {"empty quotes", file, "S", "missing", "\"\"", ""},
      {"unterminated", file, "S", "missing", "\"qd", "\"qd"},
      {"mixed", file, "S", "missing", "\"qd'", "\"qd'"},
  });
}

// Defaults are trimmed less than file values: "  def  " becomes "  def", and tabs stay at both
// ends. A null default acts as an empty one.
TEST_F(PrivateProfileTest, DefaultLosesOnlyTrailingSpaces) {
  const std::string file = "[S]\nk=v\n";
  ExpectAll({
      {"plain", file, "S", "missing", "def", "def"},
      {"trailing spaces go, leading stay", file, "S", "missing", "  def  ", "  def"},
      {"tabs stay", file, "S", "missing", "\tdef\t", "\tdef\t"},
      {"empty", file, "S", "missing", "", ""},
      {"null", file, "S", "missing", nullptr, ""},
  });
}

TEST_F(PrivateProfileTest, CopiesAtMostSizeMinusOneCharacters) {
  m_folder.WriteFile("sizes.ini", "[S]\nk=0123456789\n");
  const std::string file = m_folder.PathOf("sizes.ini");
  struct SizeCase {
    const char* key;
    const char* defaultValue;
    DWORD size;
    std::string expected;
  };
  // The size includes the terminator, so the ten-digit value needs 11. Size 10 gives nine digits
  // and returns 9, and size 1 leaves room for the terminator only. A default is cut by the same
  // rule.
  const SizeCase cases[] = {
      {"k", "def", 1, ""},
      {"k", "def", 2, "0"},
      {"k", "def", 5, "0123"},
      {"k", "def", 10, "012345678"},
      {"k", "def", 11, "0123456789"},
      {"k", "def", 12, "0123456789"},
      {"missing", "ABCD", 1, ""},
      {"missing", "ABCD", 3, "AB"},
      {"missing", "ABCD", 4, "ABC"},
      {"missing", "ABCD", 5, "ABCD"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::string("key ") + c.key + ", size " + std::to_string(c.size));
    Answer answer = Read("S", c.key, c.defaultValue, file, c.size);
    EXPECT_EQ(c.expected, answer.text);
    EXPECT_EQ(c.expected.size(), answer.result);
  }
}

TEST_F(PrivateProfileTest, SizeZeroTouchesNothing) {
  m_folder.WriteFile("zero.ini", "[S]\nk=value\n");
  char buffer[] = "untouched";
  // An arbitrary marker: a call with size 0 must leave the last error alone as well as the buffer.
  SetLastError(12345);
  DWORD result =
      GetPrivateProfileStringA("S", "k", "def", buffer, 0, m_folder.PathOf("zero.ini").c_str());
  EXPECT_EQ(0u, result);
  EXPECT_STREQ("untouched", buffer);
  EXPECT_EQ(12345u, GetLastError());
}

TEST_F(PrivateProfileTest, MissingFileGivesDefaultAndFileNotFound) {
  struct MissingCase {
    const char* defaultValue;
    std::string expected;
  };
  // The default is treated as it would be with a file present: trailing spaces go and null becomes
  // empty.
  const MissingCase cases[] = {{"fallback", "fallback"}, {"fb  ", "fb"}, {nullptr, ""}};
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(std::string("default ") + (c.defaultValue ? c.defaultValue : "(null)"));
    // Cleared for each row, so the error seen below comes from this call and not from an earlier
    // one.
    SetLastError(0);
    Answer answer = Read("S", "k", c.defaultValue, m_folder.PathOf("absent.ini"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, static_cast<LONG>(GetLastError()));
    EXPECT_EQ(c.expected, answer.text);
    EXPECT_EQ(c.expected.size(), answer.result);
  }
}

// Rewriting the file under the same name must change the next answer, so a layer that kept parsed
// content between calls would fail here.
TEST_F(PrivateProfileTest, ReadsTheFileAfreshEachCall) {
  const std::string file = m_folder.PathOf("changing.ini");
  m_folder.WriteFile("changing.ini", "[S]\nk=first\n");
  EXPECT_EQ("first", Read("S", "k", "def", file).text);
  m_folder.WriteFile("changing.ini", "[S]\nk=second value\n");
  EXPECT_EQ("second value", Read("S", "k", "def", file).text);
}

// Relative names are resolved against the current directory, except a bare name, which
// only the Windows directory answers.
TEST_F(PrivateProfileTest, FileNameForms) {
  m_folder.WriteFile("forms.ini", "[S]\nk=top\n");
  m_folder.WriteFile("sub/nested.ini", "[S]\nk=nested\n");
  const std::string full = m_folder.PathOf("forms.ini");
  std::string forward = full;
  for (char& c : forward) {
    if (c == '\\') c = '/';
  }
  std::string lowerDrive = full;
  // Relies on the path starting with an upper-case drive letter: 'C' - 'A' + 'a' is 'c'.
  lowerDrive[0] = static_cast<char>(lowerDrive[0] - 'A' + 'a');
  // An ASSERT, because the rooted row below cuts off the first two characters as the drive.
  ASSERT_EQ(':', full[1]) << full;

  struct FormCase {
    std::string fileName;
    std::string expected;
  };
  const FormCase cases[] = {
      {full, "top"},
      {forward, "top"},
      {lowerDrive, "top"},
      {full.substr(2), "top"},  // rooted on the current drive
      {".\\forms.ini", "top"},
      {"./forms.ini", "top"},
      {"sub\\nested.ini", "nested"},
      {"sub/nested.ini", "nested"},
      {".\\sub\\..\\forms.ini", "top"},
      {"forms.ini", "def"},
  };
  // Needed by the relative and the rooted rows. As a local it is destroyed before the fixture's
  // m_folder, so the process has left the folder by the time that object goes.
  CurrentDirectory inFolder(m_folder.Path());
  for (const FormCase& c : cases) {
    SCOPED_TRACE("file name " + c.fileName);
    SetLastError(0);
    Answer answer = Read("S", "k", "def", c.fileName);
    EXPECT_EQ(c.expected, answer.text);
    EXPECT_EQ(c.expected.size(), answer.result);
    // "def" marks the row whose file must not be found, although forms.ini lies in the current
    // directory.
    if (c.expected == "def") {
      EXPECT_EQ(ERROR_FILE_NOT_FOUND, static_cast<LONG>(GetLastError()));
    }
  }
}

}  // namespace
}  // namespace zelvo_test

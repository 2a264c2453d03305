// The conformance comparison itself: the canonical escaping, and that each accepted
// difference lets through only what it names, so a real fault is never excused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "compare.h"
#include "results.h"

namespace zelvo_test {
namespace {

using conformance::CaseLine;

// Each row is checked as a whole string, so a byte that should have stayed plain fails as surely
// as one that should have been escaped.
TEST(ConformanceEscapeTest, KeepsEveryFieldOneTokenAndLongRunsShort) {
  using namespace std::string_literals;
  // `raw` is a std::string and not a char pointer because one row holds a NUL byte; its s suffix
  // keeps that byte, where a plain literal would end before it.
  struct EscapeCase {
    std::string raw;
    std::string escaped;
  };
  // Eight equal bytes stay as they are and nine become {x*9}, which pins the limit from both
  // sides. In the last row the repeated byte is itself escaped inside the braces, so 300 spaces
  // give {\x20*300}, and the single '!' after the run is kept. A closing brace stays plain, since
  // the opening one is enough to mark a run.
  const EscapeCase cases[] = {
      {"plain", "plain"},
      {"a b", "a\\x20b"},
      {"tab\tand\nline", "tab\\x09and\\x0Aline"},
      {"back\\slash {brace}", "back\\x5Cslash\\x20\\x7Bbrace}"},
      {"nul\0"s, "nul\\x00"},
      {"\xE9\xFF", "\\xE9\\xFF"},
      {"xxxxxxxx", "xxxxxxxx"},
      {"xxxxxxxxx", "{x*9}"},
      {std::string(300, ' ') + "!", "{\\x20*300}!"},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(c.escaped, conformance::Escape(c.raw)) << c.escaped;
  }
}

// An output is built by joining Field results with nothing between them, so each field has to
// bring its own separator, the trailing space seen in ResultsSurviveTheFile. The space inside "a
// b" is escaped and can't be taken for that separator.
TEST(ConformanceEscapeTest, FieldsAreFoundByKey) {
  const std::string output =
      conformance::Field("ret", 3) + conformance::Field("buf", "a b") + conformance::Field("err", 2);
  EXPECT_EQ("3", conformance::FieldOf(output, "ret"));
  EXPECT_EQ("a\\x20b", conformance::FieldOf(output, "buf"));
  EXPECT_EQ("2", conformance::FieldOf(output, "err"));
  // "re" is the start of "ret", so a search for the bare text would find it; the key has to match
  // whole.
  EXPECT_EQ("", conformance::FieldOf(output, "re"));
}

// One pair of results for the same or nearly the same case. `passes` is the verdict expected for
// the pair, and `what` is printed when the verdict differs.
struct CompareCase {
  const char* what;
  CaseLine linuxCase;
  CaseLine windowsCase;
  bool passes;
};

// The comparison's report goes to a scratch file, read back into `text` when given.
bool Compare(const std::vector<CaseLine>& linuxCases, const std::vector<CaseLine>& windowsCases,
             std::string* text = nullptr) {
  const std::string report = testing::TempDir() + "conformance_report.txt";
  // Mode "w+" empties a report left by an earlier call and lets the same handle be read after it
  // was written.
  FILE* sink = std::fopen(report.c_str(), "w+");
  EXPECT_NE(nullptr, sink) << report;
  // EXPECT_NE records the failure but does not stop, so the null handle has to be turned away
  // here; the caller then sees false, as for a mismatch.
  if (!sink) return false;
  bool same = conformance::CompareResults(linuxCases, windowsCases, sink, nullptr);
  if (text) {
    // C requires a reposition between writing and reading on one stream; this one also moves back
    // to the start, so the loop below reads the whole report.
    std::rewind(sink);
    // fread adds no terminator, so `got` and not a NUL gives the length appended, and the last,
    // shorter chunk is handled the same way.
    char chunk[256];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), sink)) > 0) text->append(chunk, got);
  }
  std::fclose(sink);
  std::remove(report.c_str());
  return same;
}

// Each side becomes a list of one, so two different ids look like a case present on one side only.
bool Passes(const CaseLine& linuxCase, const CaseLine& windowsCase) {
  return Compare({linuxCase}, {windowsCase});
}

// Most accepted differences stand next to a near miss: the same difference with one more value
// changed, or the two sides swapped. Widening a rule in the comparison should therefore turn one
// of the false rows red.
TEST(ConformanceCompareTest, OnlyTheListedDifferencesPass) {
  const std::string ini = "file=Ini\\x5CCase1.ini content=[S] section=S key=k default=def size=8";
  // The default is in quotes and the folder does not exist. Linux then answers qd with ret=2,
  // while the Windows side keeps the quotes and counts them: "qd" gives ret=4.
  const std::string missingFolder =
      "file=NoDir\\x5CCase1.ini content=[S] section=S key=k default=\"qd\" size=8";
  // A size of 4 leaves room for three characters and the NUL. Linux returns q, space, d with
  // ret=3; the Windows side returns q, space with ret=2, a prefix of the Linux value, and that is
  // what makes the shorter answer acceptable.
  const std::string cut = "file=Ini\\x5CCase1.ini content=[S] section=S key=k default=def size=4";
  // The Linux result comes first in each row and the Windows one second. The order matters: the
  // cut value and the missing NUL pass in one direction and are faults in the other.
  const CompareCase cases[] = {
      {"identical", {"ini.1.0", ini, "ret=1 buf=v\\x00 err=48879 "},
       {"ini.1.0", ini, "ret=1 buf=v\\x00 err=48879 "}, true},
      {"Wine clears the error on a read",
       {"ini.1.0", ini, "ret=1 buf=v\\x00 err=48879 "},
       {"ini.1.0", ini, "ret=1 buf=v\\x00 err=0 "}, true},
      {"another error code is a fault",
       {"ini.1.0", ini, "ret=3 buf=def\\x00 err=2 "},
       {"ini.1.0", ini, "ret=3 buf=def\\x00 err=3 "}, false},
      {"an error difference does not excuse another value",
       {"ini.1.0", ini, "ret=1 buf=v\\x00 err=48879 "},
       {"ini.1.0", ini, "ret=1 buf=w\\x00 err=0 "}, false},
      {"quoted default on a missing folder",
       {"ini.1.0", missingFolder, "ret=2 buf=qd\\x00 err=3 "},
       {"ini.1.0", missingFolder, "ret=4 buf=\"qd\"\\x00 err=3 "}, true},
      {"missing folder does not excuse the error",
       {"ini.1.0", missingFolder, "ret=2 buf=qd\\x00 err=2 "},
       {"ini.1.0", missingFolder, "ret=4 buf=\"qd\"\\x00 err=3 "}, false},
      {"quotes counted while cutting",
       {"ini.1.0", cut, "size=4 ret=3 buf=q\\x20d\\x00 err=48879 "},
       {"ini.1.0", cut, "size=4 ret=2 buf=q\\x20\\x00 err=0 "}, true},
      {"a cut that is not a prefix is a fault",
       {"ini.1.0", cut, "size=4 ret=3 buf=q\\x20d\\x00 err=48879 "},
       {"ini.1.0", cut, "size=4 ret=2 buf=xy\\x00 err=0 "}, false},
      {"the layer may not answer less than Wine",
       {"ini.1.0", cut, "size=4 ret=2 buf=q\\x20\\x00 err=48879 "},
       {"ini.1.0", cut, "size=4 ret=3 buf=q\\x20d\\x00 err=0 "}, false},
      {"a load that succeeds may leave any error",
       {"mod.load.1", "<cwd>\\x5CMods", "got=same err=48879 "},
       {"mod.load.1", "<cwd>\\x5CMods", "got=same err=2 "}, true},
      {"a load that fails must fail alike",
       {"mod.load.1", "<cwd>\\x5CMods", "got=same err=48879 "},
       {"mod.load.1", "<cwd>\\x5CMods", "got=null err=126 "}, false},
      {"the cut file name ends with a NUL only on Linux",
       {"mod.filename.1", "size=1", "ret=size nul=size-1 err=122 "},
       {"mod.filename.1", "size=1", "ret=size nul=none err=122 "}, true},
      {"no NUL on Linux is a fault",
       {"mod.filename.1", "size=1", "ret=size nul=none err=122 "},
       {"mod.filename.1", "size=1", "ret=size nul=size-1 err=122 "}, false},
      {"rectangles have no accepted difference",
       {"rect.1", "fn=UnionRect", "ret=1 a=0,0,1,1 dst=0,0,1,1 "},
       {"rect.1", "fn=UnionRect", "ret=0 a=0,0,1,1 dst=0,0,0,0 "}, false},
      {"inputs that differ mean the generators differ",
       {"rect.1", "fn=UnionRect", "ret=1 "}, {"rect.1", "fn=IntersectRect", "ret=1 "}, false},
      {"a case on one side only", {"rect.1", "fn=UnionRect", "ret=1 "},
       {"rect.2", "fn=UnionRect", "ret=1 "}, false},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(c.passes, Passes(c.linuxCase, c.windowsCase)) << c.what;
  }
}

// When the inputs differ the outputs cannot be compared, so the report should give one summary and
// no fault for each case.
TEST(ConformanceCompareTest, OtherDrawsAreReportedOnceNotAsFaults) {
  const std::vector<CaseLine> linuxCases = {{"rect.0", "fn=SetRect", "ret=1 "},
                                            {"rect.1", "fn=UnionRect", "ret=1 "},
                                            {"rect.2", "fn=CopyRect", "ret=1 "}};
  std::vector<CaseLine> windowsCases = linuxCases;
  // With rect.0 left equal, two of three cases differ in input, and rect.1 is the first of them.
  windowsCases[1].input = "fn=IntersectRect";
  windowsCases[2].input = "fn=PtInRect";
  // This output differs too, so a comparison that still looked at outputs here would print
  // "differs:" and fail the last check.
  windowsCases[2].output = "ret=0 ";
  std::string report;
  EXPECT_FALSE(Compare(linuxCases, windowsCases, &report));
  EXPECT_NE(std::string::npos, report.find("the two sides drew different cases: 2 of 3"))
      << report;
  // The newline in the searched text ends the id, so a longer id such as rect.10 would not match.
  EXPECT_NE(std::string::npos, report.find("first at rect.1\n")) << report;
  EXPECT_NE(std::string::npos, report.find("fn=IntersectRect")) << report;
  EXPECT_EQ(std::string::npos, report.find("differs:")) << report;
}

TEST(ConformanceCompareTest, ResultsSurviveTheFile) {
  conformance::Results results;
  // Add stores its strings as they come, so the caller escapes the tab; left raw, it would be read
  // as a field separator in the file.
  results.Add("ini.0.0", conformance::Escape("a\tb"), conformance::Field("buf", "x y"));
  results.Add("rect.0", "fn=SetRect", conformance::Field("ret", 1));
  const std::string file = testing::TempDir() + "conformance_results.txt";
  ASSERT_TRUE(results.WriteTo(file));
  std::vector<CaseLine> read = conformance::ReadResults(file);
  // Removed before the checks, so a failing ASSERT below leaves no file behind.
  std::remove(file.c_str());
  ASSERT_EQ(2u, read.size());
  EXPECT_EQ("ini.0.0", read[0].id);
  EXPECT_EQ("a\\x09b", read[0].input);
  // The space that ends the field has to survive the file as well.
  EXPECT_EQ("buf=x\\x20y ", read[0].output);
  EXPECT_EQ("rect.0", read[1].id);
  EXPECT_TRUE(Compare(read, read));
  // Two empty lists are equal, yet they must not pass, or a run that produced no cases would look
  // like a success.
  EXPECT_FALSE(Compare({}, {})) << "no cases at all";
}

}  // namespace
}  // namespace zelvo_test

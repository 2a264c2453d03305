// The dialog layout files: what a good file gives, and that each broken rule
// refuses the whole file with the line that broke it.
#include "dialog/dialog_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo_test {
namespace {

// Gathers the freedoms a good file has: a byte order mark, a comment, both kinds of line ending, a
// blank line, indentation, a tab as separator, and a last line without a line break.
const char kLayout[] =
    "\xEF\xBB\xBF# the message box\r\n"
    "dialog 320 170   Please wait  \r\n"
    "\n"
    "richedit QvMsgBoxRichEdit 10 28 310 110\n"
    "  static QvMsgBoxStaticTime 10 120 80 140\n"
    "button QvMsgBoxBtnOK 90 134 160 160 OK\n"
    "button\tQvMsgBoxBtnClose 170 134 240 160 Close it\n"
    "button QvMsgBoxBtnCancel 250 134 310 160";

TEST(DialogLayout, GivesTheDialogAndItsChildrenInFileOrder) {
  CDialogLayout layout;
  CDialogLayoutProblem problem;
  ASSERT_TRUE(ParseDialogLayout(kLayout, &layout, &problem)) << problem.nLine << problem.reason;
  EXPECT_EQ(layout.nWidth, 320);
  EXPECT_EQ(layout.nHeight, 170);
  // Spaces around the title are dropped, the one inside it is kept.
  EXPECT_EQ(layout.strTitle, "Please wait");
  // The loop below indexes the expected table by child, so the test must stop here if the count is
  // not five.
  ASSERT_EQ(layout.children.size(), 5u);
  // A caption is the rest of the line and may hold spaces, as in "Close it". A button without one
  // is accepted and gets an empty text.
  const struct {
    EDialogNodeKind kind;
    const char* name;
    RECT rc;
    const char* text;
  } expected[] = {
      {EDialogNodeKind::kRichEdit, "QvMsgBoxRichEdit", {10, 28, 310, 110}, ""},
      {EDialogNodeKind::kStatic, "QvMsgBoxStaticTime", {10, 120, 80, 140}, ""},
      {EDialogNodeKind::kButton, "QvMsgBoxBtnOK", {90, 134, 160, 160}, "OK"},
      {EDialogNodeKind::kButton, "QvMsgBoxBtnClose", {170, 134, 240, 160}, "Close it"},
      {EDialogNodeKind::kButton, "QvMsgBoxBtnCancel", {250, 134, 310, 160}, ""},
  };
  for (size_t i = 0; i < layout.children.size(); ++i) {
    const CDialogNodeLayout& child = layout.children[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(child.kind, expected[i].kind);
    EXPECT_EQ(child.strName, expected[i].name);
    EXPECT_TRUE(EqualRect(&child.rc, &expected[i].rc));
    EXPECT_EQ(child.strText, expected[i].text);
  }
}

// A line of 0 means that no single line is at fault, as when the file ends without a dialog line.
struct BadLayout {
  const char* text;
  int line;
  const char* reason;
};

class DialogLayoutProblems : public ::testing::TestWithParam<BadLayout> {};

TEST_P(DialogLayoutProblems, RefuseTheFileWithTheFirstBadLine) {
  CDialogLayout layout;
  // A width no accepted file can give, since widths run from 0 to 4096. If it is still there after
  // the refusal, the parser did not write to the output.
  layout.nWidth = -7;
  CDialogLayoutProblem problem;
  EXPECT_FALSE(ParseDialogLayout(GetParam().text, &layout, &problem));
  EXPECT_EQ(problem.nLine, GetParam().line);
  // Building a std::string from a null pointer is undefined, so a missing reason has to end the
  // test before the comparison.
  ASSERT_NE(problem.reason, nullptr);
  EXPECT_EQ(std::string(problem.reason), GetParam().reason);
  EXPECT_EQ(layout.nWidth, -7) << "a refused file leaves the output alone";
}

INSTANTIATE_TEST_SUITE_P(
    EachRule, DialogLayoutProblems,
    ::testing::Values(
        BadLayout{"", 0, "no dialog line"}, BadLayout{"# only\n\n", 0, "no dialog line"},
        BadLayout{"static A 0 0 1 1\n", 1, "a child before the dialog line"},
        BadLayout{"dialog 10 10\ndialog 10 10\n", 2, "a second dialog line"},
        BadLayout{"dialog 10\n", 1, "dialog needs a width and a height of 0 to 4096"},
        BadLayout{"dialog 4097 10\n", 1, "dialog needs a width and a height of 0 to 4096"},
        BadLayout{"dialog -1 10\n", 1, "dialog needs a width and a height of 0 to 4096"},
        BadLayout{"dialog 0 10\n", 1, "the dialog has no area"},
        BadLayout{"dialog 10 10\nlabel A 0 0 1 1\n", 2, "an unknown keyword"},
        BadLayout{"dialog 10 10\nstatic\n", 2, "a child without a name"},
        BadLayout{"dialog 10 10\nstatic A-B 0 0 1 1\n", 2,
                  "a name with a character other than A-Z, a-z, 0-9, _"},
        BadLayout{"dialog 10 10\nstatic A 0 0 1 1\nbutton A 0 0 1 1\n", 3, "a name used twice"},
        BadLayout{"dialog 10 10\nstatic A 0 0 1\n", 2,
                  "a child needs left, top, right and bottom of 0 to 4096"},
        BadLayout{"dialog 10 10\nstatic A 5 0 4 1\n", 2,
                  "a child's right or bottom lies before its left or top"},
        BadLayout{"dialog 10 10\nstatic A 0 0 11 1\n", 2, "a child reaches outside the dialog"},
        BadLayout{"dialog 10 10\nstatic A 0 0 1 1 text\n", 2,
                  "only a button has a caption on its line"},
        BadLayout{"dialog 10 10 caf\xC3\xA9\n", 1,
                  "a text with a character outside printable ASCII"},
        BadLayout{"dialog 10 10\n\nstatic A 0 0 1 1\xFF\n", 3,
                  "a child needs left, top, right and bottom of 0 to 4096"}));

TEST(DialogLayout, LimitsNamesTextsAndChildren) {
  CDialogLayout layout;
  CDialogLayoutProblem problem;
  // 64 characters, one more than a name may have; the title below likewise has 128 against a limit
  // of 127.
  const std::string longName = "dialog 10 10\nstatic " + std::string(64, 'n') + " 0 0 1 1\n";
  EXPECT_FALSE(ParseDialogLayout(longName, &layout, &problem));
  EXPECT_STREQ(problem.reason, "a name longer than 63 characters");
  const std::string longTitle = "dialog 10 10 " + std::string(128, 't') + "\n";
  EXPECT_FALSE(ParseDialogLayout(longTitle, &layout, &problem));
  EXPECT_STREQ(problem.reason, "a text longer than 127 characters");
  std::string many = "dialog 10 10\n";
  for (int i = 0; i < 33; ++i) many += "button B" + std::to_string(i) + " 0 0 1 1\n";
  EXPECT_FALSE(ParseDialogLayout(many, &layout, &problem));
  EXPECT_EQ(problem.nLine, 34);
  EXPECT_STREQ(problem.reason, "more than 32 children");
  // Cuts the text at the start of the last button line. The remaining 32 children are accepted, so
  // the limit itself is allowed.
  many.resize(many.rfind("button"));
  EXPECT_TRUE(ParseDialogLayout(many, &layout, &problem));
  EXPECT_EQ(layout.children.size(), 32u);
  const std::string nul = std::string("dialog 10 10\nstatic A 0 0 1 1\0\n", 32);
  EXPECT_FALSE(ParseDialogLayout(nul, &layout, &problem));
  EXPECT_EQ(problem.nLine, 2);
  EXPECT_STREQ(problem.reason, "a NUL byte");
}

}  // namespace
}  // namespace zelvo_test

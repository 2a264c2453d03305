// The message box bound to a host dialog: what binding asks of the window, the
// text, the dialog operations passed through, and the failures that leave the
// box unbound.
#include <climits>
#include <cstring>

#include "debug_capture.h"
#include "msgbox_fixture.h"

namespace zelvo_test {
namespace {

// Pins what holds before any Create: no window exists, and the configuration path depends on the
// name and the buffer size alone. "toolongname" needs 12 bytes with its NUL and path has 8, so the
// call must leave "keep" in place instead of cutting the name; "abc" needs 4 and replaces it.
TEST_F(MsgBoxTest, ABoxIsAnIMsgBoxWithItsEventSourceRightAfterIt) {
  IMsgBox* box = NewBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetComponentID(), 1061);
  EXPECT_EQ(EventSourceOf(box), Impl(box)->AsEventSource());
  EXPECT_EQ(WindowCount(), 0) << "a window is made by Create only";
  char path[8] = "keep";
  box->GetConfigPath("toolongname", path, sizeof(path));
  EXPECT_STREQ(path, "keep");
  box->GetConfigPath("abc", path, sizeof(path));
  EXPECT_STREQ(path, "abc");
}

TEST_F(MsgBoxTest, CreateLoadsItsOwnWindowAndBindsTheNamedChildren) {
  IMsgBox* box = NewBox();
  EXPECT_EQ(box->Create(kLayoutArgument), 1);
  ASSERT_EQ(WindowCount(), 1);
  IRefHostMsgBoxWindow* window = Window();
  CMsgBox* impl = Impl(box);
  EXPECT_EQ(impl->GetWindow(), static_cast<IMsgBoxWindow*>(window));
  EXPECT_EQ(impl->GetDialog(), window->GetDialog());
  EXPECT_EQ(impl->GetTimer(), window->GetTimerService(1));
  EXPECT_EQ(impl->GetOkId(), window->FindChild("QvMsgBoxBtnOK"));
  EXPECT_EQ(impl->GetCancelId(), window->FindChild("QvMsgBoxBtnCancel"));
  EXPECT_EQ(impl->GetCloseId(), window->FindChild("QvMsgBoxBtnClose"));
  // Bound: prepared, hidden, its sink on the dialog and on the timer.
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_PREPARE).size(), 1u);
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 0);
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_ADVISE), (Timeline{{0, "1"}}));
  EXPECT_EQ(window->GetTimerSinkCount(), 1);
  EXPECT_EQ(window->GetTimerCount(), 0);
  // A second Create reuses the window, whose second load fails.
  EXPECT_EQ(box->Create(kLayoutArgument), 0);
  EXPECT_EQ(WindowCount(), 1);
}

TEST_F(MsgBoxTest, SetTextReplacesTheRichEditsTextUnchanged) {
  IMsgBox* box = NewBoundBox();
  box->SetText("First");
  box->SetText("Second line\nand a third, 100%");
  EXPECT_EQ(NodeText(Window(), "QvMsgBoxRichEdit"), "Second line\nand a third, 100%");
  // One clear per SetText shows that the second text replaced the first instead of being appended
  // to it. The newline and the percent sign are in the text to catch any conversion or formatting
  // on the way.
  EXPECT_EQ(Recorded(Window(), REFHOST_DIALOG_CLEAR).size(), 2u);
}

TEST_F(MsgBoxTest, TheDialogOperationsReachTheDialog) {
  IMsgBox* box = NewBoundBox();
  IRefHostMsgBoxWindow* window = Window();
  const RECT place{20, 30, 340, 200};
  box->SetRect(&place);
  // Starts with ones so that the comparison with place fails unless GetRect writes all four sides;
  // it also has to return the pointer it was given.
  RECT rc{1, 1, 1, 1};
  EXPECT_EQ(box->GetRect(&rc, 1), &rc);
  EXPECT_TRUE(EqualRect(&rc, &place));
  const RECT screen{0, 0, 640, 480};
  box->AlignToRect(&screen, 3, 0, 0);
  box->GetRect(&rc, 1);
  // The rectangle set above is 320 wide and 170 high, and alignment 3 centres it: (640 - 320) / 2
  // = 160 and (480 - 170) / 2 = 155.
  EXPECT_EQ(rc.left, 160);
  EXPECT_EQ(rc.top, 155);
  box->AlignToControl(nullptr, 5, 1, 2);
  box->SetUserData(42);
  EXPECT_EQ(box->GetUserData(), 42);
  box->SetNegatedFlag(0);
  box->BringToTop();
  box->PrepareDialog();
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_ALIGN_CONTROL), (Timeline{{0, "5"}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_NEGATED), (Timeline{{0, "0"}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_BRING_TO_TOP).size(), 1u);
  // One of the two comes from binding the box, the other from the PrepareDialog call above.
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_PREPARE).size(), 2u);
}

// Both ways for Create to fail: the window component cannot be made, or the window is made but has
// no layout for the argument. The test expects the same unbound box from either.
struct CreateFailure {
  const char* name;
  bool failWindow;  // the host cannot make component 186
  int argument;
};
// By name: GoogleTest's fallback prints the bytes, the never written padding
// after the flag included.
void PrintTo(const CreateFailure& c, std::ostream* out) { *out << c.name; }

class MsgBoxCreateFailures : public MsgBoxTest,
                             public ::testing::WithParamInterface<CreateFailure> {};

TEST_P(MsgBoxCreateFailures, LeaveTheBoxUnboundAndEveryOperationHarmless) {
  // Must be set before Create, which is where the box makes its window, and is reset right after
  // it so that the failure covers that call alone.
  if (GetParam().failWindow) Session().Client()->FailComponent(ID_MSGBOX_WINDOW, 1);
  IMsgBox* box = NewBox();
  EXPECT_EQ(box->Create(GetParam().argument), 0);
  Session().Client()->FailComponent(ID_MSGBOX_WINDOW, 0);
  EXPECT_EQ(Impl(box)->GetDialog(), nullptr);
  EXPECT_EQ(Impl(box)->GetTimer(), nullptr);
  box->SetText("nothing");
  box->SetCountdown(3);
  box->Show();
  EXPECT_EQ(box->DoModal(), 0);
  // Filled with fives so that an untouched rectangle is noticed. IsRectEmpty alone would accept
  // 5,5,5,5, whose width is zero, hence the extra checks of left and top.
  RECT rc{5, 5, 5, 5};
  box->GetRect(&rc, 0);
  EXPECT_TRUE(IsRectEmpty(&rc) && rc.left == 0 && rc.top == 0);
  EXPECT_EQ(box->GetUserData(), 0);
  box->SetUserData(3);
  // SetCountdown(3) above had no timer to run on, so no countdown may be left marked as running.
  EXPECT_EQ(Impl(box)->IsCounting(), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, MsgBoxCreateFailures,
                         ::testing::Values(CreateFailure{"NoWindow", true, kLayoutArgument},
                                           CreateFailure{"NoLayout", false, 99}),
                         [](const ::testing::TestParamInfo<CreateFailure>& info) {
                           // The name becomes the last part of the test's name, so it must be
                           // unique in the suite and made of letters, digits or underscores.
                           return info.param.name;
                         });

TEST_F(MsgBoxTest, CreateInWindowBindsToTheHostsWindowWithoutOwningIt) {
  IMsgBox* box = NewBox();
  EXPECT_EQ(box->CreateInWindow(nullptr, kLayoutArgument, 0), 0);
  IRefHostMsgBoxWindow* window = NewHostWindow();
  EXPECT_EQ(box->CreateInWindow(window, 99, 0), 0);
  EXPECT_EQ(Impl(box)->GetDialog(), nullptr);
  // A fresh window, because the first has already been through a failed load with argument 99.
  // Both counted below come from NewHostWindow, so the box added none.
  IRefHostMsgBoxWindow* other = NewHostWindow();
  EXPECT_EQ(box->CreateInWindow(other, kLayoutArgument, 0), REFHOST_DIALOG_HANDLE);
  EXPECT_EQ(Impl(box)->GetDialog(), other->GetDialog());
  EXPECT_EQ(WindowCount(), 2) << "the box made no window of its own";
  box->SetText("hello");
  EXPECT_EQ(NodeText(other, "QvMsgBoxRichEdit"), "hello");
}

struct SecondsCase {
  int value;
  int size;
  const char* expected;  // null: refused, destination untouched
};

class FormatSecondsTest : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(FormatSecondsTest, CopiesOnlyWhatFits) {
  char destination[16];
  // The fill makes a refused call visible: the first byte must still be 'x'. The array stays
  // larger than any size passed in, so the limit under test is the argument and not the array.
  std::memset(destination, 'x', sizeof(destination));
  const bool ok = FormatSeconds(GetParam().value, destination, GetParam().size);
  if (GetParam().expected == nullptr) {
    EXPECT_FALSE(ok);
    EXPECT_EQ(destination[0], 'x');
  } else {
    EXPECT_TRUE(ok);
    EXPECT_STREQ(destination, GetParam().expected);
  }
}

// The sizes include the NUL. INT_MIN takes 11 characters and fits 12 exactly; 10 fits in 3 bytes
// but is refused with 2, where the digits alone would fit. Zero and negative sizes are refused
// too.
INSTANTIATE_TEST_SUITE_P(Each, FormatSecondsTest,
                         ::testing::Values(SecondsCase{3, 12, "3"}, SecondsCase{0, 12, "0"},
                                           SecondsCase{INT_MIN, 12, "-2147483648"},
                                           SecondsCase{10, 3, "10"}, SecondsCase{10, 2, nullptr},
                                           SecondsCase{5, 0, nullptr},
                                           SecondsCase{5, -1, nullptr}));

TEST(FormatSeconds, ANullDestinationFails) { EXPECT_FALSE(FormatSeconds(1, nullptr, 12)); }

}  // namespace
}  // namespace zelvo_test

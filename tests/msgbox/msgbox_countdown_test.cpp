// Modal and modeless runs: the countdown shown once a second on the window's
// timer, the buttons, and the result the listeners hear.
#include "msgbox_fixture.h"

namespace zelvo_test {
namespace {

// The first text appears at once and each later one a second after the last, so a countdown of 3
// shows four texts. Reaching 0 ends the run at 3000 with result 1, and the listener hears that
// result once.
TEST_F(MsgBoxTest, ACountdownOfThreeShowsThreeTwoOneZeroAndClosesWithOk) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->SetText("Time is running out");
  box->SetCountdown(3);
  EXPECT_EQ(box->DoModal(), 1);
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT),
            (Timeline{{0, "3"}, {1000, "2"}, {2000, "1"}, {3000, "0"}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_END_MODAL), (Timeline{{3000, "1"}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_MODAL_END), (Timeline{{3000, "1"}}));
  EXPECT_EQ(CallsOf(listener), (Calls{{1, 1}}));
  EXPECT_EQ(NodeText(window, "QvMsgBoxStaticTime"), "0");
  EXPECT_EQ(window->GetTimerCount(), 0) << "the close kills the timer";
  // The remaining seconds are back at the full 3 after the close, while the time text on the
  // window still shows the last 0.
  EXPECT_EQ(Impl(box)->GetRemaining(), 3);
  EXPECT_EQ(Impl(box)->IsModal(), 0);
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 0);
}

struct ButtonCase {
  const char* name;
  const char* button;
  int result;
};

// Runs the same test for the three buttons. Each case pairs a child name on the window with the
// result that its press must produce.
class MsgBoxButtons : public MsgBoxTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MsgBoxButtons, APressAfterOneSecondEndsTheModalRunWithItsResult) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->SetCountdown(3);
  // The press is scheduled between two ticks. The tick at 1000 has already shown \"2\", and the
  // one due at 2000 must not come, so exactly two texts are recorded.
  window->ScriptClick(1500, window->FindChild(GetParam().button));
  EXPECT_EQ(box->DoModal(), GetParam().result);
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT), (Timeline{{0, "3"}, {1000, "2"}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_END_MODAL),
            (Timeline{{1500, std::to_string(GetParam().result)}}));
  EXPECT_EQ(CallsOf(listener), (Calls{{1, GetParam().result}}));
  EXPECT_EQ(window->GetTimerCount(), 0);
  EXPECT_EQ(Impl(box)->GetRemaining(), 3);
  // Later seconds change nothing.
  Clock().Advance(5000);
  // The clock has moved far past the remaining seconds, so a timer that survived the close would
  // add texts or a second listener call here.
  window->RunTimers();
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT).size(), 2u);
  EXPECT_EQ(listener->GetCallCount(), 1);
}

// The last argument names each case after its label instead of its index, so a failure shows which
// button was pressed. Test names allow no spaces, which the labels have to respect.
INSTANTIATE_TEST_SUITE_P(
    Each, MsgBoxButtons,
    ::testing::Values(ButtonCase{"Ok", "QvMsgBoxBtnOK", ID_MSGBOX_OK},
                      ButtonCase{"Cancel", "QvMsgBoxBtnCancel", ID_MSGBOX_CANCEL},
                      ButtonCase{"Close", "QvMsgBoxBtnClose", ID_MSGBOX_CLOSE}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

// Nothing blocks in Show, so the press alone has to hide the window and tell the listener. No
// modal end may be recorded, as there is no modal run to finish.
TEST_F(MsgBoxTest, AModelessBoxClosedWithCloseHidesAndReportsFour) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->Show();
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 1);
  EXPECT_EQ(window->Click(window->FindChild("QvMsgBoxBtnClose")), 1);
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 0);
  EXPECT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_CLOSE}}));
  EXPECT_EQ(Impl(box)->IsModal(), 0);
  EXPECT_TRUE(Recorded(window, REFHOST_DIALOG_END_MODAL).empty());
}

TEST_F(MsgBoxTest, AModelessCountdownClosesOnTheWindowsTimerAndCanRunAgain) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->SetCountdown(2);
  box->Show();
  // Four seconds pass for a countdown of two. The close comes at 2000, and the two extra rounds
  // show that nothing is counted or reported after it.
  for (int i = 0; i < 4; ++i) {
    Clock().Advance(1000);
    window->RunTimers();
  }
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT),
            (Timeline{{0, "2"}, {1000, "1"}, {2000, "0"}}));
  EXPECT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_OK}}));
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 0);
  // SetCountdown is not called again, so the second run relies on the stored length of 2. One
  // second later the text is \"1\".
  box->Show();
  Clock().Advance(1000);
  window->RunTimers();
  EXPECT_EQ(NodeText(window, "QvMsgBoxStaticTime"), "1") << "the next run starts from the top";
}

class MsgBoxNoCountdown : public MsgBoxTest, public ::testing::WithParamInterface<int> {};

// A countdown of 0 or less means that no time limit applies: the box stays open until a button is
// pressed and the time text is never written.
TEST_P(MsgBoxNoCountdown, SetsNoTimerAndLeavesTheTimeText) {
  IMsgBox* box = NewBoundBox();
  IRefHostMsgBoxWindow* window = Window();
  box->SetCountdown(GetParam());
  // With no timer to end the modal run, this scripted press is what lets DoModal return.
  window->ScriptClick(2500, window->FindChild("QvMsgBoxBtnOK"));
  // Starts at -1, a count no window can report, so the later comparison with 0 also proves that
  // the callback ran inside the modal loop.
  int timersInLoop = -1;
  driver->onTurn = [&](IRefHostMsgBoxWindow* w, int) { timersInLoop = w->GetTimerCount(); };
  EXPECT_EQ(box->DoModal(), ID_MSGBOX_OK);
  EXPECT_EQ(timersInLoop, 0);
  EXPECT_TRUE(Recorded(window, REFHOST_DIALOG_SET_TEXT).empty());
  // The modeless path is checked too, since both ways of opening the box start the countdown.
  box->Show();
  EXPECT_EQ(window->GetTimerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(ZeroOrNegative, MsgBoxNoCountdown, ::testing::Values(0, -1, -5));

TEST_F(MsgBoxTest, ForeignTimersAndEventsOfOtherChildrenOrCodesChangeNothing) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->SetCountdown(3);
  box->Show();
  CMsgBox* impl = Impl(box);
  // The id is read while the countdown runs, so the calls below can come close to it without
  // matching.
  const int id = impl->GetTimerId();
  static_cast<ITimerSink*>(impl)->OnTimerElapsed(id + 1, 0);
  // The right id in the second argument must not count, because the sink compares the first one.
  static_cast<ITimerSink*>(impl)->OnTimerElapsed(0, id);
  EXPECT_EQ(window->SendNodeEvent(window->FindChild("QvMsgBoxRichEdit"), 0x300200), 1);
  EXPECT_EQ(window->SendNodeEvent(window->FindChild("QvMsgBoxStaticTime"), 0x300200), 1);
  // The right button with another event code is ignored, just as other children with the button's
  // code are. These calls still answer 1, so the return value does not tell whether the box acted.
  EXPECT_EQ(window->SendNodeEvent(window->FindChild("QvMsgBoxBtnOK"), 0x300201), 1);
  EXPECT_EQ(window->SendNodeEvent(REFHOST_DIALOG_HANDLE, 0x300200), 1);
  // The OK id arrives with no event attached, which must neither be read nor taken as a press.
  EXPECT_EQ(static_cast<IControlEventSink*>(impl)->OnEvent(impl->GetOkId(), nullptr), 1);
  // Any tick or press wrongly accepted above would show here as a lower count, a listener call or
  // a hidden window.
  EXPECT_EQ(impl->GetRemaining(), 3);
  EXPECT_EQ(listener->GetCallCount(), 0);
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 1);
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT), (Timeline{{0, "3"}}));
}

// Mend: a second start kills the first timer, so only one second ticks.
TEST_F(MsgBoxTest, ASecondCountdownReplacesTheFirstOne) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->SetCountdown(3);
  box->Show();
  Clock().Advance(500);
  // Showing the box again at 500 starts over from 3, so the ticks now fall at 1500, 2500 and 3500.
  // Had the first timer survived, there would be texts at 1000 and 2000 as well, and the box would
  // close early.
  box->Show();
  EXPECT_EQ(window->GetTimerCount(), 1);
  // Half-second steps reach both the old and the new tick times. The loop runs on to 4500, past
  // the close at 3500, to catch a late tick.
  for (int i = 0; i < 8; ++i) {
    Clock().Advance(500);
    window->RunTimers();
  }
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT),
            (Timeline{{0, "3"}, {500, "3"}, {1500, "2"}, {2500, "1"}, {3500, "0"}}));
  EXPECT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_OK}}));
  EXPECT_EQ(window->GetTimerCount(), 0);
}

// Mend: a tick the host had queued before the close, delivered after it, would
// otherwise count down again and close a second time.
TEST_F(MsgBoxTest, ATimerCallbackAfterTheCloseChangesNothing) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  IRefHostMsgBoxWindow* window = Window();
  box->SetCountdown(1);
  box->Show();
  // The id is saved before the close, because the late callback has to carry the number that was
  // valid when it was queued.
  const int id = Impl(box)->GetTimerId();
  Clock().Advance(1000);
  window->RunTimers();
  ASSERT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_OK}}));
  // The number of texts so far is the baseline, so one more written by the late callback would be
  // noticed.
  const size_t texts = Recorded(window, REFHOST_DIALOG_SET_TEXT).size();
  // Calls the sink directly, as the timer is already gone from the window and would not fire by
  // itself.
  static_cast<ITimerSink*>(Impl(box))->OnTimerElapsed(id, 0);
  EXPECT_EQ(listener->GetCallCount(), 1);
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT).size(), texts);
  // The close has put the count back to the full 1, and the late tick must not take it down to 0.
  EXPECT_EQ(Impl(box)->GetRemaining(), 1);
}

}  // namespace
}  // namespace zelvo_test

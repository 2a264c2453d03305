// Releasing the box: inside its modal loop, from a listener's OnClose, and with
// a window the host keeps; every host component goes back, and no sink of a
// freed box is ever called.
#include "msgbox_fixture.h"

namespace zelvo_test {
namespace {

// The live total is read before the box exists, so the last check covers what Create, SetCountdown
// and Show brought into being as well as the box. Release alone, with no modal run and no elapsed
// countdown, must bring the count back to that figure.
TEST_F(MsgBoxTest, CreatingAndReleasingABoxReleasesItsWindow) {
  const int before = Session().Client()->LiveCount(-1);
  IMsgBox* box = NewBoundBox();
  box->SetCountdown(2);
  box->Show();
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_GT(Session().Client()->LiveCount(ID_MSGBOX_WINDOW), 0);
  box->Release(0);
  Forget(box);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(Session().Client()->LiveCount(-1), before);
}

// Release at 1500 ms falls between the first and second countdown ticks, while DoModal is still on
// the stack. The box must survive until that call unwinds, so the live count is unchanged inside
// the loop and one lower afterwards. DoModal then answers 0, and the listener hears nothing
// because no button closed the box.
TEST_F(MsgBoxTest, AReleaseInsideTheModalLoopCompletesWhenDoModalReturns) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  box->SetCountdown(3);
  const size_t live = LiveComponentCount();
  size_t liveInLoop = 0;
  driver->onTurn = [&](IRefHostMsgBoxWindow*, int elapsed) {
    // The exact match makes the release happen on one turn only; a second Release would hit a box
    // already given up.
    if (elapsed != 1500) return;
    box->Release(0);
    liveInLoop = LiveComponentCount();
  };
  EXPECT_EQ(box->DoModal(), 0) << "the window's loop ends as its window goes";
  Forget(box);
  EXPECT_EQ(liveInLoop, live) << "kept alive while the loop runs";
  EXPECT_EQ(LiveComponentCount(), live - 1);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(listener->GetCallCount(), 0);
}

// The first listener is armed to release the box while OnClose is still going round the listeners.
// The second must get the same call, so the box and its listener list have to last until the round
// is finished.
TEST_F(MsgBoxTest, AListenerReleasingTheBoxFromOnCloseOfAModalRun) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* first = NewListener(box);
  IRefHostListener* second = NewListener(box);
  RefHostListenerAction release{REFHOST_LISTENER_RELEASE, box, 0, nullptr, nullptr, 0};
  ASSERT_EQ(first->Arm(&release), 1);
  box->SetCountdown(2);
  const size_t live = LiveComponentCount();
  EXPECT_EQ(box->DoModal(), ID_MSGBOX_OK);
  Forget(box);
  EXPECT_EQ(LiveComponentCount(), live - 1);
  EXPECT_EQ(CallsOf(first), (Calls{{1, ID_MSGBOX_OK}}));
  EXPECT_EQ(CallsOf(second), (Calls{{1, ID_MSGBOX_OK}})) << "still advised, so still told";
  EXPECT_EQ(WindowCount(), 0);
}

// No modal loop runs here, so the test moves the clock and fires the timer itself. The box is
// released from inside its own timer callback.
TEST_F(MsgBoxTest, AListenerReleasingTheBoxFromOnCloseOfAModelessCountdown) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  RefHostListenerAction release{REFHOST_LISTENER_RELEASE, box, 0, nullptr, nullptr, 0};
  listener->Arm(&release);
  box->SetCountdown(1);
  box->Show();
  // Fetched before the countdown ends, and not to be used after RunTimers, which takes this window
  // away together with the box.
  IRefHostMsgBoxWindow* window = Window();
  const size_t live = LiveComponentCount();
  Clock().Advance(1000);
  window->RunTimers();  // the box and, after the pump, its window go
  Forget(box);
  EXPECT_EQ(LiveComponentCount(), live - 1);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_OK}}));
}

// Mend: the host's own window outlives the box; its timer and its events must
// not reach the freed box.
TEST_F(MsgBoxTest, AWindowHandedInCallsNothingOfABoxReleasedMidCountdown) {
  IRefHostMsgBoxWindow* window = NewHostWindow();
  IMsgBox* box = NewBox();
  ASSERT_EQ(box->CreateInWindow(window, kLayoutArgument, 0), REFHOST_DIALOG_HANDLE);
  box->SetCountdown(3);
  box->Show();
  EXPECT_EQ(window->GetTimerSinkCount(), 1);
  EXPECT_EQ(window->GetTimerCount(), 1);
  box->Release(0);
  Forget(box);
  EXPECT_EQ(window->GetTimerSinkCount(), 0);
  EXPECT_EQ(window->GetTimerCount(), 0);
  Clock().Advance(3000);
  EXPECT_EQ(window->RunTimers(), 0);
  EXPECT_EQ(window->Click(window->FindChild("QvMsgBoxBtnOK")), 0) << "no sink is advised";
  // Both records carry time 0 because the sink was advised and withdrawn before the clock moved by
  // 3000.
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_ADVISE), (Timeline{{0, "1"}, {0, "0"}}));
  EXPECT_EQ(WindowCount(), 1);
}

// The click at 2200 ms comes after the ticks at 1000 and 2000, so the texts are 5, 4, 3 and the
// countdown never reaches 2. The result is the clicked button's, not the OK that an expired
// countdown gives.
TEST_F(MsgBoxTest, AModalRunInAWindowHandedInEndsWithTheButton) {
  IRefHostMsgBoxWindow* window = NewHostWindow();
  IMsgBox* box = NewBox();
  IRefHostListener* listener = NewListener(box);
  ASSERT_EQ(box->CreateInWindow(window, kLayoutArgument, 0), REFHOST_DIALOG_HANDLE);
  box->SetCountdown(5);
  window->ScriptClick(2200, window->FindChild("QvMsgBoxBtnCancel"));
  EXPECT_EQ(box->DoModal(), ID_MSGBOX_CANCEL);
  EXPECT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_CANCEL}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT),
            (Timeline{{0, "5"}, {1000, "4"}, {2000, "3"}}));
}

}  // namespace
}  // namespace zelvo_test

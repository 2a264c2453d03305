// Releasing the box: inside its modal loop, from a listener's OnClose, and with
// a window the host keeps; every host component goes back, and no sink of a
// freed box is ever called.
#include "hooked_msgbox_window.h"
#include "msgbox_fixture.h"

namespace zelvo_test {
namespace {

TEST_F(MsgBoxTest, CreatingAndReleasingABoxReleasesItsWindow) {
  // Taken before the box exists, so the equality at the end covers whatever the box took from the
  // host, not just its window.
  const int before = Session().Client()->LiveCount(-1);
  IMsgBox* box = NewBoundBox();
  box->SetCountdown(2);
  box->Show();
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_GT(Session().Client()->LiveCount(ID_MSGBOX_WINDOW), 0);
  box->Release(0);
  // Without this, TearDown would release the freed box a second time.
  Forget(box);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(Session().Client()->LiveCount(-1), before);
}

TEST_F(MsgBoxTest, AReleaseInsideTheModalLoopCompletesWhenDoModalReturns) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  box->SetCountdown(3);
  const size_t live = LiveComponentCount();
  size_t liveInLoop = 0;
  driver->onTurn = [&](IRefHostMsgBoxWindow*, int elapsed) {
    // With three seconds set, 1500 ms lies after the first tick and before the countdown can close
    // the box. If no turn fell on exactly 1500, liveInLoop would stay 0 and fail the check below.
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

TEST_F(MsgBoxTest, AListenerReleasingTheBoxFromOnCloseOfAModalRun) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* first = NewListener(box);
  IRefHostListener* second = NewListener(box);
  // The first listener releases the box while the notices are still going out, so the call to the
  // second shows that the round is finished on a box already released.
  RefHostListenerAction release{REFHOST_LISTENER_RELEASE, box, 0, nullptr, nullptr, 0};
  ASSERT_EQ(first->Arm(&release), 1);
  box->SetCountdown(2);
  const size_t live = LiveComponentCount();
  // No click is scripted, so the two-second countdown ends the run with OK.
  EXPECT_EQ(box->DoModal(), ID_MSGBOX_OK);
  Forget(box);
  EXPECT_EQ(LiveComponentCount(), live - 1);
  EXPECT_EQ(CallsOf(first), (Calls{{1, ID_MSGBOX_OK}}));
  EXPECT_EQ(CallsOf(second), (Calls{{1, ID_MSGBOX_OK}})) << "still advised, so still told";
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(MsgBoxTest, AListenerReleasingTheBoxFromOnCloseOfAModelessCountdown) {
  IMsgBox* box = NewBoundBox();
  IRefHostListener* listener = NewListener(box);
  RefHostListenerAction release{REFHOST_LISTENER_RELEASE, box, 0, nullptr, nullptr, 0};
  listener->Arm(&release);
  box->SetCountdown(1);
  box->Show();
  // Fetched while the window exists; RunTimers ends with the window gone, so the pointer must not
  // be used after that call.
  IRefHostMsgBoxWindow* window = Window();
  const size_t live = LiveComponentCount();
  // A countdown of 1 ends at its first tick, due after 1000 ms, so one RunTimers reaches OnClose.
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
  // The release must take back both the sink and the timer, since this window lives on and could
  // call through either.
  EXPECT_EQ(window->GetTimerSinkCount(), 0);
  EXPECT_EQ(window->GetTimerCount(), 0);
  Clock().Advance(3000);
  EXPECT_EQ(window->RunTimers(), 0);
  EXPECT_EQ(window->Click(window->FindChild("QvMsgBoxBtnOK")), 0) << "no sink is advised";
  // The 1 is the box advising its sink, the 0 its withdrawal. Both stand at 0 ms because the
  // release comes before the clock first moves.
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_ADVISE), (Timeline{{0, "1"}, {0, "0"}}));
  EXPECT_EQ(WindowCount(), 1);
}

TEST_F(MsgBoxTest, AModalRunInAWindowHandedInEndsWithTheButton) {
  IRefHostMsgBoxWindow* window = NewHostWindow();
  IMsgBox* box = NewBox();
  IRefHostListener* listener = NewListener(box);
  ASSERT_EQ(box->CreateInWindow(window, kLayoutArgument, 0), REFHOST_DIALOG_HANDLE);
  box->SetCountdown(5);
  // Scripted beforehand because DoModal returns only once the run is over. By 2200 ms the texts 5,
  // 4 and 3 have been set at 0, 1000 and 2000; the click comes before the 2 due at 3000.
  window->ScriptClick(2200, window->FindChild("QvMsgBoxBtnCancel"));
  EXPECT_EQ(box->DoModal(), ID_MSGBOX_CANCEL);
  EXPECT_EQ(CallsOf(listener), (Calls{{1, ID_MSGBOX_CANCEL}}));
  EXPECT_EQ(Recorded(window, REFHOST_DIALOG_SET_TEXT),
            (Timeline{{0, "5"}, {1000, "4"}, {2000, "3"}}));
}

// A window handed in is the host's, and so are the dialog and the time text it
// hands out: the host may release the box from inside what the box asks of
// them. The box lives until its own call returns, and the window's timer and
// events reach nothing of it afterwards.
enum class HostCall { kSecondsOnShow, kSecondsOnTick, kHideOnClick, kSecondsOnModal };

struct HostCallCase {
  const char* what;
  HostCall call;
};

class MsgBoxHostCallRelease : public MsgBoxTest,
                              public ::testing::WithParamInterface<HostCallCase> {};

TEST_P(MsgBoxHostCallRelease, ReleasedFromInsideAHostCallTheBoxGoesWhenItsCallReturns) {
  const HostCallCase& c = GetParam();
  IRefHostMsgBoxWindow* window = NewHostWindow();
  // The box is given this wrapper, while the test drives timers and clicks on the window inside
  // it. The wrapper is a local, so the box bound to it has to go before the test body ends.
  CHookedMsgBoxWindow hooked(window, "QvMsgBoxStaticTime");
  IMsgBox* box = NewBox();
  ASSERT_EQ(box->CreateInWindow(&hooked, kLayoutArgument, 0), REFHOST_DIALOG_HANDLE);
  ASSERT_TRUE(hooked.dialog && hooked.time);
  box->SetCountdown(2);
  const size_t before = LiveComponentCount();
  size_t inside = 0;
  // Runs inside one of the box's own calls, so the count read right after Release must still
  // include the box.
  auto release = [&] {
    Forget(box);
    box->Release(0);
    inside = LiveComponentCount();
  };
  HookPoint& point = c.call == HostCall::kHideOnClick ? hooked.dialog->hide : hooked.time->seconds;
  // A tick or a click needs a box already on show. This Show sets the seconds text too, so it
  // comes before the hook is armed and its call count cleared; otherwise the release would happen
  // here and not in the step under test.
  if (c.call == HostCall::kSecondsOnTick || c.call == HostCall::kHideOnClick) box->Show();
  point.calls = 0;
  point.armed = release;
  switch (c.call) {
    case HostCall::kSecondsOnShow:
      box->Show();
      break;
    case HostCall::kSecondsOnTick:
      // With 2 set, the first tick writes 1 and leaves the box open, so the release comes from the
      // time text and not from a close.
      Clock().Advance(1000);
      window->RunTimers();
      break;
    case HostCall::kHideOnClick:
      window->Click(window->FindChild("QvMsgBoxBtnOK"));
      break;
    case HostCall::kSecondsOnModal:
      EXPECT_EQ(box->DoModal(), 0) << "a box released before its loop runs none";
      break;
  }
  ASSERT_GT(point.calls, 0) << c.what;
  EXPECT_EQ(inside, before) << c.what << ": freed inside its own call";
  EXPECT_EQ(LiveComponentCount(), before - 1) << c.what;
  EXPECT_EQ(window->GetTimerCount(), 0) << c.what;
  EXPECT_EQ(window->GetTimerSinkCount(), 0) << c.what;
  Clock().Advance(3000);
  EXPECT_EQ(window->RunTimers(), 0) << c.what;
}

// No name generator is given, so GoogleTest numbers the cases 0 to 3 in this order.
INSTANTIATE_TEST_SUITE_P(
    Cases, MsgBoxHostCallRelease,
    ::testing::Values(HostCallCase{"the seconds shown by Show", HostCall::kSecondsOnShow},
                      HostCallCase{"the seconds shown by a tick", HostCall::kSecondsOnTick},
                      HostCallCase{"the dialog hidden by a click", HostCall::kHideOnClick},
                      HostCallCase{"the seconds shown by DoModal", HostCall::kSecondsOnModal}));

}  // namespace
}  // namespace zelvo_test

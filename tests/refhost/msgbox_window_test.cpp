// The reference host's message-box window through ZelFact.dll: the layout file
// a load reads, the named children, events to the advised sinks, the modal loop
// on the steered clock, and the dialog painted with real text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "loaded_module.h"
#include "msgbox_layout.h"
#include "refhost/msgbox_window.h"
#include "test_clock.h"
#include "test_folder.h"
#include "zelvo/host/timer_service.h"

namespace zelvo_test {
namespace {

// Loads the module, takes its exported functions and drives a message-box window through them. The
// fixture writes a layout file and configures it for this argument before it makes the window,
// since Load finds its file by argument. Time comes from a test clock: the modal loop asks a
// driver to advance it, and timers and scripted clicks fall due on it, so no test waits for real.
// Events reach the test through sinks it advises, and other results through the window's records,
// the debugger output and the pixels painted. Release is tested inside callbacks too, so the
// fixture's window pointer must be cleared whenever a test gives the window up.
constexpr int kArgument = 7;

// A sink that keeps the events in order of arrival and can run a step of the test's own for each.
class EventLog : public IControlEventSink {
 public:
  int IsEventSinkAlive() override { return 1; }
  // The event is written down before onEvent runs, because that step may end the modal loop or
  // release the window. Without a clock the tick is 0, and an event with no int under property 4
  // gets the code -1.
  int OnEvent(int h, IPropertySet* event) override {
    events.push_back({h, event->GetInt(4, -1), clock != nullptr ? clock->Now() : 0});
    if (onEvent) onEvent(h);
    return 1;
  }
  struct Seen {
    int h;
    int code;
    DWORD tick;
  };
  std::vector<Seen> events;
  std::function<void(int)> onEvent;
  // The program's own tick count is not steered on every target; the clock is.
  const TestClock* clock = nullptr;
};

// Stands between the modal loop and the test clock: the loop says how far to go, and only then
// does time move. The clock is borrowed and must outlive the driver.
class ClockDriver final : public IRefHostModalDriver {
 public:
  explicit ClockDriver(TestClock* clock) : m_pClock(clock) {}
  void AdvanceClock(int ms) override {
    advanced += ms;
    m_pClock->Advance(static_cast<DWORD>(ms));
  }
  void OnModalTurn(IRefHostMsgBoxWindow* window, int elapsed) override {
    ++turns;
    if (onTurn) onTurn(window, elapsed);
  }
  int advanced = 0;
  int turns = 0;
  // Called on each turn of the loop when set; it may look at the window or even release it.
  std::function<void(IRefHostMsgBoxWindow*, int)> onTurn;

 private:
  TestClock* m_pClock;
};

// Gives each test a fresh window with nothing loaded, and checks afterwards that none is left
// alive.
class MsgBoxWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_module = std::make_unique<LoadedModule>(kRefHostModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    HMODULE h = m_module->Handle();
    create = GetProcAs<PFN_RefHostCreateComponent>(h, "CreateComponent");
    setFile = GetProcAs<PFN_RefHostSetDialogLayoutFile>(h, "RefHostSetDialogLayoutFile");
    windowCount = GetProcAs<PFN_RefHostMsgBoxWindowCount>(h, "RefHostMsgBoxWindowCount");
    getWindow = GetProcAs<PFN_RefHostGetMsgBoxWindow>(h, "RefHostGetMsgBoxWindow");
    liveCount = GetProcAs<PFN_RefHostLiveCount>(h, "RefHostLiveCount");
    createSurface = GetProcAs<PFN_RefHostCreateSurface>(h, "RefHostCreateSurface");
    // A missing export stops here. GoogleTest then skips the test body but still runs TearDown,
    // which is why TearDown checks its pointers for null.
    ASSERT_TRUE(create && setFile && windowCount && getWindow && liveCount && createSurface);
    folder.WriteFile("box.layout", kMsgBoxLayout);
    ASSERT_EQ(setFile(kArgument, folder.PathOf("box.layout").c_str()), 1);
    window = NewWindow();
    ASSERT_NE(window, nullptr);
  }
  // The window goes first, so that the live count of 186 can be 0. A null file takes the
  // argument's configuration back.
  void TearDown() override {
    if (window != nullptr) window->Release(0);
    if (setFile != nullptr) setFile(kArgument, nullptr);
    if (liveCount != nullptr) {
      EXPECT_EQ(liveCount(186), 0);
    }
  }

  // The casts down from IComponent are not checked at run time; they hold because 186 is the
  // message-box window's component. The caller owns the result and gives it up with Release.
  IRefHostMsgBoxWindow* NewWindow() {
    IComponent* component = create(186, 0);
    if (component == nullptr) return nullptr;
    return static_cast<IRefHostMsgBoxWindow*>(static_cast<IMsgBoxWindow*>(component));
  }
  // Picks the records of one kind and keeps their order, so an index into the result counts within
  // that kind and not over the whole log.
  std::vector<RefHostDialogRecord> Records(int kind) {
    std::vector<RefHostDialogRecord> out;
    for (int i = 0; i < window->GetRecordCount(); ++i) {
      RefHostDialogRecord record{};
      window->GetRecord(i, &record);
      if (record.kind == kind) out.push_back(record);
    }
    return out;
  }
  std::string Text(int h) {
    // Zeroed first, so a node that writes nothing reads as an empty text.
    char buffer[256] = {};
    window->GetNodeText(h, buffer, sizeof(buffer));
    return buffer;
  }

  TestFolder folder;
  std::unique_ptr<LoadedModule> m_module;
  // These start as null so that TearDown can tell how far SetUp got.
  PFN_RefHostCreateComponent create = nullptr;
  PFN_RefHostSetDialogLayoutFile setFile = nullptr;
  PFN_RefHostMsgBoxWindowCount windowCount = nullptr;
  PFN_RefHostGetMsgBoxWindow getWindow = nullptr;
  PFN_RefHostLiveCount liveCount = nullptr;
  PFN_RefHostCreateSurface createSurface = nullptr;
  // Owned by the fixture. A test that has the window released elsewhere must set this to null, or
  // TearDown releases it a second time.
  IRefHostMsgBoxWindow* window = nullptr;
};

TEST_F(MsgBoxWindowTest, LoadReadsTheFileConfiguredForItsArgumentAndNamesTheChildren) {
  EXPECT_EQ(window->GetComponentID(), 186);
  EXPECT_EQ(windowCount(), 1);
  EXPECT_EQ(getWindow(0), window);
  EXPECT_EQ(window->GetDialog(), nullptr);
  // 0 stands for no such child, both before a load and for an unknown name after it.
  EXPECT_EQ(window->FindChild("QvMsgBoxBtnOK"), 0);
  ASSERT_EQ(window->Load(kArgument), 1);
  IHostDialog* dialog = window->GetDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetHandle(), REFHOST_DIALOG_HANDLE);
  EXPECT_EQ(window->GetChild(REFHOST_DIALOG_HANDLE), dialog);
  const char* names[] = {"QvMsgBoxRichEdit", "QvMsgBoxStaticTime", "QvMsgBoxBtnOK",
                         "QvMsgBoxBtnClose", "QvMsgBoxBtnCancel"};
  // Handles follow the dialog's own in the order of the names: QvMsgBoxBtnOK, at index 2, gets
  // REFHOST_DIALOG_HANDLE + 3.
  for (int i = 0; i < 5; ++i) {
    const int h = window->FindChild(names[i]);
    EXPECT_EQ(h, REFHOST_DIALOG_HANDLE + 1 + i) << names[i];
    ASSERT_NE(window->GetChild(h), nullptr) << names[i];
    EXPECT_EQ(window->GetChild(h)->GetHandle(), h);
  }
  EXPECT_EQ(window->FindChild("QvMsgBoxBtnHelp"), 0);
  EXPECT_EQ(window->FindChild(nullptr), 0);
  EXPECT_EQ(window->GetChild(0), nullptr);
  EXPECT_EQ(Text(window->FindChild("QvMsgBoxBtnCancel")), "Cancel");
  EXPECT_EQ(Text(REFHOST_DIALOG_HANDLE), "Message");
  RECT rc{};
  window->GetChild(window->FindChild("QvMsgBoxBtnOK"))->GetRect(&rc, 0);
  EXPECT_EQ(rc.left, 90);
  EXPECT_EQ(rc.bottom, 162);
}

TEST_F(MsgBoxWindowTest, ChildRectanglesAreInTheDialogOrWithAbsoluteInTheWindow) {
  // LoadInto answers the dialog's handle on success, where Load answers 1.
  ASSERT_EQ(window->LoadInto(kArgument, 55), REFHOST_DIALOG_HANDLE);
  IHostDialog* dialog = window->GetDialog();
  const RECT moved{40, 30, 360, 200};
  EXPECT_EQ(dialog->SetRect(&moved), 1);
  IHostControl* ok = window->GetChild(window->FindChild("QvMsgBoxBtnOK"));
  RECT inDialog{}, inWindow{};
  ok->GetRect(&inDialog, 0);
  ok->GetRect(&inWindow, 1);
  EXPECT_EQ(inDialog.left, 90);
  EXPECT_EQ(inDialog.top, 136);
  // The dialog's origin is added to the child's place: 90 + 40 = 130 across and 136 + 30 = 166
  // down.
  EXPECT_EQ(inWindow.left, 130);
  EXPECT_EQ(inWindow.top, 166);
  const RECT screen{0, 0, 800, 600};
  dialog->AlignToRect(&screen, 0, 10, -20);
  RECT placed{};
  dialog->GetRect(&placed, 1);
  // The dialog, 320 x 170, is centred on the screen and then shifted: (800 - 320) / 2 + 10 = 250
  // and (600 - 170) / 2 - 20 = 195.
  EXPECT_EQ(placed.left, 240 + 10);
  EXPECT_EQ(placed.top, 215 - 20);
  EXPECT_EQ(placed.right - placed.left, 320);
  // The answer is the negation of the argument: 1 for 0, and 0 for 5.
  EXPECT_EQ(dialog->SetNegatedFlag(0), 1);
  EXPECT_EQ(dialog->SetNegatedFlag(5), 0);
  dialog->SetUserData(77);
  EXPECT_EQ(dialog->GetUserData(), 77);
}

// One way a load can go wrong. The configured path and the file at it are separate, so an argument
// without a path and a path without a file are different cases.
struct LoadFailure {
  const char* name;
  const char* content;  // null: no file at the configured path
  bool configure;
  const char* line;  // what the debugger output must hold
};
// By name: GoogleTest's fallback prints the bytes, the never written padding
// after the flag included.
void PrintTo(const LoadFailure& c, std::ostream* out) { *out << c.name; }

class MsgBoxWindowLoadFailures : public MsgBoxWindowTest,
                                 public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(MsgBoxWindowLoadFailures, FailTheLoadWithOneClearLine) {
  const LoadFailure& failure = GetParam();
  // Not kArgument, for which SetUp has configured a good file.
  const int argument = 9;
  if (failure.configure) {
    if (failure.content != nullptr) folder.WriteFile("bad.layout", failure.content);
    setFile(argument, folder.PathOf("bad.layout").c_str());
  }
  // Starts after the setup, so that just the two loads below can add messages.
  DebugCapture capture;
  EXPECT_EQ(window->Load(argument), 0);
  EXPECT_EQ(window->LoadInto(argument, 0), 0);
  EXPECT_EQ(window->GetDialog(), nullptr);
  EXPECT_EQ(window->FindChild("QvMsgBoxBtnOK"), 0);
  const std::vector<std::string> messages = capture.Messages();
  // One line for each of the two failed loads.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find(failure.line), std::string::npos) << messages[0];
  // rfind from position 0 can match only at the very start, so this checks the prefix.
  EXPECT_EQ(messages[0].rfind("[RefHost] Load (9): ", 0), 0u) << messages[0];
  // TearDown takes back the file of kArgument alone, so this one has to go here.
  setFile(argument, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Each, MsgBoxWindowLoadFailures,
    ::testing::Values(
        LoadFailure{"NotConfigured", nullptr, false, "no dialog layout file is configured for 9"},
        LoadFailure{"Missing", nullptr, true, "cannot read the dialog layout"},
        LoadFailure{"Malformed", "dialog 100 50\nbutton QvMsgBoxBtnOK 0 0 200 10 OK\n", true,
                    "bad.layout, line 2: a child reaches outside the dialog"},
        LoadFailure{"Empty", "", true, "bad.layout: no dialog line"}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return info.param.name; });

TEST_F(MsgBoxWindowTest, AWindowHoldsOneLayout) {
  ASSERT_EQ(window->Load(kArgument), 1);
  IHostDialog* dialog = window->GetDialog();
  DebugCapture capture;
  // A second load is refused and leaves the first dialog in place, so pointers and handles taken
  // from it stay good.
  EXPECT_EQ(window->Load(kArgument), 0);
  EXPECT_EQ(window->LoadInto(kArgument, 0), 0);
  EXPECT_EQ(window->GetDialog(), dialog);
  EXPECT_NE(capture.Text().find("holds a dialog layout already"), std::string::npos);
}

TEST_F(MsgBoxWindowTest, AClickGoesToTheButtonsSinkOrElseTheDialogs) {
  ASSERT_EQ(window->Load(kArgument), 1);
  const int ok = window->FindChild("QvMsgBoxBtnOK");
  const int cancel = window->FindChild("QvMsgBoxBtnCancel");
  // Click has three answers: 1 when a sink got the event, 0 when there is none to take it, and -1
  // for a handle that names no node.
  EXPECT_EQ(window->Click(ok), 0) << "no sink yet";
  EXPECT_EQ(window->Click(999), -1);
  EventLog dialogSink, cancelSink;
  EXPECT_EQ(window->AdviseEvents(REFHOST_DIALOG_HANDLE, &dialogSink), 1);
  EXPECT_EQ(window->AdviseEvents(cancel, &cancelSink), 1);
  EXPECT_EQ(window->AdviseEvents(999, &cancelSink), 0);
  EXPECT_EQ(window->Click(ok), 1);
  EXPECT_EQ(window->Click(cancel), 1);
  EXPECT_EQ(window->SendNodeEvent(ok, 0x300201), 1);
  // The click on OK and the event sent to it. The click on Cancel is missing, because a button's
  // own sink takes the event instead of the dialog's.
  ASSERT_EQ(dialogSink.events.size(), 2u);
  EXPECT_EQ(dialogSink.events[0].h, ok);
  EXPECT_EQ(dialogSink.events[0].code, 0x300200);
  EXPECT_EQ(dialogSink.events[1].code, 0x300201);
  ASSERT_EQ(cancelSink.events.size(), 1u);
  EXPECT_EQ(cancelSink.events[0].h, cancel);
  // Advising null takes the sink off, so the next click finds none again.
  EXPECT_EQ(window->AdviseEvents(REFHOST_DIALOG_HANDLE, nullptr), 1);
  EXPECT_EQ(window->Click(ok), 0);
  EXPECT_EQ(dialogSink.events.size(), 2u);
  EXPECT_EQ(liveCount(282), 0) << "each event set goes after its call";
}

TEST_F(MsgBoxWindowTest, TheModalLoopRunsScriptAndTimersOnTheHostClockUntilEndModal) {
  TestClock clock(5000, {kRefHostModuleFile});
  ASSERT_EQ(window->Load(kArgument), 1);
  IHostDialog* dialog = window->GetDialog();
  // Hidden on purpose: the loop has to show the dialog while it runs and put this state back
  // afterwards.
  dialog->SetVisible(0);
  EventLog sink;
  window->AdviseEvents(REFHOST_DIALOG_HANDLE, &sink);
  const int cancel = window->FindChild("QvMsgBoxBtnCancel");
  // Ending the loop from inside an event is how a real button handler closes the dialog.
  sink.onEvent = [&](int h) {
    if (h == cancel) dialog->EndModal(2);
  };
  std::vector<DWORD> elapsed;
  // A local struct cannot use the test's local variables, so the log and the clock are handed in
  // as pointers.
  struct Sink : ITimerSink {
    int IsTimerSinkAlive() override { return 1; }
    int OnTimer() override { return 1; }
    int OnTimerElapsed(int, int) override {
      at->push_back(clock->Now());
      return 1;
    }
    std::vector<DWORD>* at;
    const TestClock* clock;
  } timerSink;
  timerSink.at = &elapsed;
  timerSink.clock = &clock;
  sink.clock = &clock;
  ITimerService* timers = window->GetTimerService(1);
  ASSERT_NE(timers, nullptr);
  EXPECT_EQ(window->GetTimerService(0), nullptr);
  SinkRegistryOf(timers)->Start(&timerSink, 0);
  timers->SetTimer(1000, 0);
  ClockDriver driver(&clock);
  int visibleInLoop = -1;
  driver.onTurn = [&](IRefHostMsgBoxWindow* w, int) {
    visibleInLoop = w->IsNodeVisible(REFHOST_DIALOG_HANDLE);
  };
  window->SetModalDriver(&driver);
  window->ScriptClick(1500, window->FindChild("QvMsgBoxBtnOK"));
  // Script times count from the start of the loop, so 2500 falls at 5000 + 2500 = 7500 on the
  // clock. The step after it has the same time, and is still not run once Cancel has ended the
  // loop.
  window->ScriptClick(2500, cancel);
  window->ScriptClick(2500, window->FindChild("QvMsgBoxBtnClose"));
  EXPECT_EQ(dialog->RunModal(), 2);
  EXPECT_EQ(clock.Now(), 7500u);
  // The timer of 1000 ms was set at 5000 and repeats; its next tick, at 8000, lies past the end of
  // the loop.
  EXPECT_EQ(elapsed, (std::vector<DWORD>{6000, 7000}));
  ASSERT_EQ(sink.events.size(), 2u) << "the step after the one that ended the loop waits";
  EXPECT_EQ(sink.events[0].tick, 6500u);
  EXPECT_EQ(sink.events[1].h, cancel);
  EXPECT_EQ(visibleInLoop, 1);
  EXPECT_EQ(window->IsNodeVisible(REFHOST_DIALOG_HANDLE), 0);
  EXPECT_EQ(window->IsModal(), 0);
  ASSERT_EQ(Records(REFHOST_DIALOG_MODAL_END).size(), 1u);
  EXPECT_EQ(Records(REFHOST_DIALOG_MODAL_END)[0].value, 2);
  EXPECT_EQ(dialog->EndModal(3), 0) << "no loop runs";
  // The sink is a local, while the window lives on until TearDown, so it has to leave the registry
  // before it goes out of scope.
  SinkRegistryOf(timers)->Stop(&timerSink);
}

TEST_F(MsgBoxWindowTest, AScriptedEndModalEndsTheLoopWithItsResult) {
  TestClock clock(0, {kRefHostModuleFile});
  ASSERT_EQ(window->Load(kArgument), 1);
  ClockDriver driver(&clock);
  window->SetModalDriver(&driver);
  // Steps of 300 reach 900, and the next full one would land on 1200; it is cut to 100 so that the
  // script runs at exactly 1000.
  window->SetModalStep(300);
  window->ScriptEndModal(1000, 4);
  EXPECT_EQ(window->GetDialog()->RunModal(), 4);
  EXPECT_EQ(clock.Now(), 1000u) << "the step is cut to reach the script's time";
}

TEST_F(MsgBoxWindowTest, ALoopWithoutADriverOrPastItsLimitEndsWithZeroAndALine) {
  TestClock clock(0, {kRefHostModuleFile});
  ASSERT_EQ(window->Load(kArgument), 1);
  DebugCapture capture;
  // Without a driver nothing could move the clock, so the loop gives up at once instead of turning
  // forever.
  EXPECT_EQ(window->GetDialog()->RunModal(), 0);
  EXPECT_NE(capture.Text().find("no modal driver"), std::string::npos) << capture.Text();
  ClockDriver driver(&clock);
  window->SetModalDriver(&driver);
  window->SetModalLimit(2000);
  // Drops the line of the first loop, so the search below sees only the second.
  capture.Clear();
  EXPECT_EQ(window->GetDialog()->RunModal(), 0);
  EXPECT_EQ(clock.Now(), 2000u);
  EXPECT_NE(capture.Text().find("passed its limit of 2000 ms"), std::string::npos);
}

TEST_F(MsgBoxWindowTest, AWindowReleasedInsideItsLoopEndsItAndGoesAfterwards) {
  TestClock clock(0, {kRefHostModuleFile});
  ASSERT_EQ(window->Load(kArgument), 1);
  ClockDriver driver(&clock);
  driver.onTurn = [&](IRefHostMsgBoxWindow* w, int elapsed) {
    // Release from inside a turn must not destroy the window while RunModal is still on its stack;
    // the window goes when the loop has unwound.
    if (elapsed == 300) w->Release(0);
  };
  window->SetModalDriver(&driver);
  window->ScriptEndModal(1000, 1);
  IHostDialog* dialog = window->GetDialog();
  // Cleared before the loop runs, because the release inside it uses up the fixture's hold on the
  // window.
  window = nullptr;
  // 0 and not the scripted 1: the release at 300 ended the loop before the script's time of 1000
  // came.
  EXPECT_EQ(dialog->RunModal(), 0);
  EXPECT_EQ(windowCount(), 0);
  EXPECT_EQ(liveCount(186), 0);
}

TEST_F(MsgBoxWindowTest, AWindowReleasedByASinkGoesWhenThePumpOrTheDeliveryReturns) {
  TestClock clock(0, {kRefHostModuleFile});
  ASSERT_EQ(window->Load(kArgument), 1);
  // Releases its target on the first timer it hears and then forgets it, so a later tick cannot
  // release twice.
  struct Releaser : ITimerSink {
    int IsTimerSinkAlive() override { return 1; }
    int OnTimer() override { return 1; }
    int OnTimerElapsed(int, int) override {
      ++calls;
      if (target != nullptr) target->Release(0);
      target = nullptr;
      return 1;
    }
    IComponent* target = nullptr;
    int calls = 0;
  } first, second;
  first.target = window;
  ITimerSinkRegistry* registry = SinkRegistryOf(window->GetTimerService(1));
  registry->Start(&first, 0);
  // Started after the sink that releases the window, so its call shows that the pump finished its
  // round first.
  registry->Start(&second, 0);
  window->GetTimerService(1)->SetTimer(100, 0);
  clock.Advance(100);
  // Both sinks tick and both hear the timer: the pump goes on after the release.
  EXPECT_EQ(window->RunTimers(), 4);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(windowCount(), 0);
  // The second half does the same from inside an event. The fixture's pointer is simply replaced,
  // as the first window is gone.
  window = NewWindow();
  ASSERT_EQ(window->Load(kArgument), 1);
  EventLog sink;
  sink.onEvent = [&](int) { window->Release(0); };
  window->AdviseEvents(REFHOST_DIALOG_HANDLE, &sink);
  EXPECT_EQ(window->Click(window->FindChild("QvMsgBoxBtnOK")), 1);
  // Only after Click has returned, because the sink reads this very member to release the window.
  window = nullptr;
  EXPECT_EQ(windowCount(), 0);
  EXPECT_EQ(liveCount(282), 0);
}

TEST_F(MsgBoxWindowTest, TextOperationsChangeTheTextAndAreRecordedWithTheirTime) {
  TestClock clock(100, {kRefHostModuleFile});
  ASSERT_EQ(window->Load(kArgument), 1);
  auto* text = static_cast<IHostRichEdit*>(window->GetChild(window->FindChild("QvMsgBoxRichEdit")));
  auto* time = static_cast<IHostStatic*>(window->GetChild(window->FindChild("QvMsgBoxStaticTime")));
  text->AppendText("Hello");
  text->AppendText(", world");
  EXPECT_EQ(Text(text->GetHandle()), "Hello, world");
  text->Clear();
  EXPECT_EQ(Text(text->GetHandle()), "");
  time->SetText("3");
  clock.Advance(1000);
  time->SetText("2");
  const std::vector<RefHostDialogRecord> set = Records(REFHOST_DIALOG_SET_TEXT);
  // Just the two texts of the time field: appending and clearing are not recorded as setting a
  // text.
  ASSERT_EQ(set.size(), 2u);
  EXPECT_STREQ(set[1].text, "2");
  // The clock began at 100 and was advanced by 1000 before the second text.
  EXPECT_EQ(set[1].tick, 1100u);
  EXPECT_EQ(set[1].h, time->GetHandle());
  EXPECT_EQ(Records(REFHOST_DIALOG_CLEAR).size(), 1u);
}

TEST_F(MsgBoxWindowTest, PaintDrawsTheDialogWithItsTextsInARealFont) {
  ASSERT_EQ(window->Load(kArgument), 1);
  IRefHostSurface* surface = createSurface(340, 190);
  ASSERT_NE(surface, nullptr);
  // Counts pixels whose lowest byte is under 128. An unpainted pixel is 0 and would count as ink,
  // so the box must lie inside the painted dialog.
  auto inkIn = [&](const RECT& rc) {
    int dark = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if ((surface->GetPixel(x, y) & 0xff) < 128) ++dark;
    return dark;
  };
  auto* time = static_cast<IHostStatic*>(window->GetChild(window->FindChild("QvMsgBoxStaticTime")));
  EXPECT_EQ(window->Paint(surface, 10, 10), 1);
  const RECT timeBox{20, 126, 90, 144};
  EXPECT_EQ(inkIn(timeBox), 0) << "no text yet";
  time->SetText("3");
  // Starts from a blank surface, so that the ink counted next comes from this paint alone.
  surface->Fill(0);
  window->Paint(surface, 10, 10);
  const int three = inkIn(timeBox);
  EXPECT_GT(three, 10);
  time->SetText("10");
  window->Paint(surface, 10, 10);
  EXPECT_NE(inkIn(timeBox), three);
  // The face, the OK caption inside its button, and nothing outside the dialog.
  EXPECT_EQ(surface->GetPixel(15, 120) & 0xffffff, REFHOST_DIALOG_FACE);
  // The button starts at (90, 136) and ends at 162 in the dialog, which is painted at (10, 10).
  // The box stays one pixel inside, from (101, 147) down to 171, so that the border does not count
  // as caption.
  EXPECT_GT(inkIn(RECT{101, 147, 169, 171}), 10);
  EXPECT_EQ(surface->GetPixel(335, 185), 0u);
  window->GetDialog()->SetVisible(0);
  surface->Fill(0);
  // A hidden dialog answers 0 and leaves the surface as it was filled.
  EXPECT_EQ(window->Paint(surface, 10, 10), 0);
  EXPECT_EQ(surface->GetPixel(15, 120), 0u);
  // The test owns the surface and destroys it while the module that made it is still loaded.
  surface->Destroy();
}

}  // namespace
}  // namespace zelvo_test

// Releasing a time counter: mid-count, and by a listener from inside the
// notifications a tick or a setter sends; a listener that starts or stops the
// count from inside OnTimeUp; and counters the host could not give all their
// parts. Every test ends with every host component given back (the fixture).
#include <gtest/gtest.h>

#include "frame/live_component_table.h"
#include "host_hooks.h"
#include "time_counter_fixture.h"

namespace zelvo_test {
namespace {

// A released counter must drop its timer sink even though the count is still running. The sink
// count of 1 before the release shows that the later 0 comes from the release, and the last Tick
// would reach any sink left behind.
TEST_F(TimeCounterTest, ReleasedMidCountItLeavesTheTimerAndTheContainer) {
  ITimeCounterCtrl* counter = PlacedCounter();
  ASSERT_GT(world->AttachControls(counter->GetHandle()), 0);
  counter->Start(1);
  Tick(1000);
  ASSERT_EQ(world->GetTimerSinkCount(), 1);
  // The test releases the counter itself, so the fixture has to let go of it first; the other
  // tests that release by hand keep the same order.
  Forget(counter);
  ComponentFromInterface(counter)->Release(0);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  Tick(1000);
}

// One run of the release test: the display mode and warning time decide which notification
// arrives, and slot picks the one to act on, 1 for OnTimeWarning and 2 for OnTimeUp as
// TimeListener records them.
struct ReleaseCase {
  const char* what;
  int mode;
  int warnSeconds;
  int slot;  // the notification whose listener releases
};

class TimeCounterReleaseInside : public TimeCounterTest,
                                 public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TimeCounterReleaseInside, AListenerReleasingItInsideATickEndsTheCount) {
  const ReleaseCase& c = GetParam();
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(0, 10);
  counter->SetDisplayMode(c.mode);
  counter->SetWarningTime(c.warnSeconds);
  TimeListener first, second;
  IComponent* component = ComponentFromInterface(counter);
  // Clearing component before Release does two jobs: a further notification finds null and cannot
  // release twice, and the tick loop below sees that it is done.
  first.action = [&](int slot) {
    if (slot != c.slot || component == nullptr) return;
    Forget(counter);
    IComponent* going = component;
    component = nullptr;
    going->Release(0);
  };
  // The releasing listener is advised ahead of the passive one, so the count of 1 checked for the
  // second shows that a release in the middle of a notification does not cut off the remaining
  // listeners.
  Advise(counter, &first);
  Advise(counter, &second);
  counter->Start(1);
  // 24 ticks of 500 ms make 12 s, past the 10 s range, so both the warning and the time-up fall
  // inside the loop, and a notification that never comes fails the assert instead of looping
  // forever.
  for (int i = 0; i < 24 && component != nullptr; ++i) Tick(500);
  ASSERT_EQ(component, nullptr) << c.what << ": never notified";
  EXPECT_EQ(world->GetTimerSinkCount(), 0) << c.what;
  // The other listener still heard the notification, and nothing after it.
  EXPECT_EQ(second.Count(c.slot), 1) << c.what;
  // Both listeners outlive the counter, so their records can still be compared after two more
  // ticks; a late call to either would raise the sum.
  const size_t heard = first.calls.size() + second.calls.size();
  Tick(500);
  Tick(500);
  EXPECT_EQ(first.calls.size() + second.calls.size(), heard) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeCounterReleaseInside,
    ::testing::Values(ReleaseCase{"time-up, digits", TIMER_DISPLAY_DIGITS, 0, 2},
                      ReleaseCase{"time-up, bar", TIMER_DISPLAY_BAR, 0, 2},
                      ReleaseCase{"warning, digits", TIMER_DISPLAY_DIGITS, 5, 1},
                      // The bar warns at a blink, so its zone holds six updates.
                      ReleaseCase{"warning, bar", TIMER_DISPLAY_BAR, 5, 1}));

// Start is never called here: the warning comes from SetTime itself, so the counter is released
// while its own setter is still on the stack.
TEST_F(TimeCounterTest, AListenerReleasingItFromASettersWarningEndsTheSetter) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(0, 20);
  counter->SetWarningTime(5);
  TimeListener listener;
  listener.action = [&](int) {
    Forget(counter);
    ComponentFromInterface(counter)->Release(0);
  };
  Advise(counter, &listener);
  // Counting up, 18 s leaves 2 s: the display update warns.
  counter->SetTime(18);
  EXPECT_EQ(listener.Count(1), 1);
}

// The mode's repaint walks the control's elements; the host may release the
// counter from inside it.
TEST_F(TimeCounterTest, ReleasedFromTheRepaintOfANewDisplayModeItGoesWhenTheSetterReturns) {
  ITimeCounterCtrl* counter = PlacedCounter();
  CHookedTracker tracker(world->GetUpdateTracker());
  ASSERT_TRUE(AttachThrough(host, tree, world->GetContainer(), &tracker, counter->GetHandle()));
  // Taken after attaching, so the only change expected in the live count is the counter's own
  // removal.
  const size_t before = LiveComponentCount();
  size_t inside = 0;
  // The hook is armed only after attaching, so the release happens in a repaint caused by
  // SetDisplayMode. An unchanged count inside the hook and one less after the setter show that
  // destruction waits until the setter has finished with the object.
  tracker.invalidate.armed = [&] {
    Forget(counter);
    ComponentFromInterface(counter)->Release(0);
    inside = LiveComponentCount();
  };
  counter->SetDisplayMode(TIMER_DISPLAY_BAR);
  ASSERT_GT(tracker.invalidate.calls, 0);
  EXPECT_EQ(inside, before) << "freed inside its own setter";
  EXPECT_EQ(LiveComponentCount(), before - 1);
}

// The restart happens inside the first OnTimeUp, so the end-of-run handling that follows the
// listener must not undo it: time-up has to be cleared and the tick still present. The new run
// then shows 1 after 1 s and ends after 3 s, giving the second time-up.
TEST_F(TimeCounterTest, AListenerStartingAgainFromOnTimeUpGetsAWholeNewRun) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(0, 3);
  TimeListener listener;
  int restarts = 0;
  listener.action = [&](int slot) {
    // restarts goes up only on a time-up, and only the first one starts again, so the second run
    // ends for good.
    if (slot == 2 && restarts++ == 0) counter->Start(1);
  };
  Advise(counter, &listener);
  counter->Start(1);
  Tick(3000);
  EXPECT_EQ(listener.Count(2), 1);
  EXPECT_EQ(Object(counter).IsTimeUp(), 0);
  EXPECT_NE(Object(counter).GetTick(), nullptr);
  EXPECT_EQ(world->GetTimerSinkCount(), 1);
  Tick(1000);
  EXPECT_EQ(ShownSeconds(counter), 1);
  Tick(2000);
  EXPECT_EQ(listener.Count(2), 2);
}

// Stop from inside OnTimeUp must win over the end-of-run handling: no tick or sink remains, and
// both the time and the digits read 0, not the 3 s just reached.
TEST_F(TimeCounterTest, AListenerStoppingFromOnTimeUpStopsTheTicks) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(0, 3);
  TimeListener listener;
  listener.action = [&](int slot) {
    if (slot == 2) counter->Stop();
  };
  Advise(counter, &listener);
  counter->Start(1);
  Tick(3000);
  EXPECT_EQ(Object(counter).GetTick(), nullptr);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  EXPECT_EQ(Object(counter).GetCurrTime(), 0u);
  EXPECT_EQ(ShownSeconds(counter), 0);
}

TEST_F(TimeCounterTest, CreatingAndReleasingGivesBackEveryHostComponent) {
  const int kinds[] = {ID_LAYER, ID_CONTROL_COMPANION, ID_RESOURCE_LOADER, ID_PROPERTY_SET};
  int before[4] = {};
  // Baselines are taken once the world exists, so the comparison at the end covers only what this
  // test adds.
  for (int i = 0; i < 4; ++i) before[i] = m_client->LiveCount(kinds[i]);
  ITimeCounterCtrl* counter = NewCounter();
  // Its own layer and the two bar layers.
  EXPECT_EQ(m_client->LiveCount(ID_LAYER), before[0] + 3);
  IPropertySet* set = NewSet();
  world->PutHostObjects(set, 0);
  counter->ApplyProperties(set);
  counter->Create(0, nullptr);
  counter->SetBackgroundImage("none.png");
  counter->Start(1);
  Tick(100);
  Forget(counter);
  ComponentFromInterface(counter)->Release(0);
  // The fixture still holds the set it made.
  const int after[4] = {before[0], before[1], before[2], before[3] + 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m_client->LiveCount(kinds[i]), after[i]) << kinds[i];
}

// What the host would not make is skipped; the count still runs and ends.
TEST_F(TimeCounterTest, WithoutAPartTheHostWouldNotMakeTheCountStillRuns) {
  // Each pass withholds one kind of component, both while the counter is built and while it is
  // used, and runs a full count in each display mode.
  for (int missing : {ID_LAYER, ID_DIGIT_COUNTER, ID_PROPERTY_SET, ID_RESOURCE_LOADER}) {
    m_client->FailComponent(missing, 1);
    ITimeCounterCtrl* counter = NewCounter();
    // Lifted for the setup because the test's own NewSet also needs a component from the host, and
    // one of the withheld kinds is the property set.
    m_client->FailComponent(missing, 0);
    ASSERT_NE(counter, nullptr) << missing;
    IPropertySet* set = NewSet();
    world->PutHostObjects(set, 0);
    set->SetInt(PID_WIDTH, 100);
    set->SetInt(PID_HEIGHT, 20);
    counter->ApplyProperties(set);
    counter->Create(0, nullptr);
    world->AttachControls(counter->GetHandle());
    // Withheld again so that parts the setters or Start ask for later are refused as well.
    m_client->FailComponent(missing, 1);
    TimeListener listener;
    Advise(counter, &listener);
    counter->SetRange(0, 2);
    counter->SetWarningTime(1);
    for (int mode : {TIMER_DISPLAY_BAR, TIMER_DISPLAY_DIGITS}) {
      counter->SetDisplayMode(mode);
      counter->SetBarImage("bar.png");
      counter->SetBarBackImage("back.png");
      counter->SetBackgroundImage("back.png");
      counter->SetDigitImage("digits.png");
      counter->SetDigitPosition(1, 1);
      counter->SetDigitSpacing(1);
      counter->SetDigitLeadingZeros(0);
      // The width depends on the mode, so the second pass hands SetRect a different size.
      const RECT rect = {0, 0, 50 + mode, 20};
      counter->SetRect(&rect);
      // With a range of 2 s the count ends on the second tick; the third must not notify again.
      // One time-up for each of the two modes gives the 2 checked below.
      counter->Start(1);
      Tick(1000);
      Tick(1000);
      Tick(1000);
    }
    m_client->FailComponent(missing, 0);
    EXPECT_EQ(listener.Count(2), 2) << missing;
    EXPECT_EQ(world->GetTimerSinkCount(), 0) << missing;
    // The listener lives only for this pass of the loop, so it is unadvised before it goes out of
    // scope.
    EventSourceOf(counter)->Unadvise(AsEventListener(&listener));
    Forget(counter);
    ComponentFromInterface(counter)->Release(0);
  }
}

// No host objects are given to this counter, so it has no timer to join. Start still moves the
// time from 30 s back to the range start, 10 s or 10000 ms, and it stays there after 5 s where a
// running count would have moved on.
TEST_F(TimeCounterTest, WithoutATimerServiceStartResetsAndNothingTicks) {
  ITimeCounterCtrl* counter = NewCounter();
  counter->SetRange(10, 60);
  counter->SetTime(30);
  counter->Start(1);
  EXPECT_EQ(Object(counter).GetCurrTime(), 10000u);
  Tick(5000);
  EXPECT_EQ(Object(counter).GetCurrTime(), 10000u);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
}

}  // namespace
}  // namespace zelvo_test

// The world's window and timer service as a host program gets them, from the real
// ZelFact.dll, with the tick count steered by a test clock: ticks of registered
// sinks, repeating timers, stopping inside a callback, and the 32-bit wrap.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "loaded_module.h"
#include "refhost/element_world.h"
#include "test_clock.h"
#include "zelvo/host/timer_service.h"

namespace zelvo_test {
namespace {

// Calls as text, in order, across all sinks: "A tick", "B elapsed 2".
struct CallLog {
  std::vector<std::string> calls;
};

// A sink that writes down each call and then runs an optional hook, through which a test can
// start, stop or kill things in the middle of a pump. The log is shared and not owned, so it must
// outlive the sink.
class RecordingSink : public ITimerSink {
 public:
  RecordingSink(const char* name, CallLog* log) : m_name(name), m_log(log) {}

  int IsTimerSinkAlive() override { return 1; }
  int OnTimer() override {
    // The call is logged before the hook runs, so it stays in the log ahead of whatever the hook
    // sets off.
    m_log->calls.push_back(m_name + " tick");
    if (onTick) onTick();
    return 0;
  }
  int OnTimerElapsed(int timerId, int) override {
    m_log->calls.push_back(m_name + " elapsed " + std::to_string(timerId));
    if (onElapsed) onElapsed(timerId);
    return 0;
  }

  std::function<void()> onTick;
  std::function<void(int)> onElapsed;

 private:
  std::string m_name;
  CallLog* m_log;
};

typedef std::vector<std::string> Calls;

class TimerServiceTest : public ::testing::Test {
 protected:
  // An ASSERT that fails here skips the test body but not TearDown, which is why the world starts
  // as null and is checked there.
  void SetUp() override {
    m_module = std::make_unique<LoadedModule>(kRefHostModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    auto create = GetProcAs<PFN_RefHostCreateWorld>(m_module->Handle(), "RefHostCreateWorld");
    ASSERT_NE(create, nullptr);
    world = create(64, 32);
    ASSERT_NE(world, nullptr);
    timers = world->GetHostWindow()->GetTimerService(1);
    ASSERT_NE(timers, nullptr);
    registry = SinkRegistryOf(timers);
  }
  void TearDown() override {
    // The world's code lives in the loaded DLL, so it is destroyed here, before the m_module
    // member goes.
    if (world != nullptr) world->Destroy();
  }
  // The calls made since the last look.
  Calls Taken() {
    Calls out;
    // The swap empties the shared log, so each look sees only what happened since the one before.
    out.swap(log.calls);
    return out;
  }

  std::unique_ptr<LoadedModule> m_module;
  IRefHostWorld* world = nullptr;
  ITimerService* timers = nullptr;
  ITimerSinkRegistry* registry = nullptr;
  CallLog log;
};

TEST_F(TimerServiceTest, TheWindowAndTheContainerShareOneServiceForKindOne) {
  EXPECT_EQ(world->GetContainer()->GetTimerService(), timers);
  EXPECT_EQ(world->GetHostWindow()->GetTimerService(0), nullptr);
  EXPECT_EQ(world->GetHostWindow()->GetTimerService(2), nullptr);
  // The tests below count on this default of 40 wherever they start a sink with interval 0. A
  // negative interval is taken as 0.
  EXPECT_EQ(timers->GetInterval(), 40);
  world->SetTimerInterval(25);
  EXPECT_EQ(timers->GetInterval(), 25);
  world->SetTimerInterval(-3);
  EXPECT_EQ(timers->GetInterval(), 0);
}

TEST_F(TimerServiceTest, ASinkTicksOncePerPumpAfterEachInterval) {
  TestClock clock(1000, {kRefHostModuleFile});
  RecordingSink a("A", &log);
  EXPECT_EQ(registry->Start(&a, 0), 1);
  EXPECT_EQ(world->GetTimerSinkCount(), 1);
  EXPECT_EQ(world->RunTimers(), 0);
  // The pump at 39 finds the sink one short of its interval; one more makes exactly 40, which is
  // enough for a tick.
  clock.Advance(39);
  EXPECT_EQ(world->RunTimers(), 0);
  clock.Advance(1);
  EXPECT_EQ(world->RunTimers(), 1);
  EXPECT_EQ(Taken(), Calls{"A tick"});
  EXPECT_EQ(world->RunTimers(), 0);
  // Missed intervals are not made up.
  clock.Advance(200);
  EXPECT_EQ(world->RunTimers(), 1);
  EXPECT_EQ(world->RunTimers(), 0);
  EXPECT_EQ(Taken(), Calls{"A tick"});
  EXPECT_EQ(registry->Stop(&a), 1);
  EXPECT_EQ(registry->Stop(&a), 0);
  clock.Advance(40);
  EXPECT_EQ(world->RunTimers(), 0);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
}

// At 80 only A is due, on the default 40; at 100 only B is, on its own 100. A is started again at
// 130, so at 160 only 30 have passed and nothing ticks, though its old timing had made it due at
// 120. At 170 it ticks.
TEST_F(TimerServiceTest, ASinkKeepsItsOwnIntervalAndARestartBeginsAnew) {
  TestClock clock(0, {kRefHostModuleFile});
  RecordingSink a("A", &log), b("B", &log);
  registry->Start(&a, 0);
  registry->Start(&b, 100);
  clock.Advance(80);
  EXPECT_EQ(world->RunTimers(), 1);
  clock.Advance(20);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A tick", "B tick"}));
  // Starting again a registered sink registers it once, timed from now.
  clock.Advance(30);
  EXPECT_EQ(registry->Start(&a, 0), 1);
  EXPECT_EQ(world->GetTimerSinkCount(), 2);
  clock.Advance(30);
  world->RunTimers();
  EXPECT_EQ(Taken(), Calls{});
  clock.Advance(10);
  world->RunTimers();
  EXPECT_EQ(Taken(), Calls{"A tick"});
  EXPECT_EQ(registry->Start(nullptr, 0), 0);
  EXPECT_EQ(registry->Stop(nullptr), 0);
}

TEST_F(TimerServiceTest, IntervalZeroTicksAtEveryPump) {
  TestClock clock(5, {kRefHostModuleFile});
  world->SetTimerInterval(0);
  RecordingSink a("A", &log);
  registry->Start(&a, 0);
  // The clock stands still at 5 between the two pumps, as no time at all is enough for an interval
  // of 0.
  EXPECT_EQ(world->RunTimers(), 1);
  EXPECT_EQ(world->RunTimers(), 1);
}

TEST_F(TimerServiceTest, TimersRepeatUntilKilledAndReachEveryRegisteredSink) {
  TestClock clock(0, {kRefHostModuleFile});
  RecordingSink a("A", &log), b("B", &log);
  // The sinks get 5000 each so that they never tick within the 3000 this test runs, which leaves
  // only timer calls in the log.
  registry->Start(&a, 5000);
  registry->Start(&b, 5000);
  int first = timers->SetTimer(1000, 0);
  int second = timers->SetTimer(1500, 0);
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(world->GetTimerCount(), 2);
  const std::string f = std::to_string(first), s = std::to_string(second);
  clock.Advance(1000);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A elapsed " + f, "B elapsed " + f}));
  clock.Advance(500);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A elapsed " + s, "B elapsed " + s}));
  clock.Advance(500);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A elapsed " + f, "B elapsed " + f}));
  // The first timer has fired at 1000 and 2000 and the second at 1500. At 3000 both would be due,
  // so the kill shows in the second one firing alone.
  EXPECT_EQ(timers->KillTimer(first), 1);
  EXPECT_EQ(timers->KillTimer(first), 0);
  EXPECT_EQ(timers->KillTimer(0), 0);
  clock.Advance(1000);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A elapsed " + s, "B elapsed " + s}));
  EXPECT_EQ(world->GetTimerCount(), 1);
  EXPECT_EQ(timers->SetTimer(-1, 0), 0);
}

// At 40 all three sinks and the timer are due. A ticks first and stops B, so B gets neither its
// tick nor the timer call. Sink ticks come before timers, so C still ticks, but A then kills the
// timer and C never hears of it.
TEST_F(TimerServiceTest, StoppingAndKillingInsideACallbackEndLaterCallsOfThatPump) {
  TestClock clock(0, {kRefHostModuleFile});
  RecordingSink a("A", &log), b("B", &log), c("C", &log);
  a.onTick = [&] { registry->Stop(&b); };
  registry->Start(&a, 0);
  registry->Start(&b, 0);
  int id = timers->SetTimer(40, 0);
  // The first sink to hear of the timer kills it: the others do not.
  a.onElapsed = [&](int timerId) { timers->KillTimer(timerId); };
  registry->Start(&c, 0);
  clock.Advance(40);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A tick", "C tick", "A elapsed " + std::to_string(id)}));
  EXPECT_EQ(world->GetTimerSinkCount(), 2);
  EXPECT_EQ(world->GetTimerCount(), 0);
}

TEST_F(TimerServiceTest, ASinkStartedInsideAPumpWaitsForTheNext) {
  TestClock clock(0, {kRefHostModuleFile});
  RecordingSink a("A", &log), b("B", &log);
  a.onTick = [&] { registry->Start(&b, 0); };
  registry->Start(&a, 0);
  clock.Advance(40);
  world->RunTimers();
  EXPECT_EQ(Taken(), Calls{"A tick"});
  // Without this, A would start B again at 80, just before B's turn, and so push its first tick
  // back another interval.
  a.onTick = nullptr;
  clock.Advance(40);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A tick", "B tick"}));
}

TEST_F(TimerServiceTest, TicksContinueAcrossTheWrapOfTheTickCount) {
  // The count wraps 16 after the start, so 40 later it reads 0x18. The unsigned difference from
  // the start is still 0x28, or 40, while a plain comparison of the two counts would put the
  // present before the start.
  TestClock clock(0xFFFFFFF0u, {kRefHostModuleFile});
  RecordingSink a("A", &log);
  registry->Start(&a, 0);
  int id = timers->SetTimer(100, 0);
  clock.Advance(40);  // 0x18 after the wrap
  EXPECT_EQ(world->RunTimers(), 1);
  // The second sink tick is due because 60 have passed since the one at 40, and the timer because
  // 100 have passed in all.
  clock.Advance(60);
  world->RunTimers();
  EXPECT_EQ(Taken(), (Calls{"A tick", "A tick", "A elapsed " + std::to_string(id)}));
}

}  // namespace
}  // namespace zelvo_test

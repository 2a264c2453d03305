// The time counter's count: up and down between its bounds by the elapsed tick
// count, whatever the timer's rate, across the tick count's wrap; the digits it
// shows; OnTimeUp and OnTimeWarning once each; the setters and what they refuse.
#include <gtest/gtest.h>

#include <vector>

#include "time_counter_fixture.h"

namespace zelvo_test {
namespace {

// No range is set, so this runs on the default of 0 to 30 s, and no warning time is set, so slot 1
// stays silent. Time-up must come with the thirtieth tick, neither earlier nor again later.
TEST_F(TimeCounterTest, ThirtySecondsUpShowTheRoundedUpSecondsAndTimeUpOnce) {
  ITimeCounterCtrl* counter = PlacedCounter();
  TimeListener listener;
  Advise(counter, &listener);
  counter->Start(1);
  ASSERT_NE(Object(counter).GetTick(), nullptr);
  EXPECT_EQ(world->GetTimerSinkCount(), 1);
  for (int second = 1; second <= 30; ++second) {
    Tick(1000);
    EXPECT_EQ(ShownSeconds(counter), second);
    EXPECT_EQ(listener.Count(2), second == 30 ? 1 : 0) << "at " << second << " s";
  }
  // Finished: the end value is shown, and the next tick stops the count.
  EXPECT_NE(Object(counter).GetTick(), nullptr);
  // The tick that reaches the end keeps the tick object; it is the following one that drops it and
  // its timer sink. The digits stay at 30 after that.
  Tick(1000);
  EXPECT_EQ(Object(counter).GetTick(), nullptr);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  Tick(1000);
  EXPECT_EQ(ShownSeconds(counter), 30);
  EXPECT_EQ(listener.Count(2), 1);
  EXPECT_EQ(listener.Count(1), 0);
  ASSERT_EQ(listener.calls.size(), 1u);
  EXPECT_EQ(listener.calls[0].second, counter->GetHandle());
}

// Milliseconds are rounded up to seconds, as (ms + 999) / 1000. After 1 ms that gives 1, after 999
// ms still 1, and after 1001 ms it gives 2.
TEST_F(TimeCounterTest, APartSecondShowsTheNextWholeSecond) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->Start(1);
  Tick(1);
  EXPECT_EQ(ShownSeconds(counter), 1);
  Tick(998);
  EXPECT_EQ(ShownSeconds(counter), 1);
  Tick(2);
  EXPECT_EQ(ShownSeconds(counter), 2);
}

// Counting down starts from the upper bound, 60 s. The 58500 ms left after the first tick show as
// 59.
TEST_F(TimeCounterTest, CountingDownStopsAtTheLowerBoundNeverBelow) {
  ITimeCounterCtrl* counter = PlacedCounter();
  TimeListener listener;
  Advise(counter, &listener);
  counter->SetRange(10, 60);
  counter->Start(0);
  EXPECT_EQ(Object(counter).GetCurrTime(), 60000u);
  Tick(1500);
  EXPECT_EQ(Object(counter).GetCurrTime(), 58500u);
  EXPECT_EQ(ShownSeconds(counter), 59);
  // More than the current time in one tick.
  Tick(70000);
  // The time is unsigned, so taking 70000 from 58500 would wrap to 4294955796 instead of going
  // negative. The step has to be limited to what is left above the lower bound, which gives 10000.
  EXPECT_EQ(Object(counter).GetCurrTime(), 10000u);
  EXPECT_EQ(ShownSeconds(counter), 10);
  EXPECT_EQ(listener.Count(2), 1);
}

// The two bounds may come in either order. The last tick would take the count from 10 s to 70 s,
// and it is cut off at 60 s.
TEST_F(TimeCounterTest, AReversedRangeIsTheSameRange) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(60, 10);
  EXPECT_EQ(Object(counter).GetMinTime(), 10000u);
  EXPECT_EQ(Object(counter).GetMaxTime(), 60000u);
  // The current time 0 is taken into the range.
  EXPECT_EQ(Object(counter).GetCurrTime(), 10000u);
  counter->Start(1);
  Tick(60000);
  EXPECT_EQ(ShownSeconds(counter), 60);
}

// The bounds and the time to set are in seconds, but the expected result is in milliseconds.
struct BadTimeCase {
  const char* what;
  unsigned low, high, set;
  unsigned expected;  // the current time in ms afterwards
};

class TimeCounterBadInput : public TimeCounterTest,
                            public ::testing::WithParamInterface<BadTimeCase> {};

// SetTime returns the current time whether or not it took the new one. The counter begins at 0, so
// SetRange has already moved it to the lower bound, and that is what a refused time leaves: 5 s
// against 10 to 60 s keeps 10000. Both bounds themselves are accepted.
TEST_P(TimeCounterBadInput, ATimeOutsideTheRangeChangesNothing) {
  const BadTimeCase& c = GetParam();
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(c.low, c.high);
  EXPECT_EQ(counter->SetTime(c.set), c.expected) << c.what;
  EXPECT_EQ(Object(counter).GetCurrTime(), c.expected) << c.what;
  EXPECT_EQ(ShownSeconds(counter), (c.expected + 999) / 1000) << c.what;
}

// In the wrapping case 4294972 s are 4294972000 ms, which is 4704 in 32 bits and would pass as a
// time inside 0 to 60 s. The check therefore has to be made on the seconds, before they are
// multiplied.
INSTANTIATE_TEST_SUITE_P(Cases, TimeCounterBadInput,
                         ::testing::Values(BadTimeCase{"below", 10, 60, 5, 10000},
                                           BadTimeCase{"above", 10, 60, 61, 10000},
                                           BadTimeCase{"on the lower bound", 10, 60, 10, 10000},
                                           BadTimeCase{"on the upper bound", 10, 60, 60, 60000},
                                           BadTimeCase{"inside", 10, 60, 42, 42000},
                                           BadTimeCase{"equal bounds", 7, 7, 8, 7000},
                                           BadTimeCase{"upper bound 0", 0, 0, 1, 0},
                                           // Seconds whose milliseconds wrap 32 bits to 4 s.
                                           BadTimeCase{"wrapping seconds", 0, 60, 4294972, 0}));

// SetRange returns the current time after moving it to the nearest bound: 50 s becomes 40 s in 20
// to 40, and that becomes 45 s in 45 to 90.
TEST_F(TimeCounterTest, TheRangeKeepsTheCurrentTimeInside) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(0, 60);
  counter->SetTime(50);
  EXPECT_EQ(counter->SetRange(20, 40), 40000u);
  EXPECT_EQ(counter->SetRange(45, 90), 45000u);
  EXPECT_EQ(ShownSeconds(counter), 45);
}

// Five million seconds are 5000000000 ms, more than 32 bits hold. The bound becomes the largest
// whole second that fits, 4294967 s.
TEST_F(TimeCounterTest, BoundsBeyondWhatMillisecondsHoldAreTakenAtTheLargest) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(0, 5000000);
  EXPECT_EQ(Object(counter).GetMaxTime(), 4294967000u);
}

// Start and end are the same value here, yet the run still goes through the usual steps: one
// time-up by the first tick, and the tick object dropped at the second.
TEST_F(TimeCounterTest, AnUpperBoundOfZeroEndsAtOnce) {
  ITimeCounterCtrl* counter = PlacedCounter();
  TimeListener listener;
  Advise(counter, &listener);
  counter->SetRange(0, 0);
  counter->Start(1);
  Tick(100);
  EXPECT_EQ(listener.Count(2), 1);
  EXPECT_EQ(ShownSeconds(counter), 0);
  Tick(100);
  EXPECT_EQ(Object(counter).GetTick(), nullptr);
}

// The number of positions follows the upper bound, with two as the least: 150 needs three, 100000
// needs six, and 45 goes back to two. Narrowing the range to 45 also pulls the time down from 123.
TEST_F(TimeCounterTest, ARangeAboveNinetyNineSecondsShowsAllItsDigits) {
  ITimeCounterCtrl* counter = PlacedCounter();
  EXPECT_EQ(Object(counter).GetDigitCount(), 2);
  counter->SetRange(0, 99);
  EXPECT_EQ(Object(counter).GetDigitCount(), 2);
  counter->SetRange(0, 150);
  EXPECT_EQ(Object(counter).GetDigitCount(), 3);
  counter->SetTime(123);
  EXPECT_EQ(ShownSeconds(counter), 123);
  counter->SetRange(0, 100000);
  EXPECT_EQ(Object(counter).GetDigitCount(), 6);
  counter->SetRange(0, 45);
  EXPECT_EQ(Object(counter).GetDigitCount(), 2);
  EXPECT_EQ(ShownSeconds(counter), 45);
}

// The warning needs a remaining time strictly below its limit, so with steps of 1000 ms it passes
// over 5000 and comes at 4000. With steps of 700 ms the times run 5300, then 4600. A limit of 50 s
// is met from the outset, yet neither the setters nor Start warn, only the first tick at 19000.
TEST_F(TimeCounterTest, TheWarningComesOnceAtTheFirstUpdateBelowItsTime) {
  struct Case {
    int warnSeconds;
    DWORD step;
    int expectedWarnings;
    DWORD expectedAt;  // the current time in ms at the warning
  };
  const Case cases[] = {{5, 1000, 1, 4000},
                        {5, 700, 1, 4600},
                        {0, 1000, 0, 0},
                        // Longer than the range: the first update warns.
                        {50, 1000, 1, 19000}};
  for (const Case& c : cases) {
    ITimeCounterCtrl* counter = PlacedCounter();
    TimeListener listener;
    DWORD at = 0;
    // The listener reads the time inside the call, so the counter must have stored the new time
    // before it notifies.
    listener.action = [&](int slot) {
      if (slot == 1) at = Object(counter).GetCurrTime();
    };
    Advise(counter, &listener);
    counter->SetRange(0, 20);
    counter->SetWarningTime(c.warnSeconds);
    counter->Start(0);
    for (DWORD t = 0; t < 25000; t += c.step) Tick(c.step);
    EXPECT_EQ(listener.Count(1), c.expectedWarnings) << "warning " << c.warnSeconds;
    EXPECT_EQ(at, c.expectedAt) << "warning " << c.warnSeconds << ", step " << c.step;
    EXPECT_EQ(listener.Count(2), 1);
    // The warning precedes the time-up.
    if (c.expectedWarnings == 1) {
      EXPECT_EQ(listener.calls.front().first, 1);
    }
    // The listener and the time it writes to end with this round, while the fixture keeps the
    // counter, so the listener has to be taken off first.
    EventSourceOf(counter)->Unadvise(AsEventListener(&listener));
  }
}

class TimeCounterRates : public TimeCounterTest {
 protected:
  // Returns the shown value at each of 30 whole seconds. StartAt only sets the clock anew here, as
  // the world already exists. The jitter must be smaller than the step, or a tick could have no
  // length or wrap below zero.
  std::vector<long long> Run(DWORD start, DWORD step, DWORD jitter) {
    StartAt(start);
    ITimeCounterCtrl* counter = PlacedCounter();
    counter->Start(1);
    std::vector<long long> shown;
    DWORD elapsed = 0;
    unsigned n = 0;
    for (int second = 1; second <= 30; ++second) {
      // Ticks up to just before the second, then one onto it.
      while (elapsed + step + jitter < static_cast<DWORD>(second) * 1000) {
        // The wobble runs from 0 to twice the jitter, so a tick lasts from step - jitter to step +
        // jitter. For 16 and 9 that is 7 to 25 ms, beginning with 7 and 22. It comes from a
        // counter and not from a random source, so each run repeats exactly.
        const DWORD wobble = jitter == 0 ? 0 : (n++ * 7919u) % (2 * jitter + 1);
        const DWORD ms = step - jitter + wobble;
        Tick(ms);
        elapsed += ms;
      }
      // The loop stops while even its longest tick would fall short of the second, so at least 1
      // ms is left for this one. At 33 ms, thirty ticks reach 990 and this adds 10.
      Tick(static_cast<DWORD>(second) * 1000 - elapsed);
      elapsed = static_cast<DWORD>(second) * 1000;
      shown.push_back(ShownSeconds(counter));
    }
    return shown;
  }
};

// A count that added a fixed amount per tick would differ between these rates. In the last row the
// clock starts 12345 below its largest value and wraps to 0 after 12346 ms, in the thirteenth
// second. An unsigned difference of two readings stays right across that point.
TEST_F(TimeCounterRates, EveryRateJitterAndTheWrapShowTheSameTimeAtTheSameElapsedTime) {
  std::vector<long long> expected;
  for (int second = 1; second <= 30; ++second) expected.push_back(second);
  struct Rate {
    const char* what;
    DWORD start, step, jitter;
  };
  const Rate rates[] = {{"30 Hz", 1000, 33, 0},
                        {"60 Hz", 1000, 16, 0},
                        {"144 Hz", 1000, 7, 0},
                        {"60 Hz with jitter", 1000, 16, 9},
                        {"across the wrap", 0xFFFFFFFFu - 12345u, 16, 5}};
  for (const Rate& rate : rates)
    EXPECT_EQ(Run(rate.start, rate.step, rate.jitter), expected) << rate.what;
}

// For a count down the start value is the upper bound, so Stop returns 60000 and not the 55000
// reached.
TEST_F(TimeCounterTest, StopGoesBackToTheStartValueAndStopsTicking) {
  ITimeCounterCtrl* counter = PlacedCounter();
  counter->SetRange(10, 60);
  counter->Start(0);
  Tick(5000);
  EXPECT_EQ(counter->Stop(), 60000u);
  EXPECT_EQ(Object(counter).GetTick(), nullptr);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  Tick(5000);
  EXPECT_EQ(ShownSeconds(counter), 60);
}

// One set carries the limits, the direction and the run flag, and the run must begin after the
// others are applied. Started with the default direction, it would begin at 5 s instead of 40 s.
// The set holds no host objects; those from PlacedCounter remain in use.
TEST_F(TimeCounterTest, TheSetsDirectionAppliesToTheRunItStarts) {
  ITimeCounterCtrl* counter = PlacedCounter();
  IPropertySet* set = NewSet();
  set->SetUInt(PID_TIMER_LIMIT_A, 5);
  set->SetUInt(PID_TIMER_LIMIT_B, 40);
  set->SetInt(PID_TIMER_RUN, 1);
  set->SetInt(PID_TIMER_COUNT_UP, 0);
  counter->ApplyProperties(set);
  EXPECT_EQ(Object(counter).IsCountUp(), 0);
  EXPECT_EQ(Object(counter).GetCurrTime(), 40000u);
  Tick(2000);
  EXPECT_EQ(ShownSeconds(counter), 38);
}

// The limits count only as a pair. Each is given alone as 90 s in a set of its own, and the
// default range of 0 to 30 s must stay.
TEST_F(TimeCounterTest, OneLimitAloneLeavesTheRange) {
  ITimeCounterCtrl* counter = PlacedCounter();
  for (int id : {PID_TIMER_LIMIT_A, PID_TIMER_LIMIT_B}) {
    IPropertySet* set = NewSet();
    set->SetUInt(id, 90);
    counter->ApplyProperties(set);
    EXPECT_EQ(Object(counter).GetMaxTime(), 30000u);
    EXPECT_EQ(Object(counter).GetMinTime(), 0u);
  }
}

// A set without the run flag changes the settings but starts nothing. The flag then starts the
// count with 1 and stops it with 0. The time of 12 s is valid because it lies inside the default
// range.
TEST_F(TimeCounterTest, PropertiesReachTheirOperations) {
  ITimeCounterCtrl* counter = PlacedCounter();
  IPropertySet* set = NewSet();
  set->SetUInt(PID_TIMER_DISPLAY_MODE, 1);
  set->SetUInt(PID_TIMER_BAR_DIRECTION, 3);
  set->SetUInt(PID_TIMER_WARN_SECONDS, 7);
  set->SetUInt(PID_TIMER_TIME, 12);
  counter->ApplyProperties(set);
  EXPECT_EQ(Object(counter).GetDisplayMode(), 1);
  EXPECT_EQ(Object(counter).GetBarDirection(), 3);
  EXPECT_EQ(Object(counter).GetWarnSeconds(), 7);
  EXPECT_EQ(Object(counter).GetCurrTime(), 12000u);
  EXPECT_EQ(Object(counter).GetTick(), nullptr);
  IPropertySet* run = NewSet();
  run->SetInt(PID_TIMER_RUN, 1);
  counter->ApplyProperties(run);
  EXPECT_NE(Object(counter).GetTick(), nullptr);
  IPropertySet* stop = NewSet();
  stop->SetInt(PID_TIMER_RUN, 0);
  counter->ApplyProperties(stop);
  EXPECT_EQ(Object(counter).GetTick(), nullptr);
}

// The pointer from EventSourceOf is compared with the compiler's own conversion of the object, so
// a change in the order of its base classes shows up here.
TEST_F(TimeCounterTest, TheEventSourceLiesOnePointerAfterTheMainInterface) {
  ITimeCounterCtrl* counter = NewCounter();
  EXPECT_EQ(EventSourceOf(counter), static_cast<IEventSource*>(&Object(counter)));
  EXPECT_EQ(counter->GetComponentID(), 838);
}

}  // namespace
}  // namespace zelvo_test

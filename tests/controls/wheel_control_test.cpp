// Component 1127 as a host drives it, on the reference world's timer with the
// tick count steered: where it is at chosen times whatever the tick rate, its
// events, stop requests and restarts, what its picture is told, timings the
// model cannot take, and what it gives back when released.
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "refhost/render_surface.h"
#include "releasing_element_host.h"
#include "wheel_control_fixture.h"

namespace zelvo_test {
namespace {

// Spins wheels on a steered clock and checks angle, events, picture and lifetime at exact
// milliseconds. A test creates a wheel, starts it with StartSpin or a property set, and calls Tick
// to move the time on and let the timer reach the wheel. The default run speeds up for 3 s, turns
// evenly at 720 degrees per second for 6.75 s and slows down for 3 s, so the expected moments are
// 9750 ms for the decelerating event and 12750 ms for the stop. Events are read from the world's
// records, which tests clear before the part they check.
struct Checkpoint {
  DWORD ms;  // since the start
  float angle;
};

// Where the default run is, from the phases' formulas with a1 = a2 = 240.
const Checkpoint kDefaultCheckpoints[] = {
    {1500, 270.0f}, {3000, 1080.0f}, {6000, 3240.0f}, {11000, 6652.5f}, {12750, 180.0f},
};

// One way of spacing the pumps. The steps are reused from the first when they run out, so {17, 17,
// 16} makes 50 ms for three ticks, or 60 ticks a second.
struct Schedule {
  const char* name;
  std::vector<DWORD> steps;  // milliseconds between pumps, repeated
  DWORD start;               // the tick count at the start
};

// gtest finds this overload through the argument's namespace and prints the name in a failure
// instead of the struct's bytes.
void PrintTo(const Schedule& s, std::ostream* os) { *os << s.name; }

// The two late starts make the 32-bit tick count pass its end during the run: 2001 ms after the
// start in the first, while speeding up, and 8001 ms after it in the second, at top speed. Elapsed
// time has to come from an unsigned difference to survive that.
const Schedule kSchedules[] = {
    {"Hz30", {33}, 1000},
    {"Hz60", {17, 17, 16}, 1000},
    {"Hz144", {7}, 1000},
    {"Jitter", {3, 41, 17, 60, 1, 25, 90, 9}, 1000},
    // The tick count wraps to 0 in the accelerating phase.
    {"AcrossTheWrap", {17}, 0xFFFFFFFFu - 2000u},
    {"JitterAcrossTheWrap", {50, 3, 120, 11}, 0xFFFFFFFFu - 8000u},
};

// The fixture already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WheelScheduleTest : public WheelControlTest,
                          public ::testing::WithParamInterface<Schedule> {};

// The pumps run on the schedule, but land on each checkpoint exactly.
TEST_P(WheelScheduleTest, TheWheelIsAtTheSameAngleAtTheSameTimeAndStopsOnceAt180) {
  const Schedule& s = GetParam();
  // SetUp has already started at tick count 1000. The schedule's own start has to be set before
  // the wheel is made and spun.
  ASSERT_NO_FATAL_FAILURE(StartAt(s.start));
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  EXPECT_EQ(wheel->StartSpin(), 1);
  EXPECT_EQ(world->GetTimerSinkCount(), 1);

  DWORD elapsed = 0;
  size_t step = 0;
  for (const Checkpoint& c : kDefaultCheckpoints) {
    while (elapsed < c.ms) {
      DWORD ms = s.steps[step++ % s.steps.size()];
      // Shortens the step that would pass the checkpoint. At 33 ms a step, 45 steps reach 1485 ms,
      // and the next is cut from 33 to 15 to land on 1500.
      if (elapsed + ms > c.ms) ms = c.ms - elapsed;
      Tick(ms);
      elapsed += ms;
      // The slowing down begins at 3000 + 6750 = 9750 ms. The schedules need not land on that
      // moment, so the loop checks just that no event comes earlier.
      if (elapsed < 9750) {
        EXPECT_TRUE(WheelEvents(wheel).empty()) << elapsed << " ms";
      }
    }
    // While running, the angle adds up over the turns: at 11 s it is 1080 + 4860 + 900 - 187.5 =
    // 6652.5. At 12.75 s the sum would be 7020, which is 19 turns and 180 degrees, and the wheel
    // at rest reports 180.
    EXPECT_NEAR(Object(wheel).GetAngle(), c.angle, 0.05f) << c.ms << " ms";
  }
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
  EXPECT_EQ(Object(wheel).GetLastAngle(), 180) << "the picture shows the rest angle";
  EXPECT_EQ(world->GetTimerSinkCount(), 0) << "stopped at rest";
  Tick(100);
  EXPECT_EQ(WheelEvents(wheel).size(), 2u) << "nothing after the rest";
}

INSTANTIATE_TEST_SUITE_P(Schedules, WheelScheduleTest, ::testing::ValuesIn(kSchedules),
                         [](const auto& info) { return std::string(info.param.name); });

// The ticks add up to 9749, 9750, 10750, 11750, 12749 and 12750 ms, so both events are pinned to
// the millisecond. The stop request at 10750 ms repeats the event on the next tick but does not
// move the end of the run.
TEST_F(WheelControlTest, TheFirstTickOfTheSlowingDownSendsDeceleratingAndTheRestStopped) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  wheel->StartSpin();
  Tick(9749);
  EXPECT_TRUE(WheelEvents(wheel).empty()) << "still at top speed";
  Tick(1);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING}));
  Tick(1000);
  EXPECT_EQ(WheelEvents(wheel).size(), 1u) << "once a run";
  // A stop request while slowing down only has the event sent again.
  wheel->RequestStop();
  Tick(1000);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_DECELERATING}));
  Tick(999);
  EXPECT_EQ(WheelEvents(wheel).size(), 2u) << "12.749 s: not yet at rest";
  Tick(1);
  EXPECT_EQ(WheelEvents(wheel),
            (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
}

// A single tick 60 s after the start skips the whole slowing down. The wheel must still report
// both changes, and the receiver must hear of the slowing down before the stop.
TEST_F(WheelControlTest, ALateFirstTickAfterTheRunSendsBothEventsInOrder) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  wheel->StartSpin();
  Tick(60000);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
  EXPECT_EQ(Object(wheel).GetAngle(), 180.0f);
  // A host that ticks the sink once more after the stop hears nothing again.
  ITimerSink* sink = &Object(wheel);
  EXPECT_EQ(sink->OnTimer(), 1);
  EXPECT_EQ(WheelEvents(wheel).size(), 2u);
}

// No start has put the sink on the timer, so the test calls it by hand. The clock is moved first,
// so that a wheel mistaking the idle time for a run would send its events here. A last angle of -1
// means that the picture has not been turned yet.
TEST_F(WheelControlTest, ATickBeforeAnyStartDoesNothing) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  m_clock->Advance(60000);
  ITimerSink* sink = &Object(wheel);
  EXPECT_EQ(sink->OnTimer(), 1);
  EXPECT_TRUE(WheelEvents(wheel).empty());
  EXPECT_EQ(Object(wheel).GetLastAngle(), -1);
}

// Both kinds of picture: a turned one moves the last angle, one of frames the
// current frame. Every tick sends one line, with the tick's own figures.
TEST_F(WheelControlTest, EveryTickSendsTheLineOfItsTimeAngleSpeedAndFrame) {
  for (int frames : {1, 12}) {
    SCOPED_TRACE(std::to_string(frames) + " frames");
    IWheelControl* wheel = PlacedWheel(frames);
    ASSERT_NE(wheel, nullptr);
    world->ClearRecords();
    wheel->StartSpin();
    DWORD elapsed = 0;
    int step = 0;
    const DWORD steps[] = {3, 41, 17, 60, 1, 25, 90, 9, 1250};
    while (world->GetTimerSinkCount() > 0 && elapsed < 20000) {
      m_capture.Clear();
      const DWORD ms = steps[step++ % std::size(steps)];
      Tick(ms);
      elapsed += ms;
      const CWheelControl& object = Object(wheel);
      char expected[260];
      std::snprintf(expected, sizeof expected,
                    "\ngt = %d; t = %f; m_fCurrS = %f; m_fCurrV = %f; m_nCurrFrame = %d; "
                    "m_nLastAngle = %d",
                    static_cast<int>(elapsed),
                    static_cast<double>(object.Motion().At(elapsed).fTime),
                    static_cast<double>(object.GetAngle()), static_cast<double>(object.GetSpeed()),
                    object.GetCurrentFrame(), object.GetLastAngle());
      ASSERT_EQ(m_capture.Messages(), std::vector<std::string>{expected}) << elapsed << " ms";
    }
    EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}))
        << "the run reached its rest";
    ReleaseWheel(wheel);
  }
}

// One second into the uniform phase the request leaves a quarter second of it:
// the run ends at 7.25 s instead of 12.75 s, at the same angle.
TEST_F(WheelControlTest, AStopRequestEndsTheRunWithinATurnAtTheRestAngle) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  wheel->StartSpin();
  Tick(3500);
  IPropertySet* stop = NewSet();
  stop->SetInt(PID_WHEEL_SPIN, 0);
  wheel->ApplyProperties(stop);
  EXPECT_EQ(Object(wheel).IsStopRequested(), 1);
  // ApplyProperties just notes the request. The uniform time stays at 6.75 s until the next tick
  // shortens it.
  EXPECT_FLOAT_EQ(Object(wheel).Motion().GetAvTime(), 6.75f) << "the tick acts on it";
  world->ClearRecords();
  Tick(500);
  // At 4.0 s, 1 s of the uniform phase has passed, so 1.25 s ends it at 4.25 s and 1980 degrees.
  // Slowing down adds 1080, giving 3060, or 8 turns and 180 degrees. The 5.5 s cut out are worth
  // 3960 degrees, eleven whole turns, which is why the rest angle stays the same.
  EXPECT_FLOAT_EQ(Object(wheel).Motion().GetAvTime(), 1.25f);
  Tick(249);
  EXPECT_TRUE(WheelEvents(wheel).empty());
  Tick(1);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING}));
  Tick(2999);
  EXPECT_NEAR(Object(wheel).GetAngle(), 8 * 360 + 180, 0.1f);
  Tick(1);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
  EXPECT_EQ(Object(wheel).GetLastAngle(), 180);
}

TEST_F(WheelControlTest, ARestartRightAfterARunMakesOneMoreTurn) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  wheel->StartSpin();
  Tick(12750);
  ASSERT_EQ(world->GetTimerSinkCount(), 0);
  world->ClearRecords();
  EXPECT_EQ(wheel->StartSpin(), 1);
  // Half a second more than the 6.75 s of the first run, and 0.5 x 720 is the one extra turn. The
  // run then lasts 3 + 7.25 + 3 = 13.25 s and covers 7380 degrees, 20 turns and 180.
  EXPECT_FLOAT_EQ(Object(wheel).Motion().GetAvTime(), 7.25f);
  Tick(13249);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING}));
  EXPECT_NEAR(Object(wheel).GetAngle(), 20 * 360 + 180, 0.1f);
  Tick(1);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
}

// The service is kept from start to start, but a window the host handed in
// since brings its own: the old window may go, and its service with it.
TEST_F(WheelControlTest, AStartAfterTheHostHandsInAnotherWindowRunsOnThatWindowsTimer) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_EQ(wheel->StartSpin(), 1);
  ASSERT_EQ(world->GetTimerSinkCount(), 1);
  auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_session.Module(), "RefHostCreateWorld");
  IRefHostWorld* other = createWorld(50, 50);
  ASSERT_NE(other, nullptr);
  IPropertySet* set = NewSet();
  set->SetUInt(PID_HOST_WINDOW,
               static_cast<unsigned>(reinterpret_cast<uintptr_t>(other->GetHostWindow())));
  wheel->ApplyProperties(set);
  EXPECT_EQ(wheel->StartSpin(), 1);
  EXPECT_EQ(world->GetTimerSinkCount(), 0) << "the old window's timer still ticks the wheel";
  EXPECT_EQ(other->GetTimerSinkCount(), 1);
  ReleaseWheel(wheel);
  EXPECT_EQ(other->GetTimerSinkCount(), 0);
  other->Destroy();
}

// The first run is at 11 s, already slowing down, when the second start comes. The wheel must be
// on the timer once, not twice, and 1.5 s later be where a fresh run is: 0.5 x 240 x 1.5 x 1.5 =
// 270 degrees. The records are cleared before the restart because the first run has sent its
// decelerating event.
TEST_F(WheelControlTest, ARestartWhileRunningStartsOverFromZero) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  wheel->StartSpin();
  Tick(11000);
  world->ClearRecords();
  wheel->StartSpin();
  EXPECT_EQ(world->GetTimerSinkCount(), 1);
  Tick(1500);
  EXPECT_NEAR(Object(wheel).GetAngle(), 270.0f, 0.05f);
  EXPECT_TRUE(WheelEvents(wheel).empty()) << "a new run, at its start";
}

// With add = sub = 1 s, no nominal uniform time, 360 degrees per second and
// a rest angle of 90: two turns, a uniform phase of 1.25 s, 3.25 s in all.
TEST_F(WheelControlTest, TimingsInTheSetThatStartsARunAreTheRunsTimings) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  IPropertySet* set = NewSet();
  set->SetFloat(PID_WHEEL_ADD_TIME, 1.0f);
  set->SetFloat(PID_WHEEL_SUB_TIME, 1.0f);
  set->SetFloat(PID_WHEEL_AV_TIME, 0.0f);
  set->SetFloat(PID_WHEEL_MAX_SPEED, 360.0f);
  set->SetFloat(PID_WHEEL_STOP_ANGLE, 90.0f);
  // The start travels in the same set as the timings, so the wheel has to take over the timings
  // before it acts on the start.
  set->SetInt(PID_WHEEL_SPIN, 1);
  wheel->ApplyProperties(set);
  EXPECT_EQ(world->GetTimerSinkCount(), 1);
  // Speeding up covers 180 degrees, 1.25 s at 360 degrees per second 450, and slowing down 180.
  // The sum of 810 is two turns and the rest angle of 90.
  EXPECT_FLOAT_EQ(Object(wheel).Motion().GetAvTime(), 1.25f);
  Tick(3249);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING}));
  Tick(1);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
  EXPECT_EQ(Object(wheel).GetLastAngle(), 90);
}

// A spin value of 0 must not make the wheel pass over the rest of the set. Both timings are in
// place at once, while the request waits for a tick, so the sink stays on the timer.
TEST_F(WheelControlTest, SpinZeroWithNewTimingsAppliesThemAndThenRequestsTheStop) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  wheel->StartSpin();
  Tick(100);
  ASSERT_EQ(Object(wheel).IsStopRequested(), 0);
  IPropertySet* set = NewSet();
  set->SetFloat(PID_WHEEL_MAX_SPEED, 360.0f);
  set->SetFloat(PID_WHEEL_STOP_ANGLE, 45.0f);
  set->SetInt(PID_WHEEL_SPIN, 0);
  wheel->ApplyProperties(set);
  EXPECT_FLOAT_EQ(Object(wheel).Motion().GetMaxSpeed(), 360.0f);
  EXPECT_FLOAT_EQ(Object(wheel).Motion().GetStopAngle(), 45.0f);
  EXPECT_EQ(Object(wheel).IsStopRequested(), 1);
  EXPECT_EQ(world->GetTimerSinkCount(), 1) << "the run goes on";
}

// One timing handed over in the set that starts a run. The id chooses the property, so a case
// changes one value and leaves the other timings at their defaults.
struct BadTiming {
  const char* name;
  int id;
  float value;
  bool refused;  // a line says so and the default stays
};

// A speed that is zero, negative or not a number and an infinite time are refused. Zero or
// negative times and a negative rest angle are accepted without such a line, so those runs must
// cope with them.
const BadTiming kBadTimings[] = {
    {"SpeedZero", PID_WHEEL_MAX_SPEED, 0.0f, true},
    {"SpeedNegative", PID_WHEEL_MAX_SPEED, -720.0f, true},
    {"SpeedNaN", PID_WHEEL_MAX_SPEED, std::numeric_limits<float>::quiet_NaN(), true},
    {"AddZero", PID_WHEEL_ADD_TIME, 0.0f, false},
    {"AddNegative", PID_WHEEL_ADD_TIME, -1.0f, false},
    {"SubZero", PID_WHEEL_SUB_TIME, 0.0f, false},
    {"SubInfinite", PID_WHEEL_SUB_TIME, std::numeric_limits<float>::infinity(), true},
    {"AvNegative", PID_WHEEL_AV_TIME, -6.0f, false},
    {"AngleNegative", PID_WHEEL_STOP_ANGLE, -90.0f, false},
};

void PrintTo(const BadTiming& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the fixture, so that each bad timing runs on a fresh world and wheel.
class WheelBadTimingTest : public WheelControlTest,
                           public ::testing::WithParamInterface<BadTiming> {};

// Every run, whatever it was given, shows angles of 0 to 359 and ends within
// the longest run the defaults allow.
TEST_P(WheelBadTimingTest, ARunWithATimingOutsideTheModelStillEndsAtItsRestAngle) {
  const BadTiming& c = GetParam();
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  m_capture.Clear();
  IPropertySet* set = NewSet();
  set->SetFloat(c.id, c.value);
  set->SetInt(PID_WHEEL_SPIN, 1);
  wheel->ApplyProperties(set);
  // Compares both ways: a refused value must leave a line in the log, and an accepted one must
  // not.
  EXPECT_EQ(m_capture.Text().find("refused") != std::string::npos, c.refused) << m_capture.Text();
  if (c.refused) {
    // The refused cases touch the speed or the slowing time, so checking both defaults, 720 and 3,
    // covers whichever was given.
    EXPECT_FLOAT_EQ(Object(wheel).Motion().GetMaxSpeed(), 720.0f) << "the default stays";
    EXPECT_FLOAT_EQ(Object(wheel).Motion().GetSubTime(), 3.0f) << "the default stays";
  }
  int ticks = 0;
  // 400 ticks of 50 ms allow 20 s, well over the default run's 12.75 s. The limit keeps a wheel
  // that never stops from hanging the test.
  while (world->GetTimerSinkCount() > 0 && ticks < 400) {
    Tick(50);
    ++ticks;
    const int shown = Object(wheel).GetLastAngle();
    // -1 is allowed because the picture may not have been turned yet.
    ASSERT_TRUE(shown >= -1 && shown < 360) << shown;
  }
  EXPECT_LT(ticks, 400) << "never at rest";
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
  // The rest angle is read back from the motion rather than taken from the case, since the model
  // may hold another value than the -90 it was given.
  const float rest = Object(wheel).Motion().GetStopAngle();
  EXPECT_EQ(Object(wheel).GetAngle(), rest);
  EXPECT_EQ(Object(wheel).GetLastAngle(), static_cast<int>(rest));
}

INSTANTIATE_TEST_SUITE_P(Timings, WheelBadTimingTest, ::testing::ValuesIn(kBadTimings),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds nothing to the fixture; it gives the tests of the picture a suite name of their own.
class WheelPictureTest : public WheelControlTest {};

// Fast, the single frame turns in 5-degree steps; slow, to the degree. At
// 3.01 s the wheel is at 1087.2 degrees (7 into the turn) at top speed; at
// 0.25 s at 7.5 degrees and 60 degrees per second.
TEST_F(WheelPictureTest, TheSingleFrameIsTurnedIn5DegreeStepsWhileFast) {
  // The odd width makes the rounding of the centre visible: half of 41 is 20.5 and becomes 21,
  // while half of 30 is exactly 15.
  IWheelControl* wheel = PlacedWheel(1, 41, 30);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(Object(wheel).GetFrameCount(), 1);
  EXPECT_EQ(Object(wheel).GetCenterX(), 21) << "half the width, rounded up";
  EXPECT_EQ(Object(wheel).GetCenterY(), 15);
  EXPECT_EQ(Object(wheel).GetLastAngle(), -1);
  wheel->StartSpin();
  Tick(250);
  EXPECT_EQ(Object(wheel).GetLastAngle(), 7);
  Tick(2760);
  // 250 + 2760 = 3010 ms. Three turns taken off 1087.2 leave 7.2 degrees, which the 5-degree steps
  // bring down to 5.
  EXPECT_EQ(Object(wheel).GetLastAngle(), 5);
}

TEST_F(WheelPictureTest, ARotationRepaintsTheWheelOnlyWhenTheShownAngleChanges) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  Show(wheel);
  wheel->StartSpin();
  Tick(250);
  // Counted after the first tick, because that one already changes the shown angle from -1 to 7
  // and so repaints. From here the count must stay still as long as the whole degree does.
  const int flushes = world->GetFlushCount();
  Tick(1);  // 7.53 degrees: still 7
  EXPECT_EQ(world->GetFlushCount(), flushes);
  Tick(30);  // 9.3 degrees
  EXPECT_EQ(Object(wheel).GetLastAngle(), 9);
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
}

// Twelve frames of 30 degrees: the rest angle 180 shows frame 6, which the
// picture then draws.
TEST_F(WheelPictureTest, TwelveFramesShowTheFrameOfTheAngle) {
  IWheelControl* wheel = PlacedWheel(12);
  ASSERT_NE(wheel, nullptr);
  ASSERT_EQ(Object(wheel).GetFrameCount(), 12);
  Show(wheel);
  wheel->StartSpin();
  Tick(1500);  // 270 degrees
  // 270 degrees divided by 30 for each frame gives frame 9.
  EXPECT_EQ(Object(wheel).GetCurrentFrame(), 9);
  EXPECT_EQ(Object(wheel).GetLastAngle(), -1) << "no rotation with frames";
  Tick(11250);
  EXPECT_EQ(Object(wheel).GetCurrentFrame(), 6);

  SurfacePtr surface = NewSurface(100, 100);
  ASSERT_NE(surface, nullptr);
  wheel->Draw(surface.get(), 0, 0);
  // Set by the first image operation found. Without it a wheel that drew no image would pass,
  // since the checks in the loop would never run.
  bool drawn = false;
  for (int i = 0; i < surface->GetOpCount(); ++i) {
    RefHostDrawOp op{};
    surface->GetOp(i, &op);
    if (op.kind != REFHOST_OP_IMAGE) continue;
    drawn = true;
    EXPECT_EQ(op.frame, 6);
    // The control is drawn at (0, 0), so the expected place is the middle of the 40 x 30 picture.
    EXPECT_EQ(op.x, 20) << "about the centre";
    EXPECT_EQ(op.y, 15);
  }
  EXPECT_TRUE(drawn);
}

// Red on the left half, blue on the right.
unsigned HalvesPixel(int, int x, int) { return x < 20 ? 0xFF0000FFu : 0xFFFF0000u; }

// The world paints the picture where the control is; at rest at 180 degrees it
// is upside down, so the halves have changed sides.
TEST_F(WheelPictureTest, AtRestThePaintedPictureIsTurnedToTheRestAngle) {
  IWheelControl* wheel = NewWheel();
  ASSERT_NE(wheel, nullptr);
  IPropertySet* set = NewSet();
  // The host objects, the place and the picture all go in by ApplyProperties, because Create is
  // given no set of its own.
  world->PutHostObjects(set, 0);
  set->SetInt(PID_LEFT, 10);
  set->SetInt(PID_TOP, 10);
  set->SetInt(PID_WIDTH, 40);
  set->SetInt(PID_HEIGHT, 30);
  set->SetString(PID_WHEEL_IMAGE,
                 WriteStripPng(m_folder, "halves.png", 1, 40, 30, &HalvesPixel).c_str());
  wheel->ApplyProperties(set);
  ASSERT_EQ(wheel->Create(0, nullptr), 1);
  Show(wheel);
  SurfacePtr surface = NewSurface(200, 200);
  ASSERT_NE(surface, nullptr);
  world->InvalidateWindow(nullptr);
  ASSERT_GT(world->Paint(surface.get()), 0);
  // The wheel covers x from 10 to 49, so window x = 15 is column 5 of the picture, in the red
  // half, and x = 45 is column 35, in the blue half. y = 25 is its middle row.
  EXPECT_EQ(surface->GetPixel(15, 25), 0xFF0000FFu) << "upright before the start";
  EXPECT_EQ(surface->GetPixel(45, 25), 0xFFFF0000u);

  wheel->StartSpin();
  Tick(12750);
  ASSERT_EQ(Object(wheel).GetLastAngle(), 180);
  // The window is not invalidated by hand this time, so a count above 0 shows that the wheel asked
  // for the repaint itself.
  ASSERT_GT(world->Paint(surface.get()), 0) << "the turn repainted the wheel";
  EXPECT_EQ(surface->GetPixel(15, 25), 0xFFFF0000u);
  EXPECT_EQ(surface->GetPixel(45, 25), 0xFF0000FFu);
}

TEST_F(WheelPictureTest, AtRestTwelveFramesPaintTheFrameOfTheRestAngle) {
  IWheelControl* wheel = PlacedWheel(12);
  ASSERT_NE(wheel, nullptr);
  Show(wheel);
  wheel->StartSpin();
  Tick(12750);
  SurfacePtr surface = NewSurface(200, 200);
  ASSERT_NE(surface, nullptr);
  world->InvalidateWindow(nullptr);
  ASSERT_GT(world->Paint(surface.get()), 0);
  // The first and last pixel of the wheel, from 10 to 10 + 40 - 1 = 49 across and 10 + 30 - 1 = 39
  // down, so the frame must fill the whole control.
  EXPECT_EQ(surface->GetPixel(10, 10), SolidFrameColour(6));
  EXPECT_EQ(surface->GetPixel(49, 39), SolidFrameColour(6));
}

// The motion runs on time alone, so both events come at their usual moments. The last angle stays
// at -1 because there is no picture to turn.
TEST_F(WheelPictureTest, WithoutAPictureTheRunStillSendsItsEvents) {
  IWheelControl* wheel = PlacedWheel(0);
  ASSERT_NE(wheel, nullptr);
  world->ClearRecords();
  wheel->StartSpin();
  Tick(12750);
  EXPECT_EQ(WheelEvents(wheel), (std::vector<int>{EVT_WHEEL_DECELERATING, EVT_WHEEL_STOPPED}));
  EXPECT_EQ(Object(wheel).GetLastAngle(), -1);
}

// Separates the tests of creation, messages, layout and release from those of the motion.
class WheelLifeTest : public WheelControlTest {};

// The wheel is given no property set and is never created. StartSpin has to answer 0 instead of
// putting a sink on a timer.
TEST_F(WheelLifeTest, WithoutAHostWindowStartSpinAnswers0AndNothingTicks) {
  IWheelControl* wheel = NewWheel();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->StartSpin(), 0);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
}

// The flag starts at 0 and message 2 must leave it there, which shows that message 1 is what sets
// it. The local value starts at -1, so a read that wrote nothing would not pass for 0.
TEST_F(WheelLifeTest, Message1SetsTheElementsTreeFlagAAndEveryMessageIsHandled) {
  IWheelControl* wheel = NewWheel();
  ASSERT_NE(wheel, nullptr);
  IPropertySet* set = NewSet();
  world->PutHostObjects(set, 0);
  set->SetInt(PID_TREE_FLAG_A, 0);
  wheel->ApplyProperties(set);
  ASSERT_EQ(wheel->Create(0, nullptr), 1);
  const int h = wheel->GetHandle();
  IPropertySet* message = NewSet();
  message->SetInt(PID_MESSAGE_CODE, 2);
  EXPECT_EQ(Object(wheel).Control().HandleMessage(message), 1);
  int flag = -1;
  ASSERT_EQ(world->GetElementValue(h, 2, &flag), 1);
  EXPECT_EQ(flag, 0);
  message->SetInt(PID_MESSAGE_CODE, 1);
  EXPECT_EQ(Object(wheel).Control().HandleMessage(message), 1);
  ASSERT_EQ(world->GetElementValue(h, 2, &flag), 1);
  EXPECT_EQ(flag, 1);
}

// A host may keep the object's address as either of the first two interfaces, so both must equal
// its start. The timer sink is a second base and lies further in, so its pointer has to come from
// a real conversion, not from a reinterpreted address.
TEST_F(WheelLifeTest, TheObjectBeginsWithItsInterfaceAndIComponent) {
  IWheelControl* wheel = NewWheel();
  ASSERT_NE(wheel, nullptr);
  CWheelControl& object = Object(wheel);
  const void* start = &object;
  EXPECT_EQ(static_cast<const void*>(static_cast<IWheelControl*>(&object)), start);
  EXPECT_EQ(static_cast<const void*>(ComponentFromInterface(wheel)), start);
  EXPECT_EQ(wheel->GetComponentID(), 1127);
  ITimerSink* sink = &object;
  EXPECT_NE(static_cast<const void*>(sink), start) << "the sink is the second interface";
  EXPECT_EQ(sink->IsTimerSinkAlive(), 1);
}

// Released mid-run, the wheel takes its sink off the timer, so the next pump
// calls nothing that is gone.
TEST_F(WheelLifeTest, AReleaseMidRunStopsTheTimer) {
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  wheel->StartSpin();
  Tick(5000);
  ASSERT_EQ(world->GetTimerSinkCount(), 1);
  world->ClearRecords();
  ReleaseWheel(wheel);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  // This would carry the run from 5 s to 15 s, past both the slowing down and the stop, so a wheel
  // still on the timer would leave records.
  Tick(10000);
  EXPECT_EQ(world->GetRecordCount(), 0) << "no event from a released wheel";
}

// Names the event on which the receiver lets go of the wheel and the millisecond at which the
// default run sends it.
struct ReleaseCase {
  const char* name;
  int code;          // the event whose receiver releases the wheel
  DWORD releasedAt;  // the tick that sends it
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

const ReleaseCase kReleaseCases[] = {
    {"Decelerating", EVT_WHEEL_DECELERATING, 9750},
    {"Stopped", EVT_WHEEL_STOPPED, 12750},
};

// Runs the same release once for an event sent in the middle of a run and once for the one that
// ends it.
class WheelReleaseInEventTest : public WheelControlTest,
                                public ::testing::WithParamInterface<ReleaseCase> {};

// The receiver of an event releases the wheel from inside the tick: the tick
// goes no further, the wheel goes once it returns, and its sink is off the
// timer.
TEST_P(WheelReleaseInEventTest, AWheelReleasedByAnEventsReceiverGoesOnceTheTickIsDone) {
  const ReleaseCase& c = GetParam();
  // Counted before the wheel and the placing set exist, as the base for the count at the end.
  const int live = m_client->LiveCount(-1);
  CReleasingElementHost host(world->GetElementHost());
  IWheelControl* wheel = NewWheel();
  ASSERT_NE(wheel, nullptr);
  // The event's receiver will release this wheel, so the fixture must not release it a second time
  // at the end.
  Forget(wheel);
  IPropertySet* set = NewSet();
  world->PutHostObjects(set, 0);
  // Follows PutHostObjects, so the releasing host is the one that stands if both write this
  // property.
  set->SetUInt(PID_ELEMENT_HOST, static_cast<unsigned>(reinterpret_cast<uintptr_t>(&host)));
  set->SetString(PID_WHEEL_IMAGE, Picture(1, 40, 30).c_str());
  wheel->ApplyProperties(set);
  ASSERT_EQ(wheel->Create(0, nullptr), 1);
  host.Arm(c.code, ComponentFromInterface(wheel));
  // Kept now, because the wheel can no longer be asked for its handle after the releasing tick.
  const int h = wheel->GetHandle();
  world->ClearRecords();
  wheel->StartSpin();
  // Stops 1 ms short of the event, so that the release must fall in the very next tick.
  Tick(c.releasedAt - 1);
  ASSERT_EQ(host.Released(), 0);
  Tick(1);
  EXPECT_EQ(host.Released(), 1);
  EXPECT_EQ(world->GetTimerSinkCount(), 0);
  // Must be fatal, because back() on an empty vector in the next check is undefined.
  ASSERT_FALSE(WheelEventsOf(h).empty());
  EXPECT_EQ(WheelEventsOf(h).back(), c.code) << "nothing after the releasing event";
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 0) << "the wheel went";
  EXPECT_EQ(m_client->LiveCount(-1), live + 1) << "only the placing set";
  // The wheel is gone by now; a sink left on the timer would be called here.
  Tick(1000);
}

INSTANTIATE_TEST_SUITE_P(Events, WheelReleaseInEventTest, ::testing::ValuesIn(kReleaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelLifeTest, ReleasingGivesBackEveryHostComponentAndLeavesTheContainerEmpty) {
  // Both counts are taken before the wheel and its placing set are made. The set outlives the
  // wheel, which is why the totals at the end are one higher.
  const int live = m_client->LiveCount(-1);
  const int sets = m_client->LiveCount(ID_PROPERTY_SET);
  IWheelControl* wheel = PlacedWheel(1);
  ASSERT_NE(wheel, nullptr);
  const int ids[] = {ID_CONTROL_COMPANION, ID_LAYER, ID_CONTROL_ATTACHMENT, ID_IMAGE};
  for (int id : ids) EXPECT_EQ(m_client->LiveCount(id), 1) << "host component " << id;
  Show(wheel);
  ASSERT_EQ(world->GetContainerCount(), 2) << "the layer and the picture";
  // Released while it is turning, so the timer, the layer and the picture are all in use when the
  // wheel has to give them back.
  wheel->StartSpin();
  Tick(1000);
  ReleaseWheel(wheel);
  EXPECT_EQ(world->GetContainerCount(), 0);
  for (int id : ids) EXPECT_EQ(m_client->LiveCount(id), 0) << "host component " << id;
  EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), sets + 1) << "only the placing set";
  EXPECT_EQ(m_client->LiveCount(-1), live + 1);
  // The world paints what is left without reaching the freed picture.
  SurfacePtr surface = NewSurface(200, 200);
  world->InvalidateWindow(nullptr);
  world->Paint(surface.get());
}

}  // namespace
}  // namespace zelvo_test

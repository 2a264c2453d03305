// The wheel's motion on its own: a run with the default timings, where it is
// at chosen milliseconds, the same rest at any tick rate, a second run, a stop
// request, the displayed angle and frame, and timings outside the model.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "controls/wheel_motion.h"

namespace zelvo_test {
namespace {

// Checks the wheel's motion model purely by arithmetic: a CWheelMotion is prepared once, then
// asked through At for phase, angle and speed at chosen milliseconds, with no clock or drawing
// involved. Expected numbers follow from the default timings, 3 s up to 720 degrees per second, a
// uniform phase, and 3 s down to rest at 180 degrees. Prepare settles the uniform time, so it runs
// before At, and ShortenForStop then cuts that time on the same object. Table-driven suites cover
// positions, tick rates and unusual timings, while the remaining tests each work through one
// scenario.
const char* PhaseName(EWheelPhase phase) {
  switch (phase) {
    case EWheelPhase::Accelerating:
      return "accelerating";
    case EWheelPhase::Uniform:
      return "uniform";
    case EWheelPhase::Decelerating:
      return "decelerating";
    case EWheelPhase::AtRest:
      return "at rest";
  }
  return "?";
}

// Returned by value, so each test changes its own object. Prepare has already run once here, and
// calling it again is not neutral: it lengthens the uniform phase.
CWheelMotion Prepared() {
  CWheelMotion motion;
  motion.Prepare();
  return motion;
}

TEST(WheelMotion, TheDefaultRunTakesNineteenTurnsPlusTheRestAngleIn12_75Seconds) {
  const CWheelMotion motion = Prepared();
  // With 3 s ramps, 720 / 3 gives 240 and 720 * 3 / 2 gives 1080 degrees for each. One turn at
  // full speed takes 360 / 720 = 0.5 s, and the run lasts 3 + 6.75 + 3 = 12.75 s.
  EXPECT_FLOAT_EQ(motion.GetAddAccel(), 240.0f);
  EXPECT_FLOAT_EQ(motion.GetSubAccel(), 240.0f);
  EXPECT_FLOAT_EQ(motion.GetAddDist(), 1080.0f);
  EXPECT_FLOAT_EQ(motion.GetSubDist(), 1080.0f);
  EXPECT_FLOAT_EQ(motion.GetAvTime(), 6.75f) << "(19 * 360 + 180 - 2160) / 720";
  EXPECT_FLOAT_EQ(motion.GetRoundTime(), 0.5f);
  EXPECT_FLOAT_EQ(motion.GetRunTime(), 12.75f);
}

struct PositionCase {
  DWORD ms;
  EWheelPhase phase;
  float angle;
  float speed;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter; without it a failure would show the struct's raw bytes.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.ms << " ms"; }

// Expected values from the phases' own formulas with a1 = a2 = 240.
const PositionCase kDefaultRun[] = {
    {0, EWheelPhase::Accelerating, 0.0f, 0.0f},
    {1500, EWheelPhase::Accelerating, 270.0f, 360.0f},
    {3000, EWheelPhase::Uniform, 1080.0f, 720.0f},
    {6000, EWheelPhase::Uniform, 3240.0f, 720.0f},
    {9750, EWheelPhase::Decelerating, 5940.0f, 720.0f},
    {11000, EWheelPhase::Decelerating, 6652.5f, 420.0f},
    {12749, EWheelPhase::Decelerating, 7020.0f, 0.24f},
    {12750, EWheelPhase::AtRest, 180.0f, 0.0f},
    {20000, EWheelPhase::AtRest, 180.0f, 0.0f},
    {0xFFFFFFFFu, EWheelPhase::AtRest, 180.0f, 0.0f},
};

class WheelPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(WheelPositionTest, TheDefaultRunIsWhereItsPhaseSays) {
  const PositionCase& c = GetParam();
  const SWheelPosition at = Prepared().At(c.ms);
  // Comparing names rather than enumerators makes a failure print the phases in words.
  EXPECT_STREQ(PhaseName(at.phase), PhaseName(c.phase));
  // At 720 degrees per second the wheel covers 0.72 degrees in a millisecond, so a tolerance of
  // 0.02 still catches a uniform phase that is one millisecond off.
  EXPECT_NEAR(at.fAngle, c.angle, 0.02f);
  if (c.phase != EWheelPhase::AtRest) {
    EXPECT_NEAR(at.fSpeed, c.speed, 0.02f);
  }
  EXPECT_LE(at.fSpeed, 720.0f);
}

INSTANTIATE_TEST_SUITE_P(DefaultRun, WheelPositionTest, ::testing::ValuesIn(kDefaultRun));

struct TickRate {
  const char* name;
  // Milliseconds between ticks, cycled until the run ends. For example 17, 17, 16 adds up to 50 ms
  // for three ticks, which is 60 a second without fractions.
  std::vector<DWORD> steps;  // repeated
};

void PrintTo(const TickRate& c, std::ostream* os) { *os << c.name; }

const TickRate kTickRates[] = {
    {"Hz30", {33}},  {"Hz60", {17, 17, 16}},
    {"Hz144", {7}},  {"Jitter", {3, 41, 17, 60, 1, 25, 90, 9}},
    {"Late", {700}},
};

class WheelTickRateTest : public ::testing::TestWithParam<TickRate> {};

// Whatever the ticks, the phases follow one another, the angle never runs
// back, and the first tick at 12.75 s or later finds the wheel at 180.
TEST_P(WheelTickRateTest, TheDefaultRunRestsAt180OnTheFirstTickFrom12_75Seconds) {
  const CWheelMotion motion = Prepared();
  DWORD ms = 0;
  float last = 0.0f;
  EWheelPhase phase = EWheelPhase::Accelerating;
  for (size_t i = 0; ms < 20000; ++i) {
    ms += GetParam().steps[i % GetParam().steps.size()];
    const SWheelPosition at = motion.At(ms);
    // Relies on the enumerators being declared in the order the phases run. The assertion stops
    // the loop at the first step back instead of failing again on later ticks.
    ASSERT_GE(static_cast<int>(at.phase), static_cast<int>(phase)) << ms << " ms";
    phase = at.phase;
    // Rest has to be handled before the angle comparison below: the running angle climbs to about
    // 7020, then drops to 180 once the wheel rests, which would look like running back.
    if (phase == EWheelPhase::AtRest) {
      EXPECT_GE(ms, 12750u);
      // 700 is the longest step in the table, so no rate can overshoot the end by that much. The
      // "Late" rate reaches 12600 ms, still moving, and rests at 13300 ms.
      EXPECT_LT(ms, 12750u + 700u) << "the first tick from the end";
      EXPECT_EQ(at.fAngle, 180.0f);
      EXPECT_EQ(WheelDisplayAngle(at.fAngle, at.fSpeed), 180);
      return;
    }
    ASSERT_GE(at.fAngle, last) << ms << " ms";
    last = at.fAngle;
  }
  ADD_FAILURE() << "never at rest";
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rates, WheelTickRateTest, ::testing::ValuesIn(kTickRates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelMotion, ASecondRunWithoutNewTimingsMakesOneMoreTurn) {
  CWheelMotion motion = Prepared();
  motion.Prepare();
  // The first Prepare left 6.75 s, and the second starts from that value: one more turn at 720
  // degrees per second adds 0.5 s. The run then ends at 3 + 7.25 + 3 = 13.25 s.
  EXPECT_FLOAT_EQ(motion.GetAvTime(), 7.25f);
  EXPECT_EQ(motion.At(13249).phase, EWheelPhase::Decelerating);
  const SWheelPosition at = motion.At(13250);
  EXPECT_EQ(at.phase, EWheelPhase::AtRest);
  EXPECT_EQ(at.fAngle, 180.0f);
  // Just before the rest the wheel has covered 20 turns and the rest angle.
  EXPECT_NEAR(motion.At(13249).fAngle, 20 * 360 + 180, 0.1f);
}

// One second into the uniform phase, 11 slices of 0.5 s leave 0.25 s of it.
TEST(WheelMotion, AStopRequestShortensTheUniformPhaseByWholeTurnsAndKeepsTheRestAngle) {
  CWheelMotion motion = Prepared();
  const SWheelPosition at = motion.At(4000);
  ASSERT_EQ(at.phase, EWheelPhase::Uniform);
  // The argument is seconds already spent in the uniform phase, not in the run: 4.0 - 3.0 = 1.0.
  // Of the 5.75 s left, 5.5 s go, so 1.0 + 0.25 = 1.25 s remain.
  motion.ShortenForStop(at.fTime - motion.GetAddTime());
  EXPECT_FLOAT_EQ(motion.GetAvTime(), 1.25f);
  // The uniform phase now ends at 3 + 1.25 = 4.25 s, and the boundary millisecond already belongs
  // to the next phase. The distance becomes 1080 + 900 + 1080 = 3060 degrees, which still ends on
  // 180.
  EXPECT_EQ(motion.At(4249).phase, EWheelPhase::Uniform);
  EXPECT_EQ(motion.At(4250).phase, EWheelPhase::Decelerating);
  EXPECT_NEAR(motion.At(7249).fAngle, 8 * 360 + 180, 0.1f) << "eight whole turns and 180";
  EXPECT_EQ(motion.At(7250).phase, EWheelPhase::AtRest);
  EXPECT_EQ(motion.At(7250).fAngle, 180.0f);

  // Less than a turn time left: nothing more to take.
  motion.ShortenForStop(motion.At(4100).fTime - motion.GetAddTime());
  EXPECT_FLOAT_EQ(motion.GetAvTime(), 1.25f);
}

TEST(WheelMotion, AStopRequestInAnHourLongUniformPhaseAtTopSpeedEnds) {
  CWheelMotion motion;
  ASSERT_TRUE(motion.SetAvTime(3600.0f));
  // 36000 degrees per second is the highest speed the setter keeps, making a turn last just 0.01
  // s. Nearly an hour of uniform time therefore holds roughly 360,000 slices to remove.
  ASSERT_TRUE(motion.SetMaxSpeed(36000.0f));
  motion.Prepare();
  ASSERT_FLOAT_EQ(motion.GetRoundTime(), 0.01f);
  motion.ShortenForStop(1.0f);
  // Only a range is checked, because the exact remainder depends on float rounding at this size:
  // something must be left after the elapsed second, but no more than one turn's time.
  EXPECT_GT(motion.GetAvTime() - 1.0f, 0.0f);
  EXPECT_LE(motion.GetAvTime() - 1.0f, motion.GetRoundTime());
}

struct AngleCase {
  float angle;
  float speed;
  int shown;
};

TEST(WheelMotion, TheShownAngleMovesIn5DegreeStepsAbove120DegreesPerSecond) {
  // The pair 121.0 and 120.9 shows that the speed counts in whole degrees per second, so 120.9
  // does not yet switch to steps. Fractions of the angle are dropped, and -7 wraps to 353.
  const AngleCase cases[] = {
      {7.0f, 121.0f, 5},     {7.0f, 120.0f, 7},   {7.9f, 120.9f, 7},    {367.0f, 500.0f, 5},
      {359.0f, 720.0f, 355}, {359.9f, 0.0f, 359}, {7020.0f, 0.0f, 180}, {-7.0f, 0.0f, 353},
  };
  for (const AngleCase& c : cases)
    EXPECT_EQ(WheelDisplayAngle(c.angle, c.speed), c.shown)
        << c.angle << " degrees at " << c.speed << " degrees per second";
}

TEST(WheelMotion, TwelveFramesShare30DegreesEach) {
  // Angles past a turn wrap, so 7020 gives the same frame as 180. A negative angle does not wrap
  // as it does for the displayed angle: -1 gives frame 0, not 11.
  const struct {
    float angle;
    int frame;
  } cases[] = {{0.0f, 0},    {29.9f, 0},  {30.0f, 1},   {180.0f, 6},
               {359.0f, 11}, {360.0f, 0}, {7020.0f, 6}, {-1.0f, 0}};
  for (const auto& c : cases) EXPECT_EQ(WheelFrame(c.angle, 30.0f, 12), c.frame) << c.angle;
  EXPECT_EQ(WheelFrame(180.0f, 30.0f, 0), 0) << "no frames";
  EXPECT_EQ(WheelFrame(180.0f, 0.0f, 12), 0) << "no frame angle";
}

struct TimingCase {
  const char* name;
  bool (CWheelMotion::*set)(float);
  float (CWheelMotion::*get)() const;
  float value;
  // The setter's return value. False means the value was refused and the default stays, so in
  // those rows the kept value is the default itself.
  bool taken;
  float kept;  // what the getter answers afterwards
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// NaN and infinities are refused, as is a speed of zero or less. Other values are brought into
// range: times and speeds are clamped, while angles wrap into one turn, so 540 becomes 180 and 360
// becomes 0.
const TimingCase kTimingCases[] = {
    {"SpeedZero", &CWheelMotion::SetMaxSpeed, &CWheelMotion::GetMaxSpeed, 0.0f, false, 720.0f},
    {"SpeedNegative", &CWheelMotion::SetMaxSpeed, &CWheelMotion::GetMaxSpeed, -90.0f, false,
     720.0f},
    {"SpeedNaN", &CWheelMotion::SetMaxSpeed, &CWheelMotion::GetMaxSpeed, kNaN, false, 720.0f},
    {"SpeedInfinite", &CWheelMotion::SetMaxSpeed, &CWheelMotion::GetMaxSpeed, kInf, false, 720.0f},
    {"SpeedHuge", &CWheelMotion::SetMaxSpeed, &CWheelMotion::GetMaxSpeed, 1e30f, true, 36000.0f},
    {"SpeedTiny", &CWheelMotion::SetMaxSpeed, &CWheelMotion::GetMaxSpeed, 1e-30f, true, 1.0f},
    {"AddZero", &CWheelMotion::SetAddTime, &CWheelMotion::GetAddTime, 0.0f, true, 0.001f},
    {"AddNegative", &CWheelMotion::SetAddTime, &CWheelMotion::GetAddTime, -3.0f, true, 0.001f},
    {"AddNaN", &CWheelMotion::SetAddTime, &CWheelMotion::GetAddTime, kNaN, false, 3.0f},
    {"AddHuge", &CWheelMotion::SetAddTime, &CWheelMotion::GetAddTime, 1e20f, true, 3600.0f},
    {"SubZero", &CWheelMotion::SetSubTime, &CWheelMotion::GetSubTime, 0.0f, true, 0.001f},
    {"SubNegativeInfinite", &CWheelMotion::SetSubTime, &CWheelMotion::GetSubTime, -kInf, false,
     3.0f},
    {"AvZero", &CWheelMotion::SetAvTime, &CWheelMotion::GetAvTime, 0.0f, true, 0.0f},
    {"AvNegative", &CWheelMotion::SetAvTime, &CWheelMotion::GetAvTime, -1.0f, true, 0.0f},
    {"AvInfinite", &CWheelMotion::SetAvTime, &CWheelMotion::GetAvTime, kInf, false, 6.0f},
    {"AngleNegative", &CWheelMotion::SetStopAngle, &CWheelMotion::GetStopAngle, -90.0f, true,
     270.0f},
    {"AngleOverATurn", &CWheelMotion::SetStopAngle, &CWheelMotion::GetStopAngle, 540.0f, true,
     180.0f},
    {"AngleOneTurn", &CWheelMotion::SetStopAngle, &CWheelMotion::GetStopAngle, 360.0f, true, 0.0f},
    {"AngleNaN", &CWheelMotion::SetStopAngle, &CWheelMotion::GetStopAngle, kNaN, false, 180.0f},
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class WheelTimingTest : public ::testing::TestWithParam<TimingCase> {};

// Whatever was given, a run is finite everywhere, its angle fits an int, and
// it comes to rest at the rest angle once its time is up.
TEST_P(WheelTimingTest, AValueOutsideTheModelIsRefusedOrTakenIntoItAndTheRunStaysFinite) {
  const TimingCase& c = GetParam();
  CWheelMotion motion;
  EXPECT_EQ((motion.*c.set)(c.value), c.taken);
  EXPECT_FLOAT_EQ((motion.*c.get)(), c.kept);
  motion.Prepare();
  for (float value : {motion.GetAddAccel(), motion.GetSubAccel(), motion.GetAddDist(),
                      motion.GetSubDist(), motion.GetAvTime(), motion.GetRoundTime()})
    EXPECT_TRUE(std::isfinite(value)) << value;
  // Allows a millisecond below zero for float rounding when the uniform time is derived from the
  // distances.
  EXPECT_GE(motion.GetAvTime(), -0.001f);
  const float runMs = motion.GetRunTime() * 1000.0f;
  for (DWORD ms : {0u, 1u, 2u, 1000u, 3000u, 6000u, 12750u, 100000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    const SWheelPosition at = motion.At(ms);
    EXPECT_TRUE(std::isfinite(at.fAngle) && std::isfinite(at.fSpeed)) << ms << " ms";
    // Stays below the largest int, 2147483647; converting a float beyond that range to int is
    // undefined behaviour.
    EXPECT_LT(std::fabs(at.fAngle), 2e9f) << ms << " ms";
    const int shown = WheelDisplayAngle(at.fAngle, at.fSpeed);
    EXPECT_TRUE(shown >= 0 && shown < 360) << ms << " ms: " << shown;
    // The extra millisecond absorbs rounding in the float run time. With an hour-long
    // acceleration, 100000 ms is still inside the run, so only the two largest times demand rest.
    if (static_cast<float>(ms) > runMs + 1.0f && runMs < 1e9f) {
      EXPECT_EQ(at.phase, EWheelPhase::AtRest) << ms << " ms";
    }
  }
  // A stop request at the very start of the uniform phase, tried with each row's timings.
  motion.ShortenForStop(0.0f);
  EXPECT_TRUE(std::isfinite(motion.GetAvTime()));
}

INSTANTIATE_TEST_SUITE_P(Timings, WheelTimingTest, ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvo_test

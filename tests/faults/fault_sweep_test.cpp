// Every component's scenario with each of its fault points failed once and from
// there on. By default every point: the whole sweep takes well under a minute.
// With the environment variable ZELVO_SWEEP=sample, a fixed sample of points
// per scenario, for a quick look; with ZELVO_SWEEP=<n> or <n>+ only point n,
// once or from there on, to look into one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "sweep_runner.h"
#include "zelvo/component_ids.h"

namespace zelvo_faults {
namespace {

// The registry's order.
constexpr int kComponents[] = {
    ID_CARD_HAND, ID_CARD_HAND_CONTROL, ID_TIME_COUNTER, ID_DIGIT_COUNTER,  ID_SLOT_GRID,
    ID_CELL_GRID, ID_COLOR_GRID_PANEL,  ID_MSGBOX,       ID_NUMBER_CONTROL, ID_NUMBER_DISPLAY,
    ID_WHEEL};

const char* SweepMode() {
  const char* mode = std::getenv("ZELVO_SWEEP");
  return mode != nullptr ? mode : "";
}

class FaultSweepTest : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    s_pSweepHost = new SweepHost;
    s_strWhy = s_pSweepHost->Start();
  }
  static void TearDownTestSuite() {
    delete s_pSweepHost;
    s_pSweepHost = nullptr;
  }
  void SetUp() override { ASSERT_EQ(s_strWhy, ""); }

  static SweepHost* s_pSweepHost;
  static std::string s_strWhy;
};
SweepHost* FaultSweepTest::s_pSweepHost = nullptr;
std::string FaultSweepTest::s_strWhy;

TEST_P(FaultSweepTest, SurvivesEveryFailedPoint) {
  const Scenario* scenario = FindScenario(GetParam());
  ASSERT_NE(scenario, nullptr) << "no scenario for component " << GetParam();
  SweepRunner runner(*s_pSweepHost);
  const char* mode = SweepMode();
  const int only = std::atoi(mode);
  const SweepTally tally = runner.Sweep(*scenario, std::strcmp(mode, "sample") != 0, only,
                                        only > 0 && std::strchr(mode, '+') != nullptr);
  const int* k = tally.kindPoints;
  std::printf(
      "sweep: %-18s %4d %5d points (creations %d, file reads %d, image loads %d, "
      "service lookups %d, allocations %d), %5d runs, %d failures\n",
      scenario->name, scenario->componentId, tally.points, k[REFHOST_FAULT_CREATION],
      k[REFHOST_FAULT_FILE_READ], k[REFHOST_FAULT_IMAGE_LOAD], k[REFHOST_FAULT_SERVICE_LOOKUP],
      k[REFHOST_FAULT_ALLOCATION], tally.runs, tally.failures);
  std::fflush(stdout);
  EXPECT_GT(tally.points, 0) << scenario->name << " passed no fault point";
  EXPECT_GT(k[REFHOST_FAULT_CREATION], 0) << scenario->name << " made no host component";
  EXPECT_GT(k[REFHOST_FAULT_ALLOCATION], 0) << "the module's allocations were not counted";
  // Each run hands the module its configuration anew; its first host component
  // finds the factory through Zelvo.ini.
  EXPECT_GT(k[REFHOST_FAULT_FILE_READ], 0) << "the module's Zelvo.ini reads were not counted";
  EXPECT_EQ(tally.failures, 0) << ::testing::PrintToString(tally.firstProblems);
}

INSTANTIATE_TEST_SUITE_P(Components, FaultSweepTest, ::testing::ValuesIn(kComponents),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Component" + std::to_string(info.param);
                         });

TEST_F(FaultSweepTest, EveryOfferedComponentHasAScenario) {
  int ids[32] = {};
  const int count = s_pSweepHost->ComponentIds(ids, 32);
  ASSERT_EQ(count, static_cast<int>(std::size(kComponents)));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(ids[i], kComponents[i]) << "at " << i;
    EXPECT_NE(FindScenario(ids[i]), nullptr) << ids[i];
  }
  EXPECT_EQ(Scenarios().size(), std::size(kComponents));
}

struct SampleCase {
  const char* name;
  int points;
  bool every;
  int samples;
  std::vector<int> expected;
};

TEST(PointsToFailTest, SamplesTheFirstAndLastPointsAndAStrideBetween) {
  const SampleCase cases[] = {
      {"none", 0, false, 8, {}},
      {"fewer than the samples", 5, false, 8, {1, 2, 3, 4, 5}},
      {"as many as the samples", 8, false, 8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"every point asked for", 10, true, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"a stride of 5", 20, false, 8, {1, 2, 6, 11, 16, 19, 20}},
      {"a stride of 3 ending on the last", 10, false, 7, {1, 2, 4, 7, 9, 10}},
      {"one more than the samples", 9, false, 8, {1, 2, 3, 5, 7, 8, 9}},
  };
  for (const SampleCase& c : cases)
    EXPECT_EQ(PointsToFail(c.points, c.every, c.samples), c.expected) << c.name;
}

}  // namespace
}  // namespace zelvo_faults

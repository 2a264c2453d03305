// The reference host's fault plan: which point of a run fails, once or from
// there on, how points of each kind are counted, and that the n-th creation's
// own count goes on beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "factory/fault_plan.h"

namespace {

struct PointCase {
  const char* name;
  int failAt;
  bool persistent;
  std::string expected;  // one letter per point from the plan's start: F fails, . passes
};

TEST(FaultPlanTest, FailsThePointAskedForOnceOrFromThereOn) {
  const PointCase cases[] = {
      {"none", 0, false, "......"},
      {"none, persistent", 0, true, "......"},
      {"the first once", 1, false, "F....."},
      {"the third once", 3, false, "..F..."},
      {"the third and on", 3, true, "..FFFF"},
      {"the last once", 6, false, ".....F"},
      {"past the run", 9, true, "......"},
  };
  for (const PointCase& c : cases) {
    CFaultPlan plan;
    plan.FailNthPoint(c.failAt, c.persistent);
    std::string got;
    for (size_t i = 0; i < c.expected.size(); ++i)
      got += plan.CheckPoint(static_cast<int>(i) % REFHOST_FAULT_KIND_COUNT) ? 'F' : '.';
    EXPECT_EQ(got, c.expected) << c.name;
    int failed = 0;
    for (char letter : c.expected) failed += letter == 'F' ? 1 : 0;
    EXPECT_EQ(plan.FailedPointCount(), failed) << c.name;
  }
}

TEST(FaultPlanTest, CountsFromNowAndByKind) {
  CFaultPlan plan;
  plan.CheckPoint(REFHOST_FAULT_FILE_READ);
  plan.CheckPoint(REFHOST_FAULT_FILE_READ);
  // The next point from now, not the plan's first.
  plan.FailNthPoint(1, false);
  EXPECT_TRUE(plan.CheckPoint(REFHOST_FAULT_SERVICE_LOOKUP));
  EXPECT_FALSE(plan.CheckPoint(REFHOST_FAULT_ALLOCATION));
  EXPECT_EQ(plan.PointCount(-1), 4);
  EXPECT_EQ(plan.PointCount(REFHOST_FAULT_FILE_READ), 2);
  EXPECT_EQ(plan.PointCount(REFHOST_FAULT_SERVICE_LOOKUP), 1);
  EXPECT_EQ(plan.PointCount(REFHOST_FAULT_ALLOCATION), 1);
  EXPECT_EQ(plan.PointCount(REFHOST_FAULT_IMAGE_LOAD), 0);
  plan.Reset();
  EXPECT_EQ(plan.PointCount(-1), 0);
  EXPECT_EQ(plan.FailedPointCount(), 0);
}

TEST(FaultPlanTest, CreationsArePointsAndKeepTheirOwnCount) {
  CFaultPlan plan;
  plan.FailNthCreation(2);
  plan.FailNthPoint(3, false);
  const std::vector<bool> expected = {false, true, true, false};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(plan.CountAndCheck(100), expected[i]) << "creation " << i + 1;
  EXPECT_EQ(plan.CreationCount(), 4);
  EXPECT_EQ(plan.PointCount(REFHOST_FAULT_CREATION), 4);
}

}  // namespace

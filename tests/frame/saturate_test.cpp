// Differences stop at the int limits: the 32-bit form against the exact
// difference, clamped, at and around both limits.
#include "frame/saturate.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

long long Clamped(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value;
}

TEST(SaturatedDifference, IsTheDifferenceClampedToTheIntRange) {
  const int values[] = {0,       1,           -1,          2,           100,     -100,
                        INT_MAX, INT_MAX - 1, INT_MIN,     INT_MIN + 1, 1 << 30, -(1 << 30),
                        12345,   -99999,      INT_MAX / 2, INT_MIN / 2};
  for (int a : values)
    for (int b : values) {
      SCOPED_TRACE(std::to_string(a) + " - " + std::to_string(b));
      EXPECT_EQ(SaturatedDifference(a, b), Clamped(static_cast<long long>(a) - b));
    }
}

}  // namespace

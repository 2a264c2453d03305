// The automatic position count on both sides of every power of ten, of both
// signs, and with the sign's position in signed mode.
#include "elements/number_layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "zelvo/number_display.h"

namespace {

// Runs a table of values through NumberPositions with an automatic digit count, in digits mode and
// in signed mode, and checks NumberWidth on the first. The digits column leaves out the sign, so
// one table serves both modes.
struct PositionCase {
  int value;
  int digits;
};

const PositionCase kPositionCases[] = {
    {0, 1},
    {1, 1},
    {9, 1},
    {10, 2},
    {99, 2},
    {100, 3},
    {999, 3},
    {1000, 4},
    {9999, 4},
    {10000, 5},
    {99999, 5},
    {100000, 6},
    {999999, 6},
    {1000000, 7},
    {9999999, 7},
    {10000000, 8},
    {99999999, 8},
    {100000000, 9},
    {999999999, 9},
    {1000000000, 10},
    {INT_MAX, 10},
    {-1, 1},
    {-9, 1},
    {-10, 2},
    {-999999999, 9},
    {-1000000000, 10},
    {INT_MIN + 1, 10},
    {INT_MIN, 10},
};

TEST(NumberLayout, AutomaticPositionsAreTheDecimalDigitsAndTheSign) {
  for (const PositionCase& c : kPositionCases) {
    SCOPED_TRACE(std::to_string(c.value));
    const CNumberFormat digits = {NUMBER_MODE_DIGITS, c.value, NUMBER_DIGITS_AUTOMATIC, 0, 0};
    EXPECT_EQ(NumberPositions(digits), c.digits);
    const CNumberFormat sign = {NUMBER_MODE_SIGNED, c.value, NUMBER_DIGITS_AUTOMATIC, 0, 0};
    // The sign adds a position except for zero: -10 goes from 2 to 3, while 0 stays at 1.
    EXPECT_EQ(NumberPositions(sign), c.value == 0 ? 1 : c.digits + 1);
    // The spacing is 0, so -10 is 2 * 7 = 14 wide.
    EXPECT_EQ(NumberWidth(digits, 7), c.digits * 7);
  }
}

}  // namespace

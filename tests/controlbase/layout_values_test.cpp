/*
 * Runs ParseLayoutQuad over a table of texts, each paired with the four ints it must yield.
 */
#include "controlbase/layout_values.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct QuadCase {
  const char* text;
  std::array<int, 4> expected;
};

class LayoutQuadTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(LayoutQuadTest, ReadsAsTheHostsFormatWithMissingNumbersZero) {
  // No row expects -9, so a slot the parser leaves unwritten fails the comparison, for null text
  // too.
  int out[4] = {-9, -9, -9, -9};
  ParseLayoutQuad(GetParam().text, out);
  const std::array<int, 4> actual = {out[0], out[1], out[2], out[3]};
  EXPECT_EQ(actual, GetParam().expected)
      << "text \"" << (GetParam().text ? GetParam().text : "(null)") << "\"";
}

// Reading stops at the first malformed number: "7 ,8" yields only 7, though blanks before a number
// are skipped. Out-of-range numbers clamp to the int limits and reading goes on, so the last row
// still gets its 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutQuadTest,
    ::testing::Values(QuadCase{"3,4", {3, 4, 0, 0}}, QuadCase{"1,2,3,4", {1, 2, 3, 4}},
                      QuadCase{" 1, -2,+3,4,5", {1, -2, 3, 4}}, QuadCase{"", {0, 0, 0, 0}},
                      QuadCase{nullptr, {0, 0, 0, 0}}, QuadCase{"x,1", {0, 0, 0, 0}},
                      QuadCase{"7 ,8", {7, 0, 0, 0}}, QuadCase{"5,,6", {5, 0, 0, 0}},
                      QuadCase{"-", {0, 0, 0, 0}},
                      QuadCase{"99999999999999999999,-99999999999,1",
                               {2147483647, -2147483647 - 1, 1, 0}}));

}  // namespace

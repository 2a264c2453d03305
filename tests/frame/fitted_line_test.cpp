// A fitted line holds what the formatter writes for the same format, and its
// pieces stay within the longest text FittedLineLength counts for them.
#include "frame/fitted_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

// Named: the unity build puts it beside other files with the same helper names.
namespace fitted_line_test {
namespace {

constexpr char kUntouched = '#';

struct LineValues {
  const char* name;
  int elapsed;
  float seconds;
  float speed;
  int frame;
};

void PrintTo(const LineValues& v, std::ostream* os) { *os << v.name; }

constexpr float kMax = std::numeric_limits<float>::max();

const LineValues kValues[] = {
    {"Zeros", 0, 0.0f, 0.0f, 0},
    {"ATick", 40, 0.04f, 360.0f, 3},
    {"Extremes", INT_MIN, -kMax, -kMax, INT_MIN},
    {"NotFinite", -1, std::numeric_limits<float>::infinity(),
     -std::numeric_limits<float>::infinity(), -7},
};

constexpr char kFirst[] = "\ngt = ";
constexpr char kSecond[] = "; t = ";
constexpr char kThird[] = "; v = ";
constexpr char kFourth[] = "; f = ";
constexpr int kLongest =
    FittedLineLength(sizeof kFirst + sizeof kSecond + sizeof kThird + sizeof kFourth - 4, 2, 2);

class FittedLineTest : public ::testing::TestWithParam<LineValues> {};

// The buffer is exactly the longest text and its terminator; the bytes after
// it are watched. The speed goes in twice through one memo: once converted,
// once repeated.
TEST_P(FittedLineTest, HoldsWhatTheFormatterWritesWithinItsLongestText) {
  const LineValues& v = GetParam();
  char expected[2 * kLongest];
  std::snprintf(expected, sizeof expected, "\ngt = %d; t = %f; v = %f; f = %d; t = %f; v = %f",
                v.elapsed, static_cast<double>(v.seconds), static_cast<double>(v.speed), v.frame,
                static_cast<double>(v.seconds), static_cast<double>(v.speed));

  constexpr int kWhole = FittedLineLength(sizeof kFirst + sizeof kSecond + sizeof kThird +
                                              sizeof kFourth + sizeof kSecond + sizeof kThird - 6,
                                          2, 4) +
                         1;
  constexpr int kMargin = 16;
  char bytes[kWhole + kMargin];
  std::memset(bytes, kUntouched, sizeof bytes);
  CFixedTextMemo memo;
  CFittedLine line(bytes);
  EXPECT_STREQ(bytes, "");
  line.Text(kFirst).Int(v.elapsed).Text(kSecond).Fixed(v.seconds);
  line.Text(kThird).FixedRepeated(v.speed, memo).Text(kFourth).Int(v.frame);
  line.Text(kSecond).Fixed(v.seconds).Text(kThird).FixedRepeated(v.speed, memo);
  EXPECT_STREQ(bytes, expected);
  for (int i = kWhole; i < static_cast<int>(sizeof bytes); ++i)
    ASSERT_EQ(bytes[i], kUntouched) << "byte " << i << " written past the longest text";
}

INSTANTIATE_TEST_SUITE_P(Values, FittedLineTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Every piece leaves the line a string of what it holds so far.
TEST(FittedLinePiecesTest, EveryPieceLeavesTheLineTerminated) {
  char bytes[kLongest + 1];
  std::memset(bytes, kUntouched, sizeof bytes);
  CFittedLine line(bytes);
  line.Text(kFirst);
  EXPECT_STREQ(bytes, "\ngt = ");
  line.Int(-12);
  EXPECT_STREQ(bytes, "\ngt = -12");
  line.Text(kSecond).Fixed(1.5f);
  EXPECT_STREQ(bytes, "\ngt = -12; t = 1.500000");
}

}  // namespace
}  // namespace fitted_line_test

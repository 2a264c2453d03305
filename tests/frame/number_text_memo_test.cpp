// A memo writes what the converter writes for every value of a sequence,
// whether the value repeats, changes, switches kind or outgrows what is kept.
#include "frame/number_text_memo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using Number = std::variant<int, float>;

struct MemoCase {
  const char* name;
  std::vector<Number> values;
};

void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

const MemoCase kCases[] = {
    {"SpeedHeld", {Number{360.0f}, Number{360.0f}, Number{360.0f}}},
    {"SpeedChanges", {Number{1.5f}, Number{1.5f}, Number{2.25f}, Number{2.25f}, Number{1.5f}}},
    {"ShortThenLongThenShort",
     {Number{7}, Number{-2147483647 - 1}, Number{-2147483647 - 1}, Number{7}}},
    // 0.0f and the int 0 share their bits; 1.0f's bits are the int 1065353216.
    {"KindsOfTheSameBits", {Number{0}, Number{0.0f}, Number{0}, Number{1065353216}, Number{1.0f}}},
    {"SignedZero", {Number{0.0f}, Number{-0.0f}, Number{-0.0f}, Number{0.0f}}},
    // 12 to 15 characters: kept, and copied beyond the int's size.
    {"LongestKept", {Number{-12345.5f}, Number{-12345.5f}, Number{99999.0f}, Number{99999.0f}}},
    // Beyond what is kept: converted every time.
    {"TooLongToKeep",
     {Number{16777216.0f}, Number{16777216.0f}, Number{std::numeric_limits<float>::max()},
      Number{std::numeric_limits<float>::max()}, Number{1.0f}, Number{1.0f}}},
    {"NotFinite",
     {Number{std::numeric_limits<float>::infinity()},
      Number{std::numeric_limits<float>::infinity()},
      Number{std::numeric_limits<float>::quiet_NaN()}, Number{2.0f}}},
    {"FrameStays", {Number{0}, Number{0}, Number{0}, Number{INT_MAX}, Number{INT_MAX}, Number{0}}},
};

class NumberTextMemoTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(NumberTextMemoTest, WritesWhatTheConverterWritesForEveryValue) {
  CNumberTextMemo memo;
  int step = 0;
  for (const Number& number : GetParam().values) {
    SCOPED_TRACE("value " + std::to_string(step++));
    char expected[kFixedTextSize];
    char out[kFixedTextSize];
    std::memset(out, '#', sizeof out);
    int expectedLength = 0;
    int length = 0;
    if (const int* value = std::get_if<int>(&number)) {
      expectedLength = IntToText(*value, expected);
      length = memo.Int(*value, out);
    } else {
      const float real = std::get<float>(number);
      expectedLength = FloatToFixedText(real, expected);
      length = memo.Fixed(real, out);
    }
    EXPECT_EQ(length, expectedLength);
    EXPECT_STREQ(out, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, NumberTextMemoTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An int's repeat stays inside the int's size, which is all its output holds.
TEST(NumberTextMemoBoundsTest, AnIntRepeatWritesWithinTheIntSize) {
  CNumberTextMemo memo;
  for (int value : {-2147483647 - 1, 5, 5, -2147483647 - 1, -2147483647 - 1}) {
    char out[kIntTextSize + 8];
    std::memset(out, '#', sizeof out);
    memo.Int(value, out);
    for (int i = kIntTextSize; i < static_cast<int>(sizeof out); ++i)
      ASSERT_EQ(out[i], '#') << "value " << value << ", byte " << i;
  }
}

}  // namespace

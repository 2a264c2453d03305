// A memo writes what the converter writes for every value of a sequence,
// whether the value repeats, changes, or outgrows what is kept.
#include "frame/number_text_memo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

// Named: the unity build puts it beside other files with the same helper names.
namespace number_text_memo_test {
namespace {

struct MemoCase {
  const char* name;
  std::vector<float> values;
};

void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

const MemoCase kCases[] = {
    {"SpeedHeld", {360.0f, 360.0f, 360.0f}},
    {"SpeedChanges", {1.5f, 1.5f, 2.25f, 2.25f, 1.5f}},
    // The first value equals the memo's empty key, 0's bits.
    {"ZeroFirst", {0.0f, 0.0f, 3.0f}},
    {"SignedZero", {0.0f, -0.0f, -0.0f, 0.0f}},
    // 12 to 15 characters: the longest kept.
    {"LongestKept", {-12345.5f, -12345.5f, 99999.0f, 99999.0f, -99999.984375f, -99999.984375f}},
    // Beyond what is kept: converted every time, and a kept text is not shown for it.
    {"TooLongToKeep", {1.0f, 16777216.0f, 16777216.0f, kMax, kMax, 1.0f, 1.0f}},
    {"NotFinite",
     {kInfinity, kInfinity, -kInfinity, std::numeric_limits<float>::quiet_NaN(), 2.0f}},
    {"Tiny", {1.0e-7f, 1.0e-7f, 5.0e-7f, 5.0e-7f}},
};

class FixedTextMemoTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(FixedTextMemoTest, WritesWhatTheConverterWritesForEveryValue) {
  CFixedTextMemo memo;
  int step = 0;
  for (float value : GetParam().values) {
    SCOPED_TRACE("value " + std::to_string(step++));
    char expected[kFixedTextSize];
    char out[kFixedTextSize];
    std::memset(out, '#', sizeof out);
    const int expectedLength = FloatToFixedText(value, expected);
    EXPECT_EQ(memo.Fixed(value, out), expectedLength);
    EXPECT_STREQ(out, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, FixedTextMemoTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace number_text_memo_test

// A line built piece by piece holds what the bounded formatter writes for the
// same format, cut where it cuts, and never writes past its buffer.
#include "frame/text_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>

#include "frame/safe_string.h"

namespace {

constexpr char kUntouched = '#';
constexpr int kMargin = 8;

struct LineValues {
  const char* name;
  int elapsed;
  float seconds;
  float angle;
  int frame;
};

void PrintTo(const LineValues& v, std::ostream* os) { *os << v.name; }

const LineValues kValues[] = {
    {"Zeros", 0, 0.0f, 0.0f, 0},
    {"ATick", 40, 0.04f, 0.336f, 3},
    {"Extremes", INT_MIN, -std::numeric_limits<float>::max(), 1.0e-7f, INT_MAX},
    {"NotFinite", -1, std::numeric_limits<float>::infinity(), -0.0f, -7},
};

// Cut at every size from nothing to more than the whole line.
class TextLineTest : public ::testing::TestWithParam<LineValues> {};

TEST_P(TextLineTest, HoldsWhatTheBoundedFormatterWritesAtEverySize) {
  const LineValues& v = GetParam();
  for (int size = 1; size < 120; ++size) {
    SCOPED_TRACE("size " + std::to_string(size));
    char expected[160];
    SafeSprintf(expected, size, size > 1 ? size - 1 : 1, "\ngt = %d; t = %f; s = %f; f = %d",
                v.elapsed, static_cast<double>(v.seconds), static_cast<double>(v.angle), v.frame);

    char bytes[160 + 2 * kMargin];
    std::memset(bytes, kUntouched, sizeof bytes);
    CTextLine line(bytes + kMargin, size);
    line.Text("\ngt = ").Int(v.elapsed).Text("; t = ").Fixed(v.seconds);
    line.Text("; s = ").Fixed(v.angle).Text("; f = ").Int(v.frame);

    EXPECT_STREQ(line.Get(), expected);
    EXPECT_EQ(line.Length(), static_cast<int>(std::strlen(expected)));
    for (int i = 0; i < static_cast<int>(sizeof bytes); ++i) {
      const bool inside = i >= kMargin && i < kMargin + size;
      if (!inside && bytes[i] != kUntouched) ADD_FAILURE() << "byte " << i - kMargin << " written";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Values, TextLineTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

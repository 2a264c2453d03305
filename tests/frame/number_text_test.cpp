// Numbers as text: every result is the text printf writes for the same value,
// checked against the C library of the target and, for the values that decide
// the rounding, against the text itself.
#include "frame/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The characters written and the count returned agree, and nothing is
// written past the terminator.
template <class Value, class Convert>
std::string Converted(Convert convert, Value value, int size) {
  char out[64];
  std::memset(out, '#', sizeof out);
  const int length = convert(value, out);
  EXPECT_EQ(length, static_cast<int>(std::strlen(out)));
  EXPECT_LT(length, size);
  for (int i = length + 1; i < static_cast<int>(sizeof out); ++i)
    if (out[i] != '#') ADD_FAILURE() << "byte " << i << " written past the terminator";
  return out;
}

struct IntCase {
  int value;
  const char* text;
};

// Every length from 1 to 11 characters, and the ends of the range.
const IntCase kIntCases[] = {
    {0, "0"},
    {7, "7"},
    {-1, "-1"},
    {9, "9"},
    {10, "10"},
    {-10, "-10"},
    {99, "99"},
    {100, "100"},
    {12345, "12345"},
    {-99999, "-99999"},
    {999999, "999999"},
    {1000000, "1000000"},
    {99999999, "99999999"},
    {100000000, "100000000"},
    {999999999, "999999999"},
    {1000000000, "1000000000"},
    {-1000000000, "-1000000000"},
    {INT_MAX, "2147483647"},
    {INT_MIN + 1, "-2147483647"},
    {INT_MIN, "-2147483648"},
};

TEST(IntToText, WritesWhatPercentDWrites) {
  for (const IntCase& c : kIntCases) {
    SCOPED_TRACE(c.text);
    char printed[kIntTextSize];
    std::snprintf(printed, sizeof printed, "%d", c.value);
    EXPECT_EQ(Converted(IntToText, c.value, kIntTextSize), c.text);
    EXPECT_STREQ(printed, c.text);
  }
}

struct UnsignedCase {
  unsigned value;
  const char* text;
};

const UnsignedCase kUnsignedCases[] = {
    {0u, "0"},
    {9u, "9"},
    {10u, "10"},
    {999999999u, "999999999"},
    {1000000000u, "1000000000"},
    {2147483648u, "2147483648"},
    {4000000000u, "4000000000"},
    {4294967295u, "4294967295"},
};

TEST(UnsignedToText, WritesWhatPercentUWrites) {
  for (const UnsignedCase& c : kUnsignedCases) {
    SCOPED_TRACE(c.text);
    char printed[kIntTextSize];
    std::snprintf(printed, sizeof printed, "%u", c.value);
    EXPECT_EQ(Converted(UnsignedToText, c.value, kIntTextSize), c.text);
    EXPECT_STREQ(printed, c.text);
  }
}

struct FixedCase {
  float value;
  const char* text;
};

// The values where the sixth decimal is decided: exact halves round to the even
// digit, a carry runs into the whole part, and subnormals, negative zero and the
// values past the fast range.
const FixedCase kFixedCases[] = {
    {0.0f, "0.000000"},
    {-0.0f, "-0.000000"},
    {1.0f, "1.000000"},
    {-2.5f, "-2.500000"},
    {0.1f, "0.100000"},
    {16.800001f, "16.800001"},
    {3600.821533f, "3600.821533"},
    {0.0078125f, "0.007812"},    // 1/128: a half, 2 is even
    {0.0234375f, "0.023438"},    // 3/128: a half, 7 goes up
    {-0.0390625f, "-0.039062"},  // 5/128
    {12345.0078125f, "12345.007812"},
    {0.9999996f, "1.000000"},    // the carry
    {-0.0000004f, "-0.000000"},  // rounds to zero, keeps the sign
    {0.0000006f, "0.000001"},
    {std::numeric_limits<float>::denorm_min(), "0.000000"},
    {-std::numeric_limits<float>::denorm_min(), "-0.000000"},
    {std::numeric_limits<float>::min(), "0.000000"},
    {8388608.0f, "8388608.000000"},        // 2^23: no fraction bits left
    {2147483520.0f, "2147483520.000000"},  // the largest float below 2^31
    {-2147483520.0f, "-2147483520.000000"},
    {2147483648.0f, "2147483648.000000"},  // 2^31, the C library's
    {1.0e20f, "100000002004087734272.000000"},
    {-std::numeric_limits<float>::max(), "-340282346638528859811704183484516925440.000000"},
    {std::numeric_limits<float>::infinity(), "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf"},
};

TEST(FloatToFixedText, WritesWhatPercentFWritesAtTheRoundingEdges) {
  for (const FixedCase& c : kFixedCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Converted(FloatToFixedText, c.value, kFixedTextSize), c.text);
    EXPECT_EQ(Printed("%f", static_cast<double>(c.value)), c.text);
  }
}

TEST(FloatToFixedText, WritesWhatPercentFWritesForANaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Converted(FloatToFixedText, nan, kFixedTextSize),
            Printed("%f", static_cast<double>(nan)));
}

// Floats spread over every binary exponent of both signs up to 2^31 and a
// little beyond, and the ones next to the halves of the sixth decimal.
TEST(FloatToFixedText, WritesWhatPercentFWritesAcrossTheRange) {
  int mismatches = 0;
  auto check = [&](float value) {
    char out[kFixedTextSize];
    FloatToFixedText(value, out);
    const std::string printed = Printed("%f", static_cast<double>(value));
    if (printed != out && ++mismatches <= 10)
      ADD_FAILURE() << std::bit_cast<std::uint32_t>(value) << ": printf " << printed << ", got "
                    << out;
  };
  // Prime, so that the mantissas met differ from one exponent to the next.
  constexpr std::uint32_t kStride = 4099;
  for (std::uint32_t bits = 0; bits < 0x4F800000u; bits += kStride) {
    check(std::bit_cast<float>(bits));
    check(std::bit_cast<float>(bits | 0x80000000u));
  }
  for (int k = 1; k < 4000; k += 2) {
    const float half = static_cast<float>(k) / 2000000.0f;  // near k half-millionths
    check(half);
    check(std::nextafter(half, 0.0f));
    check(std::nextafter(half, 1.0f));
    check(static_cast<float>(k) / 128.0f);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace

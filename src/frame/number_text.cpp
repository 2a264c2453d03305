#include "frame/number_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>

namespace {

constexpr std::uint32_t kMicro = 1000000;
constexpr int kFloatExponentBias = 127;
constexpr int kMantissaBits = 23;
// A float of this biased exponent or more is 2^31 or larger, or not finite.
constexpr int kFirstSlowExponent = kFloatExponentBias + 31;

// "00" to "99": two digits for each division instead of one.
struct CDigitPairs {
  constexpr CDigitPairs() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
  char text[200] = {};
};
constexpr CDigitPairs kPairs;

void PutPair(char* at, std::uint32_t pair) { __builtin_memcpy(at, kPairs.text + 2 * pair, 2); }

// Written in place, from the last digit back: no copy through the C library.
int Emit(char* out, bool negative, std::uint32_t magnitude) {
  const int length = (negative ? 1 : 0) + DecimalDigitCount(magnitude);
  char* at = out + length;
  *at = '\0';
  while (magnitude >= 100) {
    const std::uint32_t rest = magnitude / 100;
    at -= 2;
    PutPair(at, magnitude - rest * 100);
    magnitude = rest;
  }
  if (magnitude >= 10) {
    PutPair(at - 2, magnitude);
  } else {
    at[-1] = static_cast<char>('0' + magnitude);
  }
  if (negative) out[0] = '-';
  return length;
}

// fraction / 2^shift in millionths, rounded to nearest with ties to even;
// fraction < 2^24 and 0 < shift.
std::uint32_t RoundedMicro(std::uint32_t fraction, int shift) {
  // The product stays below 2^44; from a shift of 46 on it is below half a
  // millionth and rounds to 0.
  if (shift >= 46) return 0;
  const std::uint64_t scaled = static_cast<std::uint64_t>(fraction) * kMicro;
  const std::uint32_t micro = static_cast<std::uint32_t>(scaled >> shift);
  bool up = false;
  if (shift <= 32) {
    // What falls below the point lies in the low word: 32-bit comparisons.
    const std::uint32_t half = 1u << (shift - 1);
    const std::uint32_t rest = static_cast<std::uint32_t>(scaled) & (half + (half - 1));
    up = rest > half || (rest == half && (micro & 1) != 0);
  } else {
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t rest = scaled & (half + (half - 1));
    up = rest > half || (rest == half && (micro & 1) != 0);
  }
  return up ? micro + 1 : micro;
}

}  // namespace

int IntToText(int value, char* out) {
  // Unsigned negation, so that INT_MIN has a magnitude too.
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  return Emit(out, value < 0, magnitude);
}

int UnsignedToText(unsigned value, char* out) { return Emit(out, false, value); }

int FloatToFixedText(float value, char* out) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const int exponent = static_cast<int>((bits >> kMantissaBits) & 0xFF);
  if (exponent >= kFirstSlowExponent)
    return std::snprintf(out, kFixedTextSize, "%f", static_cast<double>(value));
  std::uint32_t mantissa = bits & ((1u << kMantissaBits) - 1);
  // |value| = mantissa / 2^shift exactly; subnormals have no hidden bit.
  int shift = kFloatExponentBias + kMantissaBits - 1;
  if (exponent != 0) {
    mantissa |= 1u << kMantissaBits;
    shift = kFloatExponentBias + kMantissaBits - exponent;
  }
  std::uint32_t whole = 0;
  std::uint32_t micro = 0;
  if (shift <= 0) {
    whole = mantissa << -shift;
  } else {
    whole = shift < 32 ? mantissa >> shift : 0;
    micro = RoundedMicro(shift < 32 ? mantissa & ((1u << shift) - 1) : mantissa, shift);
    if (micro == kMicro) {
      micro = 0;
      ++whole;
    }
  }
  const int sign = negative ? 1 : 0;
  if (negative) out[0] = '-';
  char* at = out + sign + UnsignedToText(whole, out + sign);
  *at++ = '.';
  const std::uint32_t high = micro / 10000;
  const std::uint32_t low = micro - high * 10000;
  const std::uint32_t middle = low / 100;
  PutPair(at, high);
  PutPair(at + 2, middle);
  PutPair(at + 4, low - middle * 100);
  at[6] = '\0';
  return static_cast<int>(at - out) + 6;
}

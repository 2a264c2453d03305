// Numbers as text for the paths that run on every tick: the C library's
// formatter costs several hundred instructions a number, these a few dozen.
// The characters are exactly those printf writes for "%d", "%u" and, for a
// float passed to it, "%f".
#pragma once

#include <cstdint>

constexpr int kIntTextSize = 12;  // "-2147483648" and the terminator
// A sign, the 39 digits of FLT_MAX, the point, six decimals and the terminator.
constexpr int kFixedTextSize = 48;

// The decimal digits of value, 1 to 10. Comparisons instead of divisions:
// layouts and texts ask it for every new value.
inline int DecimalDigitCount(std::uint32_t value) {
  int count = 1;
  for (std::uint32_t power = 10; count < 10 && value >= power; power *= 10) ++count;
  return count;
}

// Each writes the text and its terminator into out, which holds the size above,
// and returns the number of characters.
int IntToText(int value, char* out);
int UnsignedToText(unsigned value, char* out);
// Six decimals, rounded to nearest with ties to even as printf rounds the exact
// binary value; infinities, NaNs and values of 2^31 or more go to the C library.
int FloatToFixedText(float value, char* out);

// Int arithmetic that stops at the int limits instead of overflowing: rectangles,
// sizes and property values from the host may be anything.
#pragma once

#include <climits>

inline int Saturate(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

inline int SaturatedSum(long long a, long long b) { return Saturate(a + b); }

// In 32 bits with the overflow flag: 64-bit arithmetic costs several times
// more on the 32-bit targets. Only b < 0 can push a - b above INT_MAX.
inline int SaturatedDifference(int a, int b) {
  int difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? INT_MAX : INT_MIN;
}

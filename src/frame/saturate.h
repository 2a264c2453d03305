// Int arithmetic that stops at the int limits instead of overflowing: rectangles,
// sizes and property values from the host may be anything.
#pragma once

#include <climits>

inline int Saturate(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

inline int SaturatedSum(long long a, long long b) { return Saturate(a + b); }

inline int SaturatedDifference(int a, int b) { return Saturate(static_cast<long long>(a) - b); }

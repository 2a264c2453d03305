// Rectangles from positions the module computes, which may lie anywhere in the
// int range: sides that would pass its ends stop there instead of overflowing.
#pragma once

#include <algorithm>
#include <climits>

#include "zwin/win32.h"

inline LONG SaturatedAdd(LONG a, LONG b) {
  long long sum = static_cast<long long>(a) + b;
  return static_cast<LONG>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

inline RECT RectOfSize(int x, int y, int width, int height) {
  return RECT{x, y, SaturatedAdd(x, width), SaturatedAdd(y, height)};
}

inline RECT Offset(const RECT& rect, int dx, int dy) {
  return RECT{SaturatedAdd(rect.left, dx), SaturatedAdd(rect.top, dy), SaturatedAdd(rect.right, dx),
              SaturatedAdd(rect.bottom, dy)};
}

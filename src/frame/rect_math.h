// The Win32 rectangle helpers' answers, inline, for the paint and per-frame
// paths: they meet one per dirty rectangle and per drawing request, where a
// call into the platform costs as much as the request itself. Same results as IsRectEmpty,
// IntersectRect and OffsetRect for every pair of rectangles.
#pragma once

#include <algorithm>
#include <cstdint>

#include "zwin/win32.h"

// IsRectEmpty: no width or no height, inverted included.
inline bool RectIsEmpty(const RECT& rect) {
  return rect.right <= rect.left || rect.bottom <= rect.top;
}

// IntersectRect on two given rectangles: the overlap and true, or all zeros and
// false. An empty source leaves the overlap empty too, so it needs no test of
// its own. `out` may be one of the sources.
inline bool IntersectRects(RECT* out, const RECT& a, const RECT& b) {
  const RECT overlap = {std::max(a.left, b.left), std::max(a.top, b.top),
                        std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (RectIsEmpty(overlap)) {
    *out = RECT{0, 0, 0, 0};
    return false;
  }
  *out = overlap;
  return true;
}

// False only where IntersectRects would find no overlap, and in fewer steps for
// the rectangles that miss, most of a window's dirty rectangles for any one
// element: one comparison where they lie above or below it, as a window's rows
// of controls mostly do.
inline bool MayOverlap(const RECT& a, const RECT& b) {
  return a.top < b.bottom && b.top < a.bottom && a.left < b.right && b.left < a.right;
}

// Whether `count` spans `size` long, the first at `first` and each next `step`
// further on (a negative step goes back), all lie within [low, high) with no
// sum wrapping. A rectangle made of two such spans lies inside the clip with
// those edges and is its own IntersectRects with it: a drawer that checks a
// whole row of requests once clips none of them.
inline bool SpansInside(int first, int step, int count, int size, LONG low, LONG high) {
  if (size <= 0 || count <= 0) return false;
  int span, last, end;
  if (__builtin_mul_overflow(count - 1, step, &span) ||
      __builtin_add_overflow(first, span, &last) ||
      __builtin_add_overflow(std::max(first, last), size, &end))
    return false;
  return std::min(first, last) >= low && end <= high;
}

// OffsetRect: every edge moved, wrapping on 32-bit overflow.
inline RECT OffsetRectBy(const RECT& rect, int dx, int dy) {
  auto add = [](LONG edge, int by) {
    return static_cast<LONG>(static_cast<uint32_t>(edge) + static_cast<uint32_t>(by));
  };
  return RECT{add(rect.left, dx), add(rect.top, dy), add(rect.right, dx), add(rect.bottom, dy)};
}

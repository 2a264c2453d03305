// The rectangle helpers of Win32 the per-frame paths use, computed in place: the
// same results as IntersectRect and OffsetRect, without a call into the
// platform library for four comparisons.
#pragma once

#include "zwin/win32.h"

namespace rect_math {

inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// As IntersectRect: the overlap, or all zeros when there is none.
inline bool Intersect(RECT* dst, const RECT& a, const RECT& b) {
  if (!IsEmpty(a) && !IsEmpty(b)) {
    const RECT overlap = {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                          a.right < b.right ? a.right : b.right,
                          a.bottom < b.bottom ? a.bottom : b.bottom};
    if (!IsEmpty(overlap)) {
      *dst = overlap;
      return true;
    }
  }
  *dst = RECT{0, 0, 0, 0};
  return false;
}

// As OffsetRect, wrapping on 32-bit overflow as Windows does.
inline RECT Offset(const RECT& r, int dx, int dy) {
  auto add = [](LONG v, int d) {
    return static_cast<LONG>(static_cast<unsigned>(v) + static_cast<unsigned>(d));
  };
  return RECT{add(r.left, dx), add(r.top, dy), add(r.right, dx), add(r.bottom, dy)};
}

}  // namespace rect_math

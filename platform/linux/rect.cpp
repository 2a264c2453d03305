// Coordinates wrap on 32-bit overflow as on Windows; the arithmetic is done unsigned so
// that wrapping is defined behaviour here.
#include <algorithm>
#include <cstdint>

#include "zwin/win32.h"

namespace {

// 2147483647 plus 1 gives -2147483648.
LONG Add(LONG a, int b) {
  return static_cast<LONG>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

LONG Subtract(LONG a, int b) {
  return static_cast<LONG>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// An inverted rectangle such as {10, 0, 5, 5} counts as empty, not only one of zero width or
// height.
bool Empty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

}  // namespace

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* rect) { return !rect || Empty(*rect) ? TRUE : FALSE; }

BOOL WINAPI EqualRect(const RECT* rect1, const RECT* rect2) {
  if (!rect1 || !rect2) return FALSE;
  return rect1->left == rect2->left && rect1->top == rect2->top && rect1->right == rect2->right &&
                 rect1->bottom == rect2->bottom
             ? TRUE
             : FALSE;
}

BOOL WINAPI PtInRect(const RECT* rect, POINT pt) {
  if (!rect) return FALSE;
  // Left and top are inside, right and bottom outside: {0, 0, 10, 10} holds (9, 9) but not (10,
  // 9), so adjoining rectangles share no point.
  return pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top && pt.y < rect->bottom
             ? TRUE
             : FALSE;
}

// Both sides move, so the width grows by twice dx: {10, 10, 20, 20} by 5 and 2 gives {5, 8, 25,
// 22}. Negative amounts shrink it and can turn it inside out.
BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect = RECT{Subtract(rect->left, dx), Subtract(rect->top, dy), Add(rect->right, dx),
               Add(rect->bottom, dy)};
  return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  *rect =
      RECT{Add(rect->left, dx), Add(rect->top, dy), Add(rect->right, dx), Add(rect->bottom, dy)};
  return TRUE;
}

BOOL WINAPI IntersectRect(LPRECT dst, const RECT* src1, const RECT* src2) {
  // A null argument leaves dst as it was, while a missing overlap clears it.
  if (!dst || !src1 || !src2) return FALSE;
  if (!Empty(*src1) && !Empty(*src2)) {
    RECT overlap{std::max(src1->left, src2->left), std::max(src1->top, src2->top),
                 std::min(src1->right, src2->right), std::min(src1->bottom, src2->bottom)};
    // Rectangles that only touch do not overlap: a right edge of 10 against a left edge of 10
    // gives zero width. The sources are read before dst is written, so dst may be one of them.
    if (!Empty(overlap)) {
      *dst = overlap;
      return TRUE;
    }
  }
  *dst = RECT{0, 0, 0, 0};
  return FALSE;
}

BOOL WINAPI UnionRect(LPRECT dst, const RECT* src1, const RECT* src2) {
  if (!dst) return FALSE;
  // A null source counts as empty here, unlike in IntersectRect.
  bool empty1 = !src1 || Empty(*src1);
  bool empty2 = !src2 || Empty(*src2);
  if (empty1 && empty2) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  // An empty source must not stretch the result: {0, 0, 0, 0} with {5, 5, 9, 9} gives {5, 5, 9,
  // 9}, not {0, 0, 9, 9}.
  if (empty1) {
    *dst = *src2;
  } else if (empty2) {
    *dst = *src1;
  } else {
    *dst = RECT{std::min(src1->left, src2->left), std::min(src1->top, src2->top),
                std::max(src1->right, src2->right), std::max(src1->bottom, src2->bottom)};
  }
  return TRUE;
}

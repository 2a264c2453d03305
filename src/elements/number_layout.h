// Where a number display puts which frame of its digit image: the position
// count, the element width and the frames right to left. Free of the image, so
// that holders' inputs can be tried directly.
#pragma once

#include <algorithm>

#include "elements/wrapping.h"
#include "frame/number_text.h"
#include "zelvo/number_display.h"

// What the display's state says about the number, as the display holds it.
struct CNumberFormat {
  int nMode;  // NUMBER_MODE_*
  int nValue;
  int nDigits;  // positions, or NUMBER_DIGITS_AUTOMATIC
  int nSpacing;
  int bLeadingZeros;
};

struct CNumberFrame {
  int nFrame;   // may lie outside the image; the drawer skips such frames
  int nOffset;  // from the element's left edge
};

// No display draws more positions than this, the sign aside.
constexpr int kMaxNumberPositions = 1000;

// The digit positions, the sign's included in signed mode. Capped from above only:
// a negative count draws no digit, and holders size by the plain formula. Inline:
// every draw asks it.
inline int NumberPositions(const CNumberFormat& format) {
  int positions = format.nDigits == NUMBER_DIGITS_AUTOMATIC
                      ? DecimalDigitCount(format.nValue < 0
                                              ? 0u - static_cast<unsigned>(format.nValue)
                                              : static_cast<unsigned>(format.nValue))
                      : std::min(format.nDigits, kMaxNumberPositions);
  if (format.nMode == NUMBER_MODE_SIGNED && format.nValue != 0) ++positions;
  return positions;
}

// positions * (spacing + frameWidth) - spacing, wrapping like host coordinates.
// Inline: every new value of a display asks it.
inline int NumberWidth(const CNumberFormat& format, int frameWidth) {
  return WrapSub(WrapMul(NumberPositions(format), WrapAdd(format.nSpacing, frameWidth)),
                 format.nSpacing);
}

namespace number_layout_detail {

// Value is int, whose % and / keep the sign, so that a negative value yields
// frames below 0, or unsigned for a positive one: the same digits in fewer steps.
template <class Value, class Visit>
void DigitRun(Value v, const CNumberFormat& format, int positions, int offset, int step,
              Visit& visit) {
  for (int i = 0; i < positions; ++i) {
    const int digit = static_cast<int>(v % 10);
    v /= 10;
    if (v != 0 || digit != 0)
      visit(CNumberFrame{digit, offset});
    else if (format.bLeadingZeros)
      visit(CNumberFrame{0, offset});
    offset = WrapSub(offset, step);
  }
}

template <class Visit>
void DigitFrames(const CNumberFormat& format, int positions, int offset, int step, Visit& visit) {
  const int v = format.nValue;
  if (v == 0)
    visit(CNumberFrame{0, offset});
  else if (v > 0)
    DigitRun(static_cast<unsigned>(v), format, positions, offset, step, visit);
  else
    DigitRun(v, format, positions, offset, step, visit);
}

template <class Visit>
void SignedFrames(const CNumberFormat& format, int positions, int offset, int step, Visit& visit) {
  const int base = format.nValue < 0 ? 11 : 0;
  // Unsigned, so that the magnitude of INT_MIN exists.
  unsigned v = format.nValue < 0 ? 0u - static_cast<unsigned>(format.nValue)
                                 : static_cast<unsigned>(format.nValue);
  if (v == 0) {
    visit(CNumberFrame{base + 1, offset});
    return;
  }
  for (int k = positions - 1; k >= 0; --k) {
    int digit = static_cast<int>(v % 10);
    v /= 10;
    if (v != 0 || digit != 0) {
      visit(CNumberFrame{base + digit + 1, offset});
    } else if (format.bLeadingZeros && k != 0) {
      visit(CNumberFrame{base + 1, offset});
    } else {
      visit(CNumberFrame{base, offset});
      return;
    }
    offset = WrapSub(offset, step);
  }
}

}  // namespace number_layout_detail

// Visits the frames in drawing order, right to left, for an element `width` wide:
// visit(const CNumberFrame&) once a frame. Handed over one at a time, so that
// painting keeps nothing on the heap; inline, so that a drawer's visit costs no
// call of its own. `positions` is NumberPositions (format). Every frame lies
// at (width - frameWidth) - k * (frameWidth + spacing), k from 0 up to
// positions - 1, or 0 alone.
template <class Visit>
void VisitNumberFrames(const CNumberFormat& format, int positions, int width, int frameWidth,
                       Visit&& visit) {
  const int offset = WrapSub(width, frameWidth);
  const int step = WrapAdd(frameWidth, format.nSpacing);
  if (format.nMode == NUMBER_MODE_SIGNED)
    number_layout_detail::SignedFrames(format, positions, offset, step, visit);
  else if (format.nMode == NUMBER_MODE_DIGITS)
    number_layout_detail::DigitFrames(format, positions, offset, step, visit);
}

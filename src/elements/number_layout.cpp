#include "elements/number_layout.h"

#include <algorithm>

#include "zelvo/number_display.h"
#include "elements/wrapping.h"

namespace {

int DecimalDigits(int value) {
  int count = 1;
  for (value /= 10; value != 0 && count < kMaxNumberPositions; value /= 10) ++count;
  return count;
}

void DigitFrames(const CNumberFormat& format, int positions, int offset, int step,
                 PFN_NumberFrameVisitor visit, void* context) {
  int v = format.nValue;
  if (v == 0) {
    visit({0, offset}, context);
    return;
  }
  // Both keep the value's sign, so a negative value yields frames below 0.
  for (int i = 0; i < positions; ++i) {
    int digit = v % 10;
    v /= 10;
    if (v != 0 || digit != 0)
      visit({digit, offset}, context);
    else if (format.bLeadingZeros)
      visit({0, offset}, context);
    offset = WrapSub(offset, step);
  }
}

void SignedFrames(const CNumberFormat& format, int positions, int offset, int step,
                  PFN_NumberFrameVisitor visit, void* context) {
  const int base = format.nValue < 0 ? 11 : 0;
  // Unsigned, so that the magnitude of INT_MIN exists.
  unsigned v = format.nValue < 0 ? 0u - static_cast<unsigned>(format.nValue)
                                 : static_cast<unsigned>(format.nValue);
  if (v == 0) {
    visit({base + 1, offset}, context);
    return;
  }
  for (int k = positions - 1; k >= 0; --k) {
    int digit = static_cast<int>(v % 10);
    v /= 10;
    if (v != 0 || digit != 0) {
      visit({base + digit + 1, offset}, context);
    } else if (format.bLeadingZeros && k != 0) {
      visit({base + 1, offset}, context);
    } else {
      visit({base, offset}, context);
      return;
    }
    offset = WrapSub(offset, step);
  }
}

}  // namespace

int NumberPositions(const CNumberFormat& format) {
  int positions = format.nDigits == NUMBER_DIGITS_AUTOMATIC
                      ? DecimalDigits(format.nValue)
                      : std::min(format.nDigits, kMaxNumberPositions);
  if (format.nMode == NUMBER_MODE_SIGNED && format.nValue != 0) ++positions;
  return positions;
}

int NumberWidth(const CNumberFormat& format, int frameWidth) {
  return WrapSub(WrapMul(NumberPositions(format), WrapAdd(format.nSpacing, frameWidth)),
                 format.nSpacing);
}

void VisitNumberFrames(const CNumberFormat& format, int width, int frameWidth,
                       PFN_NumberFrameVisitor visit, void* context) {
  const int positions = NumberPositions(format);
  const int offset = WrapSub(width, frameWidth);
  const int step = WrapAdd(frameWidth, format.nSpacing);
  if (format.nMode == NUMBER_MODE_SIGNED)
    SignedFrames(format, positions, offset, step, visit, context);
  else if (format.nMode == NUMBER_MODE_DIGITS)
    DigitFrames(format, positions, offset, step, visit, context);
}

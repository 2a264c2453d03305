/*
 * Turns a value, a position count and a mode into frame numbers with offsets, starting at the
 * right edge. NumberPositions feeds both the width and the frames, so NumberFrames expects the
 * width NumberWidth gives for the same format. Zero yields a single frame at the right, without
 * leading zeros, and a mode other than digits or signed yields none.
 */
#include "elements/number_layout.h"

#include <algorithm>

#include "zelvo/number_display.h"
#include "elements/wrapping.h"

namespace {

// Division truncates towards zero, so negative values count alike: -120 gives 3, and 0 gives 1.
int DecimalDigits(int value) {
  int count = 1;
  for (value /= 10; value != 0 && count < kMaxNumberPositions; value /= 10) ++count;
  return count;
}

void DigitFrames(const CNumberFormat& format, int positions, int offset, int step,
                 std::vector<CNumberFrame>* frames) {
  int v = format.nValue;
  if (v == 0) {
    frames->push_back({0, offset});
    return;
  }
  // Both keep the value's sign, so a negative value yields frames below 0.
  for (int i = 0; i < positions; ++i) {
    int digit = v % 10;
    v /= 10;
    // v is already divided here: the 0 in 105 still has 1 left above it, so it counts as a digit.
    if (v != 0 || digit != 0)
      frames->push_back({digit, offset});
    else if (format.bLeadingZeros)
      frames->push_back({0, offset});
    offset = WrapSub(offset, step);
  }
}

void SignedFrames(const CNumberFormat& format, int positions, int offset, int step,
                  std::vector<CNumberFrame>* frames) {
  // Each sign has 11 frames, its sign picture first and then 0 to 9: -45 gives 17, 16 and then 11.
  const int base = format.nValue < 0 ? 11 : 0;
  // Unsigned, so that the magnitude of INT_MIN exists.
  unsigned v = format.nValue < 0 ? 0u - static_cast<unsigned>(format.nValue)
                                 : static_cast<unsigned>(format.nValue);
  if (v == 0) {
    frames->push_back({base + 1, offset});
    return;
  }
  for (int k = positions - 1; k >= 0; --k) {
    int digit = static_cast<int>(v % 10);
    v /= 10;
    if (v != 0 || digit != 0) {
      frames->push_back({base + digit + 1, offset});
    } else if (format.bLeadingZeros && k != 0) {
      // The leftmost position, k == 0, is kept for the sign.
      frames->push_back({base + 1, offset});
    } else {
      frames->push_back({base, offset});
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

// Three positions, spacing 2 and frames 10 wide give 3 * 12 - 2 = 34, with offsets 24, 12 and 0.
int NumberWidth(const CNumberFormat& format, int frameWidth) {
  return WrapSub(WrapMul(NumberPositions(format), WrapAdd(format.nSpacing, frameWidth)),
                 format.nSpacing);
}

std::vector<CNumberFrame> NumberFrames(const CNumberFormat& format, int width, int frameWidth) {
  std::vector<CNumberFrame> frames;
  const int positions = NumberPositions(format);
  const int offset = WrapSub(width, frameWidth);
  const int step = WrapAdd(frameWidth, format.nSpacing);
  if (format.nMode == NUMBER_MODE_SIGNED)
    SignedFrames(format, positions, offset, step, &frames);
  else if (format.nMode == NUMBER_MODE_DIGITS)
    DigitFrames(format, positions, offset, step, &frames);
  return frames;
}

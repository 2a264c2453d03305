#include "elements/number_layout.h"

#include <algorithm>

#include "elements/wrapping.h"
#include "zelvo/number_display.h"

namespace {

int DecimalDigits(int value) {
  int count = 1;
  for (value /= 10; value != 0 && count < kMaxNumberPositions; value /= 10) ++count;
  return count;
}

void DigitFrames(const CNumberFormat& format, int positions, int offset, int step,
                 NumberFrameSink emit, void* context) {
  int v = format.nValue;
  if (v == 0) {
    emit(context, {0, offset});
    return;
  }
  // Both keep the value's sign, so a negative value yields frames below 0.
  for (int i = 0; i < positions; ++i) {
    int digit = v % 10;
    v /= 10;
    if (v != 0 || digit != 0)
      emit(context, {digit, offset});
    else if (format.bLeadingZeros)
      emit(context, {0, offset});
    offset = WrapSub(offset, step);
  }
}

void SignedFrames(const CNumberFormat& format, int positions, int offset, int step,
                  NumberFrameSink emit, void* context) {
  const int base = format.nValue < 0 ? 11 : 0;
  // Unsigned, so that the magnitude of INT_MIN exists.
  unsigned v = format.nValue < 0 ? 0u - static_cast<unsigned>(format.nValue)
                                 : static_cast<unsigned>(format.nValue);
  if (v == 0) {
    emit(context, {base + 1, offset});
    return;
  }
  for (int k = positions - 1; k >= 0; --k) {
    int digit = static_cast<int>(v % 10);
    v /= 10;
    if (v != 0 || digit != 0) {
      emit(context, {base + digit + 1, offset});
    } else if (format.bLeadingZeros && k != 0) {
      emit(context, {base + 1, offset});
    } else {
      emit(context, {base, offset});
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

void VisitNumberFrames(const CNumberFormat& format, int width, int frameWidth, NumberFrameSink emit,
                       void* context) {
  const int positions = NumberPositions(format);
  const int offset = WrapSub(width, frameWidth);
  const int step = WrapAdd(frameWidth, format.nSpacing);
  if (format.nMode == NUMBER_MODE_SIGNED)
    SignedFrames(format, positions, offset, step, emit, context);
  else if (format.nMode == NUMBER_MODE_DIGITS)
    DigitFrames(format, positions, offset, step, emit, context);
}

std::vector<CNumberFrame> NumberFrames(const CNumberFormat& format, int width, int frameWidth) {
  std::vector<CNumberFrame> frames;
  VisitNumberFrames(
      format, width, frameWidth,
      [](void* context, const CNumberFrame& frame) {
        static_cast<std::vector<CNumberFrame>*>(context)->push_back(frame);
      },
      &frames);
  return frames;
}

/*
 * Works out a number's width without trailing spacing: 3 positions, frame 10, spacing 2 give 34.
 */
#include "elements/number_layout.h"

#include "zelvo/number_display.h"
#include "elements/wrapping.h"

int NumberWidth(const CNumberFormat& format, int frameWidth) {
  return WrapSub(WrapMul(NumberPositions(format), WrapAdd(format.nSpacing, frameWidth)),
                 format.nSpacing);
}

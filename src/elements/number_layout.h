// Where a number display puts which frame of its digit image: the position
// count, the element width and the frames right to left. Free of the image, so
// that holders' inputs can be tried directly.
#pragma once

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
// a negative count draws no digit, and holders size by the plain formula.
int NumberPositions(const CNumberFormat& format);

// positions * (spacing + frameWidth) - spacing, wrapping like host coordinates.
int NumberWidth(const CNumberFormat& format, int frameWidth);

using PFN_NumberFrameVisitor = void (*)(const CNumberFrame& frame, void* context);

// Visits the frames in drawing order, right to left, for an element `width` wide.
// Handed over one at a time, so that painting keeps nothing on the heap.
void VisitNumberFrames(const CNumberFormat& format, int width, int frameWidth,
                       PFN_NumberFrameVisitor visit, void* context);

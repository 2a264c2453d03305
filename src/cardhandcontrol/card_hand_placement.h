// Where component 925 puts its hand inside its rectangle, as a function of the
// numbers alone so that the rules can be checked case by case.
#pragma once

struct CardHandPlacement {
  int mode;        // CARD_HAND_ALIGN_*; others keep *x and *y
  int horizontal;  // nonzero: a row
  int anchorX, anchorY;
  int handWidth, handHeight;
  int width, height;  // the control's
};

// A centred row stays inside the control (its left edge wins when it is the
// wider); a centred column is not held in. Halves truncate toward zero, and
// results beyond the int range saturate.
void PlaceCardHand(const CardHandPlacement& in, int* x, int* y);

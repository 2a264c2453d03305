// The four drawable elements set up as a host shows them, made by the module's
// CreateComponent with the demo's pictures; the caller releases them.
#pragma once

#include "zelvo/card_hand.h"
#include "zelvo/cell_grid.h"
#include "zelvo/digit_counter.h"
#include "zelvo/number_display.h"

// A forward row of `cards` cards, 36 pixels apart, two of them raised.
ICardHandView* NewCardHand(int cards);
// Four digits showing 1234, sized 92 x 30.
IDigitCounter* NewDigitCounter();
// rows x columns cells of kCellPitch - 6 pixels, 6 apart, every cell coloured.
constexpr int kCellPitch = 50;
ICellGrid* NewCellGrid(int rows, int columns);
// -4213 in the signed digits.
INumberDisplay* NewNumberDisplay();

template <class T>
void ReleaseElement(T* element) {
  if (element != nullptr) ComponentFromInterface(element)->Release(0);
}

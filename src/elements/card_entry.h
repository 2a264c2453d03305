// A card in a list: the hand's cards and the module-wide marked cards.
#pragma once

#include "zelvo/card_hand.h"

struct CardEntry {
  Card card;
  int selected;  // 0 or 1; always 0 among the marked cards
};

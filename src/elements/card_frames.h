// Which frame of the card images shows a card. The faces image holds the 52 faces
// suit by suit, then the two jokers and the back; an extra image, when it has
// frames, replaces the last three.
#pragma once

#include "elements/card_hand_interface.h"

constexpr int kFirstJokerFrame = 52;
constexpr int kSecondJokerFrame = 53;
constexpr int kCardBackFrame = 54;
constexpr int kCardFrameCount = 55;

// Anything that is not a card shows frame 0.
int CardFrame(Card card);

// A frame of 52 or more comes from the extra image, counted from its first frame.
constexpr bool IsSpecialFrame(int frame) {
  return frame >= kFirstJokerFrame && frame < kCardFrameCount;
}
constexpr int SpecialImageFrame(int frame) { return frame - kFirstJokerFrame; }

// Which image shows a card: frames of 52 or more come from the extra image, when
// it has frames, counted from its first frame (see zelvo/cards.h).
#pragma once

#include "zelvo/cards.h"

constexpr int kFirstJokerFrame = CARD_FRAME_FIRST_JOKER;
constexpr int kSecondJokerFrame = CARD_FRAME_SECOND_JOKER;
constexpr int kCardBackFrame = CARD_FRAME_BACK;
constexpr int kCardFrameCount = CARD_FRAME_COUNT;

constexpr bool IsSpecialFrame(int frame) {
  return frame >= kFirstJokerFrame && frame < kCardFrameCount;
}
constexpr int SpecialImageFrame(int frame) { return frame - kFirstJokerFrame; }

// The picture minimal_host paints and check_picture verifies: a hand of five
// cards and a three-digit counter on a green table.
#pragma once

#include "zelvo/cards.h"

namespace scene {

constexpr int kWidth = 320;
constexpr int kHeight = 140;
constexpr unsigned kFelt = 0xFF2E5A2Eu;  // a pixel, 0xAABBGGRR

// A horizontal hand in the default forward order: each card covers the one
// before it but for `kSpacing` pixels, and cards that are not selected sit
// `kRaise` pixels below the hand's top.
constexpr int kHandX = 12;
constexpr int kHandY = 12;
constexpr int kSpacing = 24;
constexpr int kRaise = 12;
constexpr Card kCards[] = {MakeCard(3, 1), MakeCard(1, 7), MakeCard(2, 12), MakeCard(4, 13),
                           MakeCard(0, CARD_RANK_FIRST_JOKER)};
constexpr int kCardCount = static_cast<int>(sizeof kCards / sizeof kCards[0]);

// The counter's digits start at the top-left corner of its box, kDigitSpacing
// apart; the box leaves room for three digit pictures and some felt.
constexpr int kCounterX = 212;
constexpr int kCounterY = 36;
constexpr int kCounterWidth = 90;
constexpr int kCounterHeight = 40;
constexpr int kDigitCount = 3;
constexpr int kDigitSpacing = 4;
constexpr int kValue = 307;

}  // namespace scene

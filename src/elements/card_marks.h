// The marked cards: one set for the whole module, shared by every card hand, which
// draws an overlay over each of its cards found here. Any hand's properties
// replace it. Used on the host's user-interface thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "elements/card_entry.h"

// Reads a list such as "[1,13];[0,14]": tokens between semicolons, empty ones
// skipped, each read as "[%2d,%2d]" into suit and rank. A number that cannot be
// read stays 0, so a token without the opening bracket is the back (0, 0). Null
// reads as empty. One entry per non-empty token, so the list never outgrows the
// text.
std::vector<CardEntry> ParseMarkedCards(const char* text);

// Empties the set even when the text holds no token.
void ReplaceMarkedCards(const char* text);

namespace card_marks_detail {

// Drawing asks once a card: the marks with suit 0 to 7 and rank 0 to 15, every
// real card among them, are also bit suit * 16 + rank here, so that only other
// values walk the list, and only when it holds such a value.
constexpr int kMaskWords = 4;
extern uint32_t g_markMask[kMaskWords];
extern bool g_bMarksBeyondMask;

// The card's bit, or -1 outside the mask.
inline int MaskBit(Card card) {
  const unsigned suit = static_cast<unsigned char>(card.suit);
  const unsigned rank = static_cast<unsigned char>(card.rank);
  return suit < 8 && rank < 16 ? static_cast<int>(suit * 16 + rank) : -1;
}

bool IsMarkedInList(Card card);

}  // namespace card_marks_detail

inline bool IsMarkedCard(Card card) {
  using namespace card_marks_detail;
  const int bit = MaskBit(card);
  if (bit >= 0) return (g_markMask[bit / 32] >> (bit % 32) & 1u) != 0;
  return g_bMarksBeyondMask && IsMarkedInList(card);
}

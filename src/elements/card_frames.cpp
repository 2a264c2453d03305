/*
 * Maps a card to its frame number, with 0 for any suit and rank it does not know.
 */
#include "elements/card_frames.h"

int CardFrame(Card card) {
  // Suit 2, rank 3 gives 26 + 3 - 14 = 15.
  if (card.suit >= 1 && card.suit <= 4 && card.rank >= 1 && card.rank <= 13)
    return card.suit * 13 + card.rank - 14;
  if (card.suit != 0) return 0;
  switch (card.rank) {
    case 14:
      return kFirstJokerFrame;
    case 15:
      return kSecondJokerFrame;
    case 0:
      return kCardBackFrame;
    default:
      return 0;
  }
}

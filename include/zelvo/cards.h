// How the card hand (component 926) numbers its cards and where each card's
// picture lies in the host image that holds the faces.
//
//   suit 1 to 4, rank 1 to 13   a face card, frame suit * 13 + rank - 14 (0 to 51)
//   suit 0, rank 14             first joker, frame 52
//   suit 0, rank 15             second joker, frame 53
//   suit 0, rank 0              card back, frame 54
//   anything else               not a card: drawn with frame 0
//
// The faces image holds its 55 frames side by side; an optional extra image
// whose frames 0 to 2 replace frames 52 to 54 supplies the jokers and the back.
#pragma once

// Two bytes, packed, in the arrays the interfaces pass.
struct Card {
  signed char suit;
  signed char rank;
};
static_assert(sizeof(Card) == 2, "cards travel as packed byte pairs");

constexpr int CARD_SUIT_FIRST = 1;
constexpr int CARD_SUIT_LAST = 4;
constexpr int CARD_RANK_FIRST = 1;
constexpr int CARD_RANK_LAST = 13;
constexpr int CARD_RANK_FIRST_JOKER = 14;  // with suit 0
constexpr int CARD_RANK_SECOND_JOKER = 15;  // with suit 0
constexpr int CARD_RANK_BACK = 0;           // with suit 0

constexpr int CARD_FRAME_FIRST_JOKER = 52;
constexpr int CARD_FRAME_SECOND_JOKER = 53;
constexpr int CARD_FRAME_BACK = 54;
constexpr int CARD_FRAME_COUNT = 55;
constexpr int CARD_EXTRA_FRAME_COUNT = 3;

constexpr Card MakeCard(int suit, int rank) {
  return Card{static_cast<signed char>(suit), static_cast<signed char>(rank)};
}

// A single card travels in the low 16 bits of an int: suit in the low byte, rank
// in the next; the upper bits mean nothing.
constexpr int PackCard(Card card) {
  return static_cast<int>(static_cast<unsigned char>(card.suit) |
                          (static_cast<unsigned>(static_cast<unsigned char>(card.rank)) << 8));
}
constexpr Card UnpackCard(int value) {
  unsigned bits = static_cast<unsigned>(value);
  return Card{static_cast<signed char>(bits & 0xFFu),
              static_cast<signed char>((bits >> 8) & 0xFFu)};
}
constexpr bool SameCard(Card a, Card b) { return a.suit == b.suit && a.rank == b.rank; }

// The faces-image frame that shows a card; 0 for anything that is not a card.
constexpr int CardFrame(Card card) {
  if (card.suit >= CARD_SUIT_FIRST && card.suit <= CARD_SUIT_LAST &&
      card.rank >= CARD_RANK_FIRST && card.rank <= CARD_RANK_LAST)
    return card.suit * 13 + card.rank - 14;
  if (card.suit != 0) return 0;
  switch (card.rank) {
    case CARD_RANK_FIRST_JOKER:
      return CARD_FRAME_FIRST_JOKER;
    case CARD_RANK_SECOND_JOKER:
      return CARD_FRAME_SECOND_JOKER;
    case CARD_RANK_BACK:
      return CARD_FRAME_BACK;
    default:
      return 0;
  }
}

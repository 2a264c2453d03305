// The card encoding a host builds its hands and its card pictures from.
#include <gtest/gtest.h>

#include <set>

#include "zelvo/cards.h"

// Two host translation units that include the SDK and the Win32 header in opposite orders define
// these.
int SdkRectWidthAfterSystemHeader();
int SdkRectWidthBeforeSystemHeader();
int SdkOffsetOfCardHandData();

namespace {

TEST(SdkTest, BothIncludeOrdersSeeTheSameWin32Types) {
  EXPECT_EQ(SdkRectWidthAfterSystemHeader(), 10);
  EXPECT_EQ(SdkRectWidthBeforeSystemHeader(), 10);
  // The view interface must sit exactly one pointer after the hand interface within a component.
  EXPECT_EQ(SdkOffsetOfCardHandData(), static_cast<int>(sizeof(void*)));
}

TEST(CardEncodingTest, EveryCardHasItsOwnFrameAndEveryFrameItsCard) {
  std::set<int> frames;
  for (int suit = CARD_SUIT_FIRST; suit <= CARD_SUIT_LAST; ++suit)
    for (int rank = CARD_RANK_FIRST; rank <= CARD_RANK_LAST; ++rank)
      frames.insert(CardFrame(MakeCard(suit, rank)));
  for (int rank : {CARD_RANK_FIRST_JOKER, CARD_RANK_SECOND_JOKER, CARD_RANK_BACK})
    frames.insert(CardFrame(MakeCard(0, rank)));
  // Duplicates collapse in the set, so this count, together with the smallest and largest frame
  // below, proves that the frames fill 0 to CARD_FRAME_COUNT - 1 without gaps.
  ASSERT_EQ(frames.size(), static_cast<size_t>(CARD_FRAME_COUNT));
  EXPECT_EQ(*frames.begin(), 0);
  EXPECT_EQ(*frames.rbegin(), CARD_FRAME_COUNT - 1);
}

struct FrameCase {
  int suit;
  int rank;
  int frame;
};

TEST(CardEncodingTest, FramesRunSuitBySuitThenJokersAndBack) {
  // Suited cards follow (suit - 1) * 13 + rank - 1, so suit 4, rank 13 gives 39 + 12 = 51.
  const FrameCase cases[] = {
      {1, 1, 0},   {1, 13, 12},  {2, 1, 13},  {4, 13, 51}, {0, 14, CARD_FRAME_FIRST_JOKER},
      {0, 15, CARD_FRAME_SECOND_JOKER},      {0, 0, CARD_FRAME_BACK},
      // Not cards: frame 0.
      {5, 1, 0},   {1, 14, 0},  {0, 16, 0},  {-1, 1, 0},  {1, 0, 0}, {0, 13, 0},
  };
  for (const FrameCase& c : cases)
    EXPECT_EQ(CardFrame(MakeCard(c.suit, c.rank)), c.frame) << "suit " << c.suit << " rank " << c.rank;
}

TEST(CardEncodingTest, PackedCardsKeepSuitAndRankAndIgnoreTheUpperBits) {
  // Starting at -128 makes negative suits and ranks survive packing as well; each value fits a
  // signed byte.
  for (int suit = -128; suit < 128; suit += 7) {
    for (int rank = -128; rank < 128; rank += 5) {
      Card card = MakeCard(suit, rank);
      Card back = UnpackCard(PackCard(card));
      EXPECT_TRUE(SameCard(card, back)) << suit << "/" << rank;
      EXPECT_TRUE(SameCard(UnpackCard(PackCard(card) | 0x7FFF0000), card)) << suit << "/" << rank;
    }
  }
  // The suit fills the low byte and the rank the next one: 3 + 3072 = 3075.
  EXPECT_EQ(PackCard(MakeCard(3, 12)), 3 | (12 << 8));
}

}  // namespace

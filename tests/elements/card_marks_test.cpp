// The module-wide marked cards answer for exactly the cards of the last list:
// real cards, the jokers and the back, and values no card has (negative,
// beyond the suits and ranks), each asked both when listed and when not.
#include <gtest/gtest.h>

#include <string>

#include "elements/card_marks.h"

namespace zelvo_test {
namespace {

struct MarkCase {
  const char* list;
  Card card;
  bool marked;
};

class CardMarksTest : public testing::Test {
 protected:
  void TearDown() override { ReplaceMarkedCards(nullptr); }
};

TEST_F(CardMarksTest, ExactlyTheListedCardsAreMarked) {
  const MarkCase cases[] = {
      {"[1,1]", {1, 1}, true},
      {"[1,1]", {1, 2}, false},
      {"[1,1]", {2, 1}, false},
      {"[4,13];[0,14]", {4, 13}, true},
      {"[4,13];[0,14]", {0, 14}, true},
      {"[4,13];[0,14]", {0, 15}, false},
      {"[0,0]", {0, 0}, true},
      {"[0,15]", {0, 15}, true},
      {"[7,15]", {7, 15}, true},
      {"[7,15]", {7, 14}, false},
      {"[8,1]", {8, 1}, true},
      {"[8,1]", {0, 1}, false},
      {"[1,16]", {1, 16}, true},
      {"[1,16]", {1, 0}, false},
      {"[1,16]", {2, 0}, false},
      {"[-1,5]", {-1, 5}, true},
      {"[-1,5]", {15, 5}, false},
      {"[2,-9]", {2, -9}, true},
      {"[2,-9]", {2, 7}, false},
      {"[99,99]", {99, 99}, true},
      {"[99,99];[3,3]", {3, 3}, true},
      {"[99,99];[3,3]", {3, 4}, false},
      {"", {0, 0}, false},
      {"", {1, 1}, false},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(std::string("list \"") + c.list + "\", card " + std::to_string(c.card.suit) + "," +
                 std::to_string(c.card.rank));
    ReplaceMarkedCards(c.list);
    EXPECT_EQ(IsMarkedCard(c.card), c.marked);
  }
}

TEST_F(CardMarksTest, ANewListDropsTheMarksOfTheOldOne) {
  const Card real{2, 7}, odd{-3, 40};
  ReplaceMarkedCards("[2,7];[-3,40]");
  ASSERT_TRUE(IsMarkedCard(real));
  ASSERT_TRUE(IsMarkedCard(odd));
  ReplaceMarkedCards("[1,1]");
  EXPECT_FALSE(IsMarkedCard(real));
  EXPECT_FALSE(IsMarkedCard(odd));
  ReplaceMarkedCards(nullptr);
  EXPECT_FALSE(IsMarkedCard(Card{1, 1}));
}

}  // namespace
}  // namespace zelvo_test

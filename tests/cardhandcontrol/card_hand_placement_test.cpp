// Where the card hand control puts its hand: the alignment, the anchor, the
// clamping of a centred row, and a centred column left unclamped.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "cardhandcontrol/card_hand_placement.h"
#include "zelvo/card_hand_control.h"

namespace zelvo_test {
namespace {

// Runs PlaceCardHand over a table of inputs and checks the position it writes. Each input lists
// the alignment mode, row or column, anchor x and y, the hand's width and height, then the area's.
// In the modes that place the hand, a row varies in x with y at 0, and a column the other way
// round.
constexpr int kNone = CARD_HAND_ANCHOR_NONE;
constexpr int kRow = 1;
constexpr int kColumn = 0;

struct PlacementCase {
  const char* name;
  CardHandPlacement in;
  int x, y;  // from 7, 7
};

// CentredRow gives (300 - 120) / 2 = 90. An anchor becomes the hand's middle: 150 - 60 = 90, while
// 290 - 60 = 230 is held to 300 - 120 = 180. A column is not held: (150 - 200) / 2 = -25.
const PlacementCase kCases[] = {
    {"CentredRow", {1, kRow, kNone, kNone, 120, 50, 300, 80}, 90, 0},
    {"RowOnAnchor", {1, kRow, 150, kNone, 120, 50, 300, 80}, 90, 0},
    {"RowOnAnchorHeldAtTheLeft", {1, kRow, 20, kNone, 120, 50, 300, 80}, 0, 0},
    {"RowOnAnchorHeldAtTheRight", {1, kRow, 290, kNone, 120, 50, 300, 80}, 180, 0},
    {"AnchorYAloneStillAnchorsARow", {1, kRow, kNone, 40, 120, 50, 300, 80}, 0, 0},
    {"WiderRowStartsAtTheLeft", {1, kRow, kNone, kNone, 400, 50, 300, 80}, 0, 0},
    {"HalvesTruncateTowardZero", {1, kRow, kNone, kNone, 50, 50, 101, 80}, 25, 0},
    {"CentredColumnIsNotHeldIn", {1, kColumn, kNone, kNone, 86, 200, 300, 150}, 0, -25},
    {"ColumnOnAnchor", {1, kColumn, kNone, 10, 86, 200, 300, 150}, 0, -90},
    {"NegativeHalfTruncatesTowardZero", {1, kColumn, kNone, kNone, 86, 13, 300, 10}, 0, -1},
    {"RowAtTheEnd", {2, kRow, 5, 5, 120, 50, 300, 80}, 180, 0},
    {"ColumnAtTheEnd", {2, kColumn, 5, 5, 86, 200, 300, 150}, 0, -50},
    {"NoneAtTheCorner", {0, kRow, 5, 5, 120, 50, 300, 80}, 0, 0},
    {"OtherModesLeaveTheHand", {3, kRow, kNone, kNone, 120, 50, 300, 80}, 7, 7},
    {"NegativeModeLeavesTheHand", {-1, kColumn, kNone, kNone, 120, 50, 300, 80}, 7, 7},
    {"BeyondTheIntRangeSaturates", {2, kRow, kNone, kNone, -1, 50, INT_MAX, 80}, INT_MAX, 0},
    {"BelowTheIntRangeSaturates", {1, kColumn, kNone, INT_MIN, 86, 200, 300, 150}, 0, INT_MIN},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PlacementCase's
// namespace; without it a failure prints the struct's raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class CardHandPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CardHandPlacementTest, TheHandGoesWhereItsAlignmentSays) {
  const PlacementCase& c = GetParam();
  // Starting at 7 tells a written 0 from an output left alone.
  int x = 7, y = 7;
  PlaceCardHand(c.in, &x, &y);
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
}

// GoogleTest needs these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CardHandPlacementTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvo_test

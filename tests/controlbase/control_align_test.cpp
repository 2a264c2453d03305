// Placing a control against a rectangle or another control by alignment flags;
// the move goes through the owner's SetRect.
#include <gtest/gtest.h>

#include <climits>

#include "control_world_fixture.h"
#include "zelvo/alignment.h"

namespace zelvo_test {
namespace {

// Checks how AlignToRect and AlignToControl turn flags and offsets into a new rectangle for a 20 x
// 10 control. The fixture makes a control and empties the log; a test then aligns and compares the
// resulting rectangle, the logged calls, or both. Creating or resetting a control can add to the
// same log, so it has to be cleared between the preparation and the call being measured.
class ControlAlignTest : public WorldControlTest {
 protected:
  void SetUp() override {
    WorldControlTest::SetUp();
    ASSERT_NE(ctl = Make("C", nullptr, {3, 4, 23, 14}), nullptr);
    Clear();
  }
  CWorldOwner* ctl = nullptr;
};

// An axis without a flag keeps its place: ALIGN_TOP alone on a reference at 10, 20 moves y from 4
// to 20 and leaves x at 3. The offsets are added to the aligned position, so 5, -3 turn 10, 20
// into 15, 17.
struct AlignCase {
  const char* what;
  RECT ref;
  int flags, dx, dy;
  RECT expected;
};

// The control is 20 x 10 at {3, 4, 23, 14}.
const AlignCase kAlignCases[] = {
    {"centred both ways", {0, 0, 100, 50}, ALIGN_VCENTER | ALIGN_HCENTER, 0, 0, {40, 20, 60, 30}},
    {"top", {10, 20, 110, 70}, ALIGN_TOP, 0, 0, {3, 20, 23, 30}},
    {"bottom", {10, 20, 110, 70}, ALIGN_BOTTOM, 0, 0, {3, 60, 23, 70}},
    {"above", {10, 20, 110, 70}, ALIGN_ABOVE, 0, 0, {3, 10, 23, 20}},
    {"below", {10, 20, 110, 70}, ALIGN_BELOW, 0, 0, {3, 70, 23, 80}},
    {"vertical centre", {10, 20, 110, 70}, ALIGN_VCENTER, 0, 0, {3, 40, 23, 50}},
    {"bottom at the middle", {10, 20, 110, 70}, ALIGN_BOTTOM_AT_MIDDLE, 0, 0, {3, 35, 23, 45}},
    {"top at the middle", {10, 20, 110, 70}, ALIGN_TOP_AT_MIDDLE, 0, 0, {3, 45, 23, 55}},
    {"left", {10, 20, 110, 70}, ALIGN_LEFT, 0, 0, {10, 4, 30, 14}},
    {"right", {10, 20, 110, 70}, ALIGN_RIGHT, 0, 0, {90, 4, 110, 14}},
    {"left of", {10, 20, 110, 70}, ALIGN_LEFT_OF, 0, 0, {-10, 4, 10, 14}},
    {"right of", {10, 20, 110, 70}, ALIGN_RIGHT_OF, 0, 0, {110, 4, 130, 14}},
    {"horizontal centre", {10, 20, 110, 70}, ALIGN_HCENTER, 0, 0, {50, 4, 70, 14}},
    {"right at the centre", {10, 20, 110, 70}, ALIGN_RIGHT_AT_CENTRE, 0, 0, {40, 4, 60, 14}},
    {"left at the centre", {10, 20, 110, 70}, ALIGN_LEFT_AT_CENTRE, 0, 0, {60, 4, 80, 14}},
    {"top wins over bottom", {10, 20, 110, 70}, ALIGN_TOP | ALIGN_BOTTOM, 0, 0, {3, 20, 23, 30}},
    {"bottom wins over top at the middle",
     {10, 20, 110, 70},
     ALIGN_BOTTOM | ALIGN_TOP_AT_MIDDLE,
     0,
     0,
     {3, 60, 23, 70}},
    {"left wins over left at the centre",
     {10, 20, 110, 70},
     ALIGN_LEFT_AT_CENTRE | ALIGN_LEFT,
     0,
     0,
     {10, 4, 30, 14}},
    {"offsets", {10, 20, 110, 70}, ALIGN_TOP | ALIGN_LEFT, 5, -3, {15, 17, 35, 27}},
    {"offsets on far edges",
     {10, 20, 110, 70},
     ALIGN_BOTTOM | ALIGN_RIGHT,
     -2,
     6,
     {88, 66, 108, 76}},
    {"halving rounds towards zero", {0, 0, 100, 5}, ALIGN_VCENTER, 0, 0, {3, -2, 23, 8}},
    {"halving a huge reference",
     {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
     ALIGN_VCENTER | ALIGN_HCENTER,
     0,
     0,
     {-11, -6, 9, 4}},
    {"beyond the largest int", {0, 0, 10, INT_MAX}, ALIGN_BELOW, 0, 100, {3, INT_MAX, 23, INT_MAX}},
    {"beyond the smallest int",
     {INT_MIN, 0, 10, 10},
     ALIGN_LEFT_OF,
     -1,
     0,
     {INT_MIN, 4, INT_MIN, 14}},
};

// Centring adds half the free space to the reference's near edge, cut towards zero: (5 - 10) / 2
// gives -2. A reference from INT_MIN to INT_MAX needs more than 32 bits for its width: (4294967295
// - 20) / 2 = 2147483637, and adding INT_MIN gives -11. Edges past the int range are clamped one
// by one, so the result can lose its width or height.
TEST_F(ControlAlignTest, EachFlagPlacesOneEdgeAndTheFirstOfAGroupWins) {
  for (const AlignCase& c : kAlignCases) {
    const RECT start = {3, 4, 23, 14};
    // Every round needs the same start, because an unflagged axis and the old rectangle in the
    // OnRectChanged entry both depend on it.
    ctl->control->SetRect(&start);
    Clear();
    ctl->AlignToRect(&c.ref, c.flags, c.dx, c.dy);
    EXPECT_EQ(log, (std::vector<std::string>{"C: SetRect " + RectText(c.expected),
                                             "C: OnRectChanged 3,4,23,14 " + RectText(c.expected)}))
        << c.what;
  }
}

TEST_F(ControlAlignTest, NoFlagsOrNoReferenceMovesNothing) {
  const RECT ref = {0, 0, 100, 50};
  ctl->AlignToRect(&ref, 0, 5, 5);
  ctl->AlignToRect(nullptr, ALIGN_TOP, 0, 0);
  ctl->AlignToControl(ctl, 0, 0, 0);
  ctl->AlignToControl(nullptr, ALIGN_TOP, 0, 0);
  // The empty log shows that the owner's SetRect was not even called, which an unchanged rectangle
  // alone would not prove.
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(RectOf(ctl->GetHandle()), (RECT{3, 4, 23, 14}));
  EXPECT_EQ(world->GetRecordCount(), 0);
}

// The reference lies under another parent: its window rectangle is brought into
// the aligned control's parent coordinates.
TEST_F(ControlAlignTest, AnotherControlsRectangleIsConvertedBetweenParents) {
  CWorldOwner* left = Make("P", nullptr, {50, 30, 150, 130});
  CWorldOwner* right = Make("Q", nullptr, {0, 50, 200, 100});
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  CWorldOwner* child = Make("A", left, {5, 5, 25, 15});
  CWorldOwner* ref = Make("R", right, {100, 10, 140, 30});
  ASSERT_NE(child, nullptr);
  ASSERT_NE(ref, nullptr);
  Clear();

  // R's corner is at 0 + 100, 50 + 10 in the window; taking off P's corner 50, 30 leaves 50, 30.
  child->AlignToControl(ref, ALIGN_TOP | ALIGN_LEFT, 0, 0);
  EXPECT_EQ(RectOf(child->GetHandle()), (RECT{50, 30, 70, 40})) << "in P's coordinates";
  RECT inWindow{};
  child->GetRect(&inWindow, 1);
  EXPECT_EQ(inWindow, (RECT{100, 60, 120, 70})) << "on R's top-left corner";

  // In P's coordinates R spans 50,30,90,50, so the top goes to 50 + 2 = 52 and the right edge to
  // 90 + 1 = 91, which puts the left at 71.
  child->AlignToControl(ref, ALIGN_BELOW | ALIGN_RIGHT, 1, 2);
  child->GetRect(&inWindow, 1);
  EXPECT_EQ(inWindow, (RECT{121, 82, 141, 92}));
  EXPECT_EQ(log, (std::vector<std::string>{
                     "A: SetRect 50,30,70,40", "A: OnRectChanged 5,5,25,15 50,30,70,40",
                     "A: SetRect 71,52,91,62", "A: OnRectChanged 50,30,70,40 71,52,91,62"}));
}

}  // namespace
}  // namespace zelvo_test

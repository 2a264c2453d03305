// Where the stored tooltip is shown: the service's box, of the size it gave,
// standing on the control's top edge from its left edge, in window coordinates.
#include <gtest/gtest.h>

#include <climits>

#include "control_world_fixture.h"

namespace zelvo_test {
namespace {

class ControlTooltipShowTest : public WorldControlTest {
 protected:
  // The box ShowAt received, and the text SetText set first.
  RECT ShownBox(CWorldOwner* who, const char* text) {
    who->SetTooltip(text);
    Clear();
    who->ShowTooltip();
    std::vector<RefHostRecord> texts = RecordsOf(REFHOST_RECORD_TOOLTIP_TEXT);
    std::vector<RefHostRecord> shows = RecordsOf(REFHOST_RECORD_TOOLTIP_SHOW);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(shows.size(), 1u);
    if (texts.size() != 1 || shows.size() != 1) return RECT{-7, -7, -7, -7};
    EXPECT_STREQ(texts[0].text, text);
    return shows[0].rect;
  }
};

// "Hi" needs a box of 8 + 2 * 7 by 6 + 14: {0, 0, 22, 20}.
TEST_F(ControlTooltipShowTest, TheBoxKeepsItsSizeAndStandsOnTheControl) {
  CWorldOwner* low = Make("L", nullptr, {30, 40, 70, 60});
  ASSERT_NE(low, nullptr);
  EXPECT_EQ(ShownBox(low, "Hi"), (RECT{30, 20, 52, 40}))
      << "moving only the top and left edges would turn it inside out";
  CWorldOwner* top = Make("T", nullptr, {0, 0, 40, 20});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(ShownBox(top, "Hi"), (RECT{0, -20, 22, 0}));
  EXPECT_EQ(ShownBox(top, ""), (RECT{0, 0, 0, 0})) << "no text, an empty box";
}

TEST_F(ControlTooltipShowTest, TheBoxIsMappedFromTheParentIntoTheWindow) {
  CWorldOwner* parent = Make("P", nullptr, {50, 30, 150, 130});
  ASSERT_NE(parent, nullptr);
  CWorldOwner* child = Make("C", parent, {5, 25, 45, 35});
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(ShownBox(child, "Hi"), (RECT{55, 35, 77, 55}));

  // The parent's coordinates count also where no control stands behind it.
  const int bare = host->CreateElement(0, 0, nullptr, nullptr);
  ASSERT_NE(bare, 0);
  tree->AddRootElement(bare, RECT{100, 50, 200, 100});
  COwner bareOwner;
  bareOwner.handleOverride = bare;
  CWorldOwner* under = Make("U", &bareOwner, {0, 30, 10, 40});
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(ShownBox(under, "Hi"), (RECT{100, 60, 122, 80}));
}

TEST_F(ControlTooltipShowTest, AFarControlGetsABoxThatStaysWellFormed) {
  CWorldOwner* distant = Make("F", nullptr, {0, 0, 10, 10});
  ASSERT_NE(distant, nullptr);
  const RECT corner = {INT_MAX - 5, INT_MIN + 5, INT_MAX, INT_MIN + 10};
  tree->SetElementRect(distant->GetHandle(), &corner, 0);
  const RECT box = ShownBox(distant, "Hi");
  EXPECT_LE(box.left, box.right);
  EXPECT_LE(box.top, box.bottom);
  EXPECT_EQ(box, (RECT{INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 5})) << "cut at the int's ends";
}

TEST_F(ControlTooltipShowTest, WithoutAServiceNothingIsShown) {
  CWorldOwner* c = Make("C", nullptr, {30, 40, 70, 60});
  ASSERT_NE(c, nullptr);
  c->SetTooltip("Hi");
  world->SetTooltipServiceEnabled(0);
  Clear();
  c->ShowTooltip();
  EXPECT_EQ(world->GetRecordCount(), 0);
  EXPECT_STREQ(c->control->GetTooltipText(), "Hi");
}

}  // namespace
}  // namespace zelvo_test

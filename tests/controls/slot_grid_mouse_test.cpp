// Component 1050 under the mouse: the highlight follows the hovered cell, and
// hover, click and leave events name the cell and its item's value. Messages go
// straight to the grid's control base, as a window delivers them.
#include <cstdint>
#include <vector>

#include "releasing_element_host.h"
#include "slot_grid_fixture.h"

namespace zelvo_test {
namespace {

typedef std::vector<SlotGridEvent> Events;

class SlotGridMouseTest : public SlotGridTest {
 protected:
  // Created and shown, so that the grid has its tracker.
  ISlotGridControl* ShownGrid(const SlotGridShape& shape, const char* list = nullptr) {
    ISlotGridControl* grid = PlacedGrid(shape, list);
    if (grid == nullptr) return nullptr;
    Show(grid);
    TakeEvents();
    return grid;
  }
  // The highlight's place relative to the grid's, from the container.
  POINT HighlightPlace(ISlotGridControl* grid) {
    POINT layer{0, 0}, highlight{-100, -100};
    EXPECT_TRUE(PlaceOf(Object(grid).Control().GetLayer(), &layer));
    EXPECT_TRUE(PlaceOf(Object(grid).GetHighlight(), &highlight));
    return POINT{highlight.x - layer.x, highlight.y - layer.y};
  }
  bool HighlightShown(ISlotGridControl* grid) {
    return Object(grid).GetHighlight()->IsVisible() != 0;
  }
};

TEST_F(SlotGridMouseTest, OneHoverPerCellThenLeaveAndTheSameCellAgain) {
  ISlotGridControl* grid = ShownGrid({}, "5,b,20;");
  ASSERT_NE(grid, nullptr);
  EXPECT_FALSE(HighlightShown(grid)) << "hidden until hovered";
  EXPECT_EQ(Move(grid, 40, 40), 0);
  EXPECT_EQ(Move(grid, 60, 50), 0);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(5, 20)}));
  EXPECT_TRUE(HighlightShown(grid));
  EXPECT_EQ(Object(grid).GetHoverIndex(), 5);

  Move(grid, 70, 40);
  EXPECT_EQ(Leave(grid), 0);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(6), Left()}));
  EXPECT_FALSE(HighlightShown(grid));
  EXPECT_EQ(Object(grid).GetHoverIndex(), -1);

  Move(grid, 70, 40);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(6)}));
}

TEST_F(SlotGridMouseTest, TheHoverMessageCodeHoversToo) {
  ISlotGridControl* grid = ShownGrid({});
  ASSERT_NE(grid, nullptr);
  Message(grid, 0x2A1, 1, 1);
  Message(grid, 0x202, 40, 1);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(0)}));
}

struct HighlightCase {
  int lineWidth;
  int border;
  int slot;
};

// The highlight sits one pixel inside the hovered cell for every line width.
TEST_F(SlotGridMouseTest, TheHighlightMovesJustInsideTheHoveredCell) {
  for (const HighlightCase& c :
       {HighlightCase{1, 0, 5}, HighlightCase{1, 2, 11}, HighlightCase{2, 0, 5},
        HighlightCase{2, 3, 11}, HighlightCase{3, 1, 6}}) {
    SlotGridShape shape;
    shape.lineWidth = c.lineWidth;
    shape.border = c.border;
    ISlotGridControl* grid = ShownGrid(shape);
    ASSERT_NE(grid, nullptr);
    int x = 0, y = 0;
    ASSERT_TRUE(Object(grid).Geometry().CellOrigin(c.slot, &x, &y));
    Move(grid, x + 31, y + 31);
    EXPECT_EQ(Object(grid).GetHoverIndex(), c.slot) << "line " << c.lineWidth;
    const POINT place = HighlightPlace(grid);
    EXPECT_EQ(place.x, x + 1) << "line " << c.lineWidth << " border " << c.border;
    EXPECT_EQ(place.y, y + 1) << "line " << c.lineWidth << " border " << c.border;
  }
}

// A click anywhere in a drawn cell, on any of its four corners, reports that
// cell, with its item's value where it has one.
TEST_F(SlotGridMouseTest, AClickAnywhereInADrawnCellReportsThatCell) {
  for (int lineWidth : {1, 2}) {
    SlotGridShape shape;
    shape.lineWidth = lineWidth;
    shape.border = 2;
    ISlotGridControl* grid = ShownGrid(shape, "0,a,100;7,b,107;11,c,111;");
    ASSERT_NE(grid, nullptr);
    for (int slot = 0; slot < 12; ++slot) {
      int x = 0, y = 0;
      ASSERT_TRUE(Object(grid).Geometry().CellOrigin(slot, &x, &y));
      const SlotGridEvent expected =
          grid->FindItemByValue(100 + slot) == slot ? Clicked(slot, 100u + slot) : Clicked(slot);
      for (const POINT& p :
           {POINT{x, y}, POINT{x + 31, y}, POINT{x, y + 31}, POINT{x + 31, y + 31}})
        Click(grid, p.x, p.y);
      EXPECT_EQ(TakeEvents(), (Events(4, expected))) << "line " << lineWidth << " slot " << slot;
    }
  }
}

TEST_F(SlotGridMouseTest, PointsOutsideTheCellsSendNothing) {
  SlotGridShape shape;
  shape.border = 4;
  ISlotGridControl* grid = ShownGrid(shape);
  ASSERT_NE(grid, nullptr);
  for (const POINT& p :
       {POINT{3, 10}, POINT{10, 3}, POINT{4 + 4 * 33, 10}, POINT{10, 4 + 3 * 33}, POINT{-5, -5}})
    Click(grid, p.x, p.y), Move(grid, p.x, p.y);
  EXPECT_EQ(TakeEvents(), Events{});
}

// The point's halves are signed 16-bit values: 0xFFFF is -1, not 65535, which
// would lie in the fourth column of cells 20000 pixels wide.
TEST_F(SlotGridMouseTest, CoordinatesAreSignExtendedFrom16Bits) {
  SlotGridShape shape;
  shape.rows = 2;
  shape.columns = 4;
  shape.cellWidth = 20000;
  shape.cellHeight = 20000;
  ISlotGridControl* grid = ShownGrid(shape);
  ASSERT_NE(grid, nullptr);
  Click(grid, -1, 5);
  Click(grid, 5, -32768);
  Click(grid, -32768, -1);
  EXPECT_EQ(TakeEvents(), Events{});
  Click(grid, 32767, 32767);
  Click(grid, 0, 0);
  EXPECT_EQ(TakeEvents(), (Events{Clicked(5), Clicked(0)}));
}

TEST_F(SlotGridMouseTest, PastTheHoverLimitTheHighlightMovesButHidesAndNothingIsSent) {
  IPropertySet* set = GridSet({});
  set->SetInt(PID_SLOTGRID_HOVER_LIMIT, 3);
  ISlotGridControl* grid = Created(NewGrid(), set);
  ASSERT_NE(grid, nullptr);
  Show(grid);
  TakeEvents();
  Move(grid, 100, 1);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(3)}));
  EXPECT_TRUE(HighlightShown(grid));
  Move(grid, 1, 34);
  EXPECT_EQ(TakeEvents(), Events{});
  EXPECT_FALSE(HighlightShown(grid));
  EXPECT_EQ(HighlightPlace(grid).y, 35) << "moved to cell 4 all the same";
  Move(grid, 1, 1);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(0)}));
  EXPECT_TRUE(HighlightShown(grid));
}

TEST_F(SlotGridMouseTest, WithTheHighlightSwitchedOffItStaysHiddenButHoversAreSent) {
  IPropertySet* set = GridSet({});
  set->SetInt(PID_SLOTGRID_HIGHLIGHT, 0);
  ISlotGridControl* grid = Created(NewGrid(), set);
  ASSERT_NE(grid, nullptr);
  Show(grid);
  TakeEvents();
  Move(grid, 1, 1);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(0)}));
}

TEST_F(SlotGridMouseTest, UntilTheGridIsShownMessagesDoNothing) {
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;");
  ASSERT_NE(grid, nullptr);
  TakeEvents();
  EXPECT_EQ(Move(grid, 1, 1), 0);
  EXPECT_EQ(Click(grid, 1, 1), 0);
  EXPECT_EQ(Leave(grid), 0);
  EXPECT_EQ(TakeEvents(), Events{});
  EXPECT_EQ(Object(grid).GetHoverIndex(), -1);
}

TEST_F(SlotGridMouseTest, RemovingTheHoveredItemKeepsTheHover) {
  ISlotGridControl* grid = ShownGrid({}, "1,a,9;");
  ASSERT_NE(grid, nullptr);
  Move(grid, 40, 1);
  grid->RemoveItem(1);
  EXPECT_EQ(Object(grid).GetHoverIndex(), 1);
  Click(grid, 40, 1);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(1, 9), Clicked(1)}));
}

TEST_F(SlotGridMouseTest, TheHighlightFollowsTheHoveredCellWhenTheCellsChange) {
  ISlotGridControl* grid = ShownGrid({});
  ASSERT_NE(grid, nullptr);
  Move(grid, 40, 40);
  IPropertySet* set = NewSet();
  set->SetInt(PID_SLOTGRID_LINE_WIDTH, 3);
  grid->ApplyProperties(set);
  EXPECT_EQ(HighlightPlace(grid).x, 1 + 35 + 1);
  EXPECT_TRUE(HighlightShown(grid));

  set = NewSet();
  set->SetInt(PID_SLOTGRID_ROWS, 1);
  grid->ApplyProperties(set);
  EXPECT_EQ(Object(grid).GetHoverIndex(), -1) << "cell 5 is gone";
  EXPECT_FALSE(HighlightShown(grid));
  TakeEvents();
  Move(grid, 40, 1);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(1)}));
}

// The world's own mouse: window coordinates reach the grid in its own, a press
// is a click, and moving off the grid sends the leave.
TEST_F(SlotGridMouseTest, TheWorldsMouseHoversClicksAndLeavesTheGrid) {
  SlotGridShape shape;
  shape.lineWidth = 2;
  ISlotGridControl* grid = ShownGrid(shape, "5,b,20;");
  ASSERT_NE(grid, nullptr);
  // The grid lies at (10, 20); cell 5 starts at (35, 35) within it.
  ASSERT_EQ(world->MouseTarget(10 + 35, 20 + 35), grid->GetHandle());
  EXPECT_EQ(world->MouseMove(10 + 35, 20 + 35), 0);
  EXPECT_EQ(world->MouseMove(10 + 66, 20 + 66), 0);
  EXPECT_EQ(world->MouseDown(10 + 66, 20 + 66, REFHOST_BUTTON_LEFT), 0);
  world->MouseUp(10 + 66, 20 + 66, REFHOST_BUTTON_LEFT);
  world->MouseMove(2, 2);
  EXPECT_EQ(TakeEvents(), (Events{Hovered(5, 20), Clicked(5, 20), Left()}));
  EXPECT_EQ(Object(grid).GetHoverIndex(), -1);
}

class SlotGridReleaseTest : public SlotGridMouseTest, public ::testing::WithParamInterface<int> {};

// The host's handler releases the grid from inside the event: the grid stays
// until the message is done with, then goes with every host component it held.
TEST_P(SlotGridReleaseTest, ReleasedFromItsOwnEventHandlerItGoesOnceTheMessageReturns) {
  const int code = GetParam();
  CReleasingElementHost releasing(host);
  IPropertySet* set = GridSet({});
  set->SetString(PID_SLOTGRID_ITEMS, "0,a,1;5,b,2;");
  set->SetUInt(PID_ELEMENT_HOST, static_cast<unsigned>(reinterpret_cast<uintptr_t>(&releasing)));
  IPropertySet* message = NewSet();
  const int before = LiveHostComponents();
  ISlotGridControl* grid = Created(NewGrid(), set);
  ASSERT_NE(grid, nullptr);
  Show(grid);
  IControlBase* base = host->GetControlBase(grid->GetHandle());
  ASSERT_NE(base, nullptr);
  // Over cell 5 first, so that a leave has a hover to end.
  message->SetInt(PID_MESSAGE_CODE, 0x200);
  message->SetUInt(PID_MESSAGE_PARAM2, (40u << 16) | 40u);
  base->HandleMessage(message);
  Forget(grid);
  releasing.Arm(code, ComponentFromInterface(grid));

  const int messageCode = code == EVT_SLOTGRID_CLICK   ? 0x201
                          : code == EVT_SLOTGRID_HOVER ? 0x200
                                                       : 0x2A3;
  message->SetInt(PID_MESSAGE_CODE, messageCode);
  message->SetUInt(PID_MESSAGE_PARAM2, (1u << 16) | 1u);
  EXPECT_EQ(base->HandleMessage(message), 0);
  EXPECT_EQ(releasing.Released(), 1);
  EXPECT_EQ(LiveHostComponents(), before);
  EXPECT_EQ(world->GetContainerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Events, SlotGridReleaseTest,
                         ::testing::Values(EVT_SLOTGRID_CLICK, EVT_SLOTGRID_HOVER,
                                           EVT_SLOTGRID_LEAVE));

}  // namespace
}  // namespace zelvo_test

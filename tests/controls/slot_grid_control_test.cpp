// Component 1050's items as a host sets them: through the interface and the
// list property, each in its own slot's cell, and every element it made given
// back.
#include <string>
#include <vector>

#include "slot_grid_fixture.h"

namespace zelvo_test {
namespace {

// Drives grids through their interface and checks the results against the cells, the world's
// container and the count of live host components. PlacedGrid applies geometry and items before
// creating the grid, and Show must come before any check of a position, since an element has a
// place only once it is in the container. ExpectInCell subtracts the place of the grid's layer, so
// expected coordinates are relative to the grid. Tests for refusal, reuse and removal take the
// live or container count first and compare it afterwards, which reveals elements leaked or left
// behind.
class SlotGridItemTest : public SlotGridTest {
 protected:
  // Where the control's own origin lies in the container: its layer's place.
  POINT Origin(ISlotGridControl* grid) {
    POINT at{-1, -1};
    // EXPECT is used because a function that returns a value cannot contain ASSERT. On failure the
    // test is marked failed and the helper still returns a point.
    EXPECT_TRUE(PlaceOf(Object(grid).Control().GetLayer(), &at));
    return at;
  }
  // Expects slot's element in the container at the slot's cell.
  void ExpectInCell(ISlotGridControl* grid, int slot, int cellX, int cellY) {
    IItemElement* element = Object(grid).GetItemElement(slot);
    // A failed ASSERT leaves only this helper; the calling test continues with its next statement.
    ASSERT_NE(element, nullptr) << "slot " << slot;
    POINT at{-1, -1};
    ASSERT_TRUE(PlaceOf(element, &at)) << "slot " << slot << " is not shown";
    const POINT origin = Origin(grid);
    EXPECT_EQ(at.x - origin.x, cellX) << "slot " << slot;
    EXPECT_EQ(at.y - origin.y, cellY) << "slot " << slot;
  }
};

// Slot 5 of a grid four columns wide is row 1, column 1. Cells of 32 with lines of 1 step by 33
// and the first starts at 1, so the item belongs at 1 + 33 = 34 both ways.
TEST_F(SlotGridItemTest, AnAddedItemIsSizedToItsCellAndShownThere) {
  ISlotGridControl* grid = PlacedGrid({});
  ASSERT_NE(grid, nullptr);
  Show(grid);
  EXPECT_EQ(grid->AddItem(5, "sword.png", 7), 1);
  IItemElement* element = Object(grid).GetItemElement(5);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->GetWidth(), 32);
  EXPECT_EQ(element->GetHeight(), 32);
  ExpectInCell(grid, 5, 34, 34);
  EXPECT_EQ(grid->GetItemValue(5), 7);
  EXPECT_EQ(grid->FindItemByValue(7), 5);
}

// The first cell starts one pixel inside the border, at 3 + 1 = 4, whatever the line width. Slot
// 11 is column 3, row 2: 4 + 3 * 34 = 106 and 4 + 2 * 34 = 72.
TEST_F(SlotGridItemTest, WithLineWidthTwoTheCellsStepBy34) {
  SlotGridShape shape;
  shape.lineWidth = 2;
  shape.border = 3;
  ISlotGridControl* grid = PlacedGrid(shape, "0,a,1;5,b,2;11,c,3;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  ExpectInCell(grid, 0, 4, 4);
  ExpectInCell(grid, 5, 38, 38);
  ExpectInCell(grid, 11, 106, 72);
}

// Sparse slots: every item in its own slot's cell, whether it was shown by
// AddItem or by attaching.
TEST_F(SlotGridItemTest, SparseItemsStayInTheirOwnSlotsCells) {
  ISlotGridControl* grid = PlacedGrid({}, "0,a,10;5,b,20;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  ExpectInCell(grid, 0, 1, 1);
  ExpectInCell(grid, 5, 34, 34);
  // Slot 9 is the third item but must go to its own cell, column 1 of row 2, at y = 1 + 2 * 33 =
  // 67. Placing by item order would put it in the cell of slot 2.
  EXPECT_EQ(grid->AddItem(9, "c", 30), 1);
  ExpectInCell(grid, 9, 34, 67);
}

struct RefusedCase {
  int slot;
  const char* name;
};

TEST_F(SlotGridItemTest, AnItemOutsideTheGridOrWithoutANameIsRefusedAndChangesNothing) {
  ISlotGridControl* grid = PlacedGrid({}, "1,a,10;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  const int live = LiveHostComponents();
  const int shown = world->GetContainerCount();
  // The grid has 12 cells, so 12 is the first slot past the end. Slot -1 is left out because
  // AddItem treats it as an append. The null name is tried on both a taken slot and a free one.
  for (const RefusedCase& c :
       {RefusedCase{12, "x"}, RefusedCase{INT_MAX, "x"}, RefusedCase{-2, "x"},
        RefusedCase{INT_MIN, "x"}, RefusedCase{1, nullptr}, RefusedCase{3, nullptr}}) {
    EXPECT_EQ(grid->AddItem(c.slot, c.name, 99), 0) << "slot " << c.slot;
    EXPECT_EQ(Object(grid).GetItemCount(), 1) << "slot " << c.slot;
  }
  EXPECT_EQ(grid->GetItemValue(1), 10);
  EXPECT_EQ(grid->FindItemByValue(99), -1);
  EXPECT_EQ(LiveHostComponents(), live);
  EXPECT_EQ(world->GetContainerCount(), shown);
}

TEST_F(SlotGridItemTest, AnItemTheHostWillNotMakeIsRefusedAndChangesNothing) {
  ISlotGridControl* grid = PlacedGrid({}, "1,a,10;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  const int live = LiveHostComponents();
  // While item elements cannot be made, new slots are refused, but replacing slot 1 still succeeds
  // because it needs no new element.
  m_client->FailComponent(ID_ITEM_ELEMENT, 1);
  EXPECT_EQ(grid->AddItem(2, "b", 20), 0);
  EXPECT_EQ(grid->AppendItem("c", 30), 0);
  EXPECT_EQ(grid->AddItem(1, "d", 40), 1) << "the slot's own element is reused";
  m_client->FailComponent(ID_ITEM_ELEMENT, 0);
  EXPECT_EQ(Object(grid).GetItemCount(), 1);
  EXPECT_EQ(grid->GetItemValue(1), 40);
  EXPECT_EQ(LiveHostComponents(), live);
}

// Without its background, lines and highlight the grid still holds, shows and
// reports its items; hovering needs the highlight, so none is reported.
TEST_F(SlotGridItemTest, WithoutTheHostsDecorationsAndLinesTheGridStillWorks) {
  // The failures cover only the making of the grid and are switched off before anything else is
  // asked of the host.
  m_client->FailComponent(ID_DECORATION_ELEMENT, 1);
  m_client->FailComponent(ID_GRID_LINES_ELEMENT, 1);
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;5,b,2;");
  m_client->FailComponent(ID_DECORATION_ELEMENT, 0);
  m_client->FailComponent(ID_GRID_LINES_ELEMENT, 0);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(Object(grid).GetHighlight(), nullptr);
  ASSERT_EQ(Object(grid).GetGridLines(), nullptr);
  Show(grid);
  ExpectInCell(grid, 5, 34, 34);
  // Drops the events recorded so far. The point (40, 40) lies in slot 5, which spans 34 to 65 both
  // ways, and comparing the whole list proves that the move reported no hover.
  TakeEvents();
  Move(grid, 40, 40);
  Click(grid, 40, 40);
  EXPECT_EQ(TakeEvents(), (std::vector<SlotGridEvent>{Clicked(5, 2)}));
  IRefHostSurface* surface = m_client->CreateSurface(100, 100);
  ASSERT_NE(surface, nullptr);
  grid->Draw(surface, 0, 0);
  surface->Destroy();
}

// No properties are applied and Create is not called, so there is no cell for even slot 0 or an
// append.
TEST_F(SlotGridItemTest, BeforeTheGridHasCellsEveryItemIsRefused) {
  ISlotGridControl* grid = NewGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->AddItem(0, "a", 1), 0);
  EXPECT_EQ(grid->AppendItem("a", 1), 0);
}

TEST_F(SlotGridItemTest, ReplacingAnItemKeepsItsElementAndTakesTheNewValue) {
  ISlotGridControl* grid = PlacedGrid({});
  ASSERT_NE(grid, nullptr);
  Show(grid);
  ASSERT_EQ(grid->AddItem(2, "a", 1), 1);
  IItemElement* first = Object(grid).GetItemElement(2);
  const int live = LiveHostComponents();
  ASSERT_EQ(grid->AddItem(2, "b", 5), 1);
  // The same pointer and an unchanged live count together show that the element was reused, not
  // released and made again.
  EXPECT_EQ(Object(grid).GetItemElement(2), first);
  EXPECT_EQ(LiveHostComponents(), live);
  EXPECT_EQ(grid->GetItemValue(2), 5);
  EXPECT_EQ(grid->FindItemByValue(1), -1);
}

TEST_F(SlotGridItemTest, ValuesAreSetReadAndFoundBySlot) {
  ISlotGridControl* grid = PlacedGrid({}, "4,a,10;2,b,10;7,c,3;");
  ASSERT_NE(grid, nullptr);
  // Slots 2 and 4 both hold 10. The search goes by slot, not by list order, in which slot 4 came
  // first.
  EXPECT_EQ(grid->FindItemByValue(10), 2) << "the lowest slot";
  EXPECT_EQ(grid->SetItemValue(7, -4), 1);
  EXPECT_EQ(grid->GetItemValue(7), -4);
  // Setting a value does not create an item: an empty slot returns 0. Reading an empty slot also
  // gives 0, so that result alone cannot tell it from an item whose value is 0.
  EXPECT_EQ(grid->SetItemValue(8, 1), 0);
  EXPECT_EQ(grid->GetItemValue(8), 0);
  EXPECT_EQ(grid->FindItemByValue(3), -1);
}

// Append after the last item while the slots are dense; past a gap the count
// names a taken slot, and the item goes to the lowest free cell instead of
// overwriting that slot's item.
TEST_F(SlotGridItemTest, AppendingNeverOverwritesAnItem) {
  SlotGridShape shape;
  shape.rows = 1;
  shape.columns = 4;
  ISlotGridControl* grid = PlacedGrid(shape, "1,a,10;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  const int shown = world->GetContainerCount();
  const int live = LiveHostComponents();
  // The count is 1 and slot 1 is taken, so the item goes to slot 0. The next append finds the
  // count, 2, free and takes slot 2.
  EXPECT_EQ(grid->AppendItem("b", 20), 1);
  EXPECT_EQ(grid->GetItemValue(1), 10) << "slot 1 kept its item";
  EXPECT_EQ(grid->FindItemByValue(20), 0);
  EXPECT_EQ(grid->AppendItem("c", 30), 1);
  EXPECT_EQ(grid->FindItemByValue(30), 2);
  // Slot -1 means append: the count is 3, so the item takes slot 3 and fills the grid.
  EXPECT_EQ(grid->AddItem(-1, "d", 40), 1);
  EXPECT_EQ(grid->FindItemByValue(40), 3);
  EXPECT_EQ(grid->AppendItem("e", 50), 0) << "every cell is taken";
  EXPECT_EQ(Object(grid).GetItemCount(), 4);
  // One element per item, each shown once: none orphaned.
  EXPECT_EQ(LiveHostComponents(), live + 3);
  EXPECT_EQ(world->GetContainerCount(), shown + 3);
  for (int slot = 0; slot < 4; ++slot) ExpectInCell(grid, slot, 1 + 33 * slot, 1);
}

TEST_F(SlotGridItemTest, AppendingToDenseSlotsTakesTheNextSlot) {
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;1,b,2;5,c,3;");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->AppendItem("d", 4), 1);
  EXPECT_EQ(grid->FindItemByValue(4), 3) << "the count, 3, is free";
}

TEST_F(SlotGridItemTest, RemovingAnItemTakesItsElementOutOfTheContainerAndReleasesIt) {
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;3,b,2;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  IItemElement* element = Object(grid).GetItemElement(3);
  ASSERT_GE(world->GetContainerIndex(element), 0);
  const int live = LiveHostComponents();
  // RemoveItem returns 0 for a removed item, an empty slot and a negative slot alike, so the live
  // count is what shows that exactly one element was released.
  EXPECT_EQ(grid->RemoveItem(3), 0);
  EXPECT_EQ(grid->RemoveItem(3), 0);
  EXPECT_EQ(grid->RemoveItem(-7), 0);
  EXPECT_EQ(LiveHostComponents(), live - 1);
  EXPECT_EQ(Object(grid).GetItemElement(3), nullptr);
  EXPECT_EQ(grid->GetItemValue(0), 1);

  // Taken after slot 3 was removed, so only the item of slot 0 is still to leave. The live count
  // dates from before that removal and therefore drops by two.
  const int shown = world->GetContainerCount();
  grid->RemoveAllItems();
  EXPECT_EQ(Object(grid).GetItemCount(), 0);
  EXPECT_EQ(LiveHostComponents(), live - 2);
  EXPECT_EQ(world->GetContainerCount(), shown - 1);
}

// New cells move the items already shown to them and resize them; an item
// whose slot left the grid is taken out of the container.
TEST_F(SlotGridItemTest, ItemsShownFollowTheCellsWhenTheyChange) {
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;5,b,2;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  // This set holds only what changes; the cell height stays 32 and the columns stay 4. Slot 5
  // moves to 2 + 22 = 24 across and 2 + 34 = 36 down.
  IPropertySet* set = NewSet();
  set->SetInt(PID_SLOTGRID_CELL_WIDTH, 20);
  set->SetInt(PID_SLOTGRID_LINE_WIDTH, 2);
  set->SetInt(PID_SLOTGRID_BORDER, 1);
  grid->ApplyProperties(set);
  ExpectInCell(grid, 0, 2, 2);
  ExpectInCell(grid, 5, 24, 36);
  EXPECT_EQ(Object(grid).GetItemElement(5)->GetWidth(), 20);

  set = NewSet();
  // One row of four columns leaves slots 0 to 3, so slot 5 loses its cell but keeps its item and
  // value.
  set->SetInt(PID_SLOTGRID_ROWS, 1);
  grid->ApplyProperties(set);
  ExpectInCell(grid, 0, 2, 2);
  EXPECT_LT(world->GetContainerIndex(Object(grid).GetItemElement(5)), 0);
  EXPECT_EQ(grid->GetItemValue(5), 2) << "the item itself stays";
}

struct ListCase {
  const char* list;
  std::vector<int> slots;  // in order
  std::vector<int> values;
};

// The list replaces every item; entries the grid cannot hold are skipped and
// an entry without its value ends the list.
TEST_F(SlotGridItemTest, TheListPropertyReplacesTheItems) {
  // The last value needs no closing semicolon. In the third list only slot 11 fits: negative slots
  // are skipped, even the -1 that AddItem would append, and so are 12 and a number too large for
  // an int. A slot that is not a number reads as 0.
  const ListCase cases[] = {
      {"0,a,10;1,b,20;", {0, 1}, {10, 20}},
      {"0,a,10;1,b,20", {0, 1}, {10, 20}},
      {"-1,a,10;-3,b,20;11,c,30;12,d,40;99999999999,e,50;", {11}, {30}},
      {"2,a,10;4,b", {2}, {10}},
      {"garbage", {}, {}},
      {"", {}, {}},
      {"x,a,5;", {0}, {5}},
  };
  ISlotGridControl* grid = PlacedGrid({}, "7,old,1;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  for (const ListCase& c : cases) {
    IPropertySet* set = NewSet();
    set->SetString(PID_SLOTGRID_ITEMS, c.list);
    grid->ApplyProperties(set);
    // No list here names slot 7, so an element found there would be left over from the grid's
    // first list.
    EXPECT_EQ(Object(grid).GetItemElement(7), nullptr) << c.list;
    ASSERT_EQ(Object(grid).GetItemCount(), static_cast<int>(c.slots.size())) << c.list;
    for (size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(grid->GetItemValue(c.slots[i]), c.values[i]) << c.list;
      EXPECT_EQ(grid->FindItemByValue(c.values[i]), c.slots[i]) << c.list;
      int x = 0, y = 0;
      ASSERT_TRUE(Object(grid).Geometry().CellOrigin(c.slots[i], &x, &y));
      ExpectInCell(grid, c.slots[i], x, y);
    }
  }
  EXPECT_EQ(grid->FindItemByValue(1), -1);
}

TEST_F(SlotGridItemTest, AListLongerThanTheHostsBufferIsCutAt1023Characters) {
  ISlotGridControl* grid = PlacedGrid({});
  ASSERT_NE(grid, nullptr);
  // The second entry's value would end at character 1025.
  std::string list = "0,a,1;1," + std::string(1023 - 8 - 2, 'n') + ",77;";
  IPropertySet* set = NewSet();
  set->SetString(PID_SLOTGRID_ITEMS, list.c_str());
  grid->ApplyProperties(set);
  EXPECT_EQ(grid->GetItemValue(1), 7);
}

TEST_F(SlotGridItemTest, HugeRowAndColumnCountsGiveAFiniteGrid) {
  ISlotGridControl* grid = NewGrid();
  ASSERT_NE(grid, nullptr);
  IPropertySet* set = GridSet({});
  set->SetInt(PID_SLOTGRID_ROWS, INT_MAX);
  set->SetInt(PID_SLOTGRID_COLUMNS, INT_MAX);
  set->SetInt(PID_SLOTGRID_LINE_WIDTH, -3);
  grid->ApplyProperties(set);
  ASSERT_EQ(grid->Create(0, nullptr), 1);
  // The product of rows and columns does not fit an int, so the cell count stops at INT_MAX. The
  // last valid slot is then INT_MAX - 1, and a negative line width counts as 0.
  EXPECT_EQ(Object(grid).GetCellCount(), INT_MAX);
  EXPECT_EQ(Object(grid).Geometry().nLineWidth, 0);
  EXPECT_EQ(grid->AddItem(INT_MAX - 1, "a", 3), 1);
  set = NewSet();
  // A negative row count gives no cells, not a negative cell count.
  set->SetInt(PID_SLOTGRID_ROWS, -4);
  grid->ApplyProperties(set);
  EXPECT_EQ(Object(grid).GetCellCount(), 0);
}

TEST_F(SlotGridItemTest, CreatingAndReleasingAGridGivesBackEveryHostComponent) {
  IPropertySet* set = GridSet({});
  set->SetString(PID_SLOTGRID_ITEMS, "0,a,1;3,b,2;5,c,3;");
  // Counted after the property set is built but before the grid is made, so the difference covers
  // the grid and what it obtains.
  const int before = LiveHostComponents();
  ISlotGridControl* grid = Created(NewGrid(), set);
  ASSERT_NE(grid, nullptr);
  Show(grid);
  ASSERT_EQ(grid->AddItem(6, "d", 4), 1);
  // Four items account for four components; the count must be higher still because the grid holds
  // others besides its items.
  EXPECT_GT(LiveHostComponents(), before + 4);
  Forget(grid);
  grid->Release(0);
  EXPECT_EQ(LiveHostComponents(), before);
  EXPECT_EQ(world->GetContainerCount(), 0) << "nothing of the grid is left in the container";
}

}  // namespace
}  // namespace zelvo_test

// The slots of the slot grid's interface, from the compiler's own numbering.
#include <gtest/gtest.h>

#include "slot_of.h"
#include "zelvo/host/decoration_element.h"
#include "zelvo/host/grid_lines_element.h"
#include "zelvo/host/item_element.h"
#include "zelvo/slot_grid.h"

namespace {

// Pins the position of interface operations in their virtual tables, which callers built
// separately rely on. An operation inserted or moved in an interface shifts those after it and
// fails here. The grid's own operations run from 40 to 48.
TEST(SlotGridSlots, TheGridsOperationsFollowIVisualControlThenTheTail) {
  EXPECT_SLOT(ISlotGridControl, GetComponentID, 0);
  EXPECT_SLOT(ISlotGridControl, Create, 5);
  EXPECT_SLOT(ISlotGridControl, PostNotify, 39);
  EXPECT_SLOT(ISlotGridControl, AddItem, 40);
  EXPECT_SLOT(ISlotGridControl, AppendItem, 41);
  EXPECT_SLOT(ISlotGridControl, RemoveItem, 42);
  EXPECT_SLOT(ISlotGridControl, SetItemValue, 43);
  EXPECT_SLOT(ISlotGridControl, GetItemValue, 44);
  EXPECT_SLOT(ISlotGridControl, FindItemByValue, 45);
  EXPECT_SLOT(ISlotGridControl, RemoveAllItems, 46);
  EXPECT_SLOT(ISlotGridControl, Uninitialise, 47);
  EXPECT_SLOT(ISlotGridControl, GetConfigPath, 48);
}

// ApplyProperties is expected at 18 in all three interfaces, but slot 19 differs: SetSize on an
// item, SetExtent on the grid lines.
TEST(SlotGridSlots, TheHostElementsOperationsSitWhereTheGridCallsThem) {
  EXPECT_SLOT(IItemElement, ApplyProperties, 18);
  EXPECT_SLOT(IItemElement, SetSize, 19);
  EXPECT_SLOT(IGridLinesElement, ApplyProperties, 18);
  EXPECT_SLOT(IGridLinesElement, SetExtent, 19);
  EXPECT_SLOT(IGridLinesElement, ClearLines, 20);
  EXPECT_SLOT(IGridLinesElement, AddLine, 21);
  EXPECT_SLOT(IDecorationElement, ApplyProperties, 18);
}

}  // namespace

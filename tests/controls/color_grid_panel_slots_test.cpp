// The colour grid panel's interface slots from the compiler's own numbering,
// and where the object keeps its interfaces.
#include <gtest/gtest.h>

#include "slot_of.h"
#include "timecounter/color_grid_panel.h"
#include "zelvo/color_grid_panel.h"

namespace {

using zelvo_test::ExpectSlots;

TEST(ColorGridPanelSlots, IVisualControlThenOnlyTheTail) {
  ExpectSlots({
      NAMED_SLOT(IColorGridPanel, GetComponentID, 0),
      NAMED_SLOT(IColorGridPanel, Create, 5),
      NAMED_SLOT(IColorGridPanel, Draw, 14),
      NAMED_SLOT(IColorGridPanel, PostNotify, 39),
      NAMED_SLOT(IColorGridPanel, Uninitialise, 40),
      NAMED_SLOT(IColorGridPanel, GetConfigPath, 41),
      // No layer may put a virtual function ahead of the interface's own.
      NAMED_SLOT(CColorGridPanel, Draw, 14),
      NAMED_SLOT(CColorGridPanel, Uninitialise, 40),
      NAMED_SLOT(CColorGridPanel, GetConfigPath, 41),
      NAMED_SLOT(ICellGridData, SetCell, 0),
      NAMED_SLOT(ICellGridData, RemoveCell, 1),
      NAMED_SLOT(ICellGridData, GetCell, 2),
      NAMED_SLOT(ICellGridData, ClearCells, 3),
  });
}

TEST(ColorGridPanelSlots, TheLayoutNamesComponent1052AndTheCellDataFollowsOnePointerOn) {
  EXPECT_EQ(TComponentLayout<IColorGridPanel>::kComponentId, 1052);
  EXPECT_EQ(ComponentOffset<IColorGridPanel>(), 0);
  static_assert(HasPointerWideInterfaces<TInterfaces<IColorGridPanel, ICellGridData>>());
  EXPECT_EQ(CellGridDataOf(nullptr), nullptr);
}

}  // namespace

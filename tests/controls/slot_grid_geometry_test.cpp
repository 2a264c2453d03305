// Where the slot grid's cells lie and which cell a point hits: a point anywhere
// in a drawn cell hits that cell, whatever the line width.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "controls/slot_grid_geometry.h"

namespace {

// 3 rows, 4 columns, 32 x 32 cells.
CSlotGridGeometry Grid(int lineWidth, int border) {
  CSlotGridGeometry grid;
  grid.nRows = 3;
  grid.nColumns = 4;
  grid.nCellWidth = 32;
  grid.nCellHeight = 32;
  grid.nLineWidth = lineWidth;
  grid.nBorder = border;
  return grid;
}

struct OriginCase {
  int lineWidth;
  int border;
  int slot;
  int x;
  int y;
};

std::ostream& operator<<(std::ostream& os, const OriginCase& c) {
  return os << "line " << c.lineWidth << " border " << c.border << " slot " << c.slot;
}

class SlotGridOriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(SlotGridOriginTest, TheCellStartsOnePixelInsideAndStepsByCellAndLine) {
  const OriginCase& c = GetParam();
  int x = -1, y = -1;
  ASSERT_TRUE(Grid(c.lineWidth, c.border).CellOrigin(c.slot, &x, &y));
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Origins, SlotGridOriginTest,
                         ::testing::Values(OriginCase{1, 0, 0, 1, 1}, OriginCase{1, 0, 5, 34, 34},
                                           OriginCase{1, 0, 11, 100, 67},
                                           OriginCase{1, 3, 5, 37, 37}, OriginCase{2, 0, 1, 35, 1},
                                           OriginCase{2, 0, 5, 35, 35},
                                           OriginCase{2, 0, 11, 103, 69},
                                           OriginCase{0, 2, 6, 67, 35}));

TEST(SlotGridGeometry, SlotsOutsideTheGridHaveNoOrigin) {
  const CSlotGridGeometry grid = Grid(1, 0);
  int x = 7, y = 7;
  for (int slot : {-1, -2, INT_MIN, 12, 13, INT_MAX}) {
    EXPECT_FALSE(grid.CellOrigin(slot, &x, &y)) << slot;
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
  }
}

TEST(SlotGridGeometry, WithoutACellSizeEverySlotLiesInTheFirstCell) {
  CSlotGridGeometry grid = Grid(1, 4);
  grid.nCellWidth = 0;
  int x = 0, y = 0;
  ASSERT_TRUE(grid.CellOrigin(7, &x, &y));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
}

// Every pixel of every drawn cell, and the line or border pixels before it,
// hit that cell; the first pixel past the last line and column hits nothing.
TEST(SlotGridGeometry, EveryPixelOfADrawnCellHitsItForLineWidthsOneAndTwo) {
  for (int lineWidth : {1, 2}) {
    for (int border : {0, 3}) {
      const CSlotGridGeometry grid = Grid(lineWidth, border);
      for (int slot = 0; slot < grid.CellCount(); ++slot) {
        int left = 0, top = 0;
        ASSERT_TRUE(grid.CellOrigin(slot, &left, &top));
        for (int y = top; y < top + grid.nCellHeight; ++y)
          for (int x = left; x < left + grid.nCellWidth; ++x)
            ASSERT_EQ(grid.HitTest(x, y), slot)
                << "line " << lineWidth << " border " << border << " at (" << x << ", " << y << ")";
        EXPECT_EQ(grid.HitTest(left - 1, top - 1), slot) << "the line before belongs to it";
      }
    }
  }
}

struct HitCase {
  int lineWidth;
  int border;
  int x;
  int y;
  int slot;
};

std::ostream& operator<<(std::ostream& os, const HitCase& c) {
  return os << "line " << c.lineWidth << " border " << c.border << " (" << c.x << ", " << c.y
            << ")";
}

class SlotGridHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(SlotGridHitTest, ThePointHitsTheExpectedSlot) {
  const HitCase& c = GetParam();
  EXPECT_EQ(Grid(c.lineWidth, c.border).HitTest(c.x, c.y), c.slot);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SlotGridHitTest,
    ::testing::Values(
        // With width 1: the documented cases, the border pixel and the far edges.
        HitCase{1, 0, 40, 40, 5}, HitCase{1, 0, 33, 1, 1}, HitCase{1, 0, 0, 0, 0},
        HitCase{1, 0, 131, 98, 11}, HitCase{1, 0, 132, 0, -1}, HitCase{1, 0, 0, 99, -1},
        HitCase{1, 2, 1, 1, -1}, HitCase{1, 2, 2, 2, 0}, HitCase{1, 0, -1, 5, -1},
        // With width 2 the second column starts at 35, after the lines at 33 and 34.
        HitCase{2, 0, 32, 1, 0}, HitCase{2, 0, 33, 1, 1}, HitCase{2, 0, 66, 1, 1},
        HitCase{2, 0, 67, 1, 2}, HitCase{2, 0, 100, 100, 10}, HitCase{2, 0, 134, 1, 3},
        HitCase{2, 0, 135, 1, -1}, HitCase{2, 0, 0, 0, 0},
        // The limits of a 16-bit coordinate.
        HitCase{1, 0, -32768, -32768, -1}, HitCase{1, 0, 32767, 32767, -1},
        // Offsets beyond 32 bits: 6,442,450,941 over 2,147,483,679 is column and row 2.
        HitCase{INT_MAX, INT_MIN, INT_MAX, INT_MAX, 10}));

TEST(SlotGridGeometry, NoCellSizeOrGridHitsNothing) {
  CSlotGridGeometry grid = Grid(1, 0);
  grid.nCellHeight = 0;
  EXPECT_EQ(grid.HitTest(5, 5), -1);
  grid = Grid(1, 0);
  grid.nRows = 0;
  EXPECT_EQ(grid.HitTest(5, 5), -1);
  EXPECT_EQ(grid.CellCount(), 0);
}

TEST(SlotGridGeometry, ANegativeLineWidthCountsAsNone) {
  const CSlotGridGeometry negative = Grid(-5, 0);
  const CSlotGridGeometry none = Grid(0, 0);
  int x = 0, y = 0, nx = 0, ny = 0;
  ASSERT_TRUE(negative.CellOrigin(5, &x, &y));
  ASSERT_TRUE(none.CellOrigin(5, &nx, &ny));
  EXPECT_EQ(x, nx);
  EXPECT_EQ(y, ny);
  for (int p : {0, 31, 32, 33, 64, 127}) EXPECT_EQ(negative.HitTest(p, p), none.HitTest(p, p)) << p;
}

TEST(SlotGridGeometry, HugeSizesNeitherWrapNorOverflow) {
  CSlotGridGeometry grid;
  grid.nRows = INT_MAX;
  grid.nColumns = INT_MAX;
  grid.nCellWidth = INT_MAX;
  grid.nCellHeight = INT_MAX;
  grid.nLineWidth = INT_MAX;
  grid.nBorder = INT_MAX;
  EXPECT_EQ(grid.CellCount(), INT_MAX);
  int x = 0, y = 0;
  EXPECT_FALSE(grid.CellOrigin(INT_MAX - 1, &x, &y)) << "beyond int";
  EXPECT_EQ(grid.HitTest(INT_MAX, INT_MAX), 0);
  grid.nBorder = 0;
  grid.nCellWidth = 1;
  grid.nCellHeight = 1;
  grid.nLineWidth = 0;
  // Row 39999 of a grid 2^31-1 columns wide lies beyond int; with no line, x = 5
  // is the first pixel of cell 4.
  EXPECT_EQ(grid.HitTest(5, 40000), -1);
  EXPECT_EQ(grid.HitTest(5, 0), 4);
}

}  // namespace

// Where a slot grid's cells lie, in control coordinates. Each cell starts one
// pixel inside the border and is followed by the line to its right and below;
// the hit test gives every cell the lines before it, so a point anywhere in a
// drawn cell, or on the line or border just before it, hits that cell. The
// cells, the hit test and the highlight all step by cell size + line width.
#pragma once

struct CSlotGridGeometry {
  int nRows = 0;
  int nColumns = 0;
  int nCellWidth = 0;
  int nCellHeight = 0;
  int nLineWidth = 1;  // negative counts as 0
  int nBorder = 0;

  // rows x columns, 0 for a side of 0 or less, saturated to int.
  int CellCount() const;
  // The cell's top-left corner; false when the slot has no cell or the corner
  // lies beyond int. Without a cell size every slot lies in the first cell.
  bool CellOrigin(int slot, int* x, int* y) const;
  // The slot under (x, y), -1 for none.
  int HitTest(int x, int y) const;
};

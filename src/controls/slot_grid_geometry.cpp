#include "controls/slot_grid_geometry.h"

#include <climits>

namespace {

bool FitsInInt(long long value) { return value >= INT_MIN && value <= INT_MAX; }

// a / b for 0 <= a and 0 < b: in 32 bits when both fit, since a 64-bit
// division is a library call on this target.
long long Quotient(long long a, long long b) {
  if ((a >> 32) == 0 && (b >> 32) == 0) return static_cast<unsigned>(a) / static_cast<unsigned>(b);
  return a / b;
}

}  // namespace

int CSlotGridGeometry::CellCount() const {
  if (nRows <= 0 || nColumns <= 0) return 0;
  const long long count = static_cast<long long>(nRows) * nColumns;
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

// With 3 columns, cells of 32, lines of 2 and a border of 1, slot 4 is row 1, column 1, at (36,
// 36).
bool CSlotGridGeometry::CellOrigin(int slot, int* x, int* y) const {
  if (slot < 0 || slot >= CellCount()) return false;
  long long row = 0, column = 0;
  if (nCellWidth != 0 && nCellHeight != 0) {
    row = slot / nColumns;
    column = slot % nColumns;
  }
  const long long line = nLineWidth > 0 ? nLineWidth : 0;
  const long long left = column * (nCellWidth + line) + nBorder + 1;
  const long long top = row * (nCellHeight + line) + nBorder + 1;
  if (!FitsInInt(left) || !FitsInInt(top)) return false;
  if (x != nullptr) *x = static_cast<int>(left);
  if (y != nullptr) *y = static_cast<int>(top);
  return true;
}

int CSlotGridGeometry::HitTest(int x, int y) const {
  if (nCellWidth <= 0 || nCellHeight <= 0 || x < nBorder || y < nBorder) return -1;
  const long long line = nLineWidth > 0 ? nLineWidth : 0;
  // With lines wider than one pixel the first cell's lines before it would
  // reach into the border; the border pixel itself still belongs to it.
  long long dx = static_cast<long long>(x) - nBorder - 1 + line;
  long long dy = static_cast<long long>(y) - nBorder - 1 + line;
  if (dx < 0) dx = 0;
  if (dy < 0) dy = 0;
  const long long column = Quotient(dx, nCellWidth + line);
  const long long row = Quotient(dy, nCellHeight + line);
  if (row >= nRows || column >= nColumns) return -1;
  const long long slot = row * nColumns + column;
  return slot > INT_MAX ? -1 : static_cast<int>(slot);
}

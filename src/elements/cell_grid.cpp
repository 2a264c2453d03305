#include "elements/cell_grid.h"

#include <algorithm>
#include <climits>
#include <map>

#include "elements/cell_list.h"
#include "elements/wrapping.h"
#include "frame/component_registration.h"
#include "frame/rect_math.h"
#include "frame/slot_guard.h"
#include "frame/validation.h"
#include "zelvo/host/draw_surface.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

// Includes the terminator, which is why the property's description promises 1023 characters; the
// two go together.
constexpr int kCellListBufferSize = 1024;
// GetCell's answer for a cell without an entry. A cell stored with this very value gives the same
// answer.
constexpr unsigned kNoColor = 0xFFFFFFFF;

// Negative counts would make the corner's division meaningless (and INT_MIN / -1
// traps); a product beyond int leaves no grid rather than a wrapped one.
int CellCountOf(int rows, int columns) {
  if (rows <= 0 || columns <= 0) return 0;
  long long count = static_cast<long long>(rows) * columns;
  return count > INT_MAX ? 0 : static_cast<int>(count);
}

// (count + 1) gaps around count cells.
int SpanOf(int count, int gap, int cell) {
  // Three columns of width 10 with gaps of 2 span 4 * 2 + 3 * 10 = 38.
  return WrapAdd(WrapMul(WrapAdd(count, 1), gap), WrapMul(count, cell));
}

}  // namespace

POINT CCellGrid::CellCorner(int index) const {
  // A positive cell count implies a positive column count, so the divisions below never meet a
  // zero divisor.
  if (m_nCellCount <= 0 || index < 0 || index >= m_nCellCount) return POINT{0, 0};
  int column = index % m_nColumns;
  int row = index / m_nColumns;
  // With three columns, width 10 and gap 2, index 5 is column 2 of row 1 and starts at x = 2 + 2 *
  // 12 = 26; its width and the closing gap bring it to the full span of 38.
  return POINT{WrapAdd(m_nHGap, WrapMul(column, WrapAdd(m_nHGap, m_nCellWidth))),
               WrapAdd(m_nVGap, WrapMul(row, WrapAdd(m_nVGap, m_nCellHeight)))};
}

int CCellGrid::ApplyProperties(IPropertySet* set) {
  return GuardSlot("ICellGrid::ApplyProperties", 0, [&] { return ApplyPropertySet(set); });
}

int CCellGrid::ApplyPropertySet(IPropertySet* set) {
  if (set == nullptr) return 0;
  ValidatePropertyTypes(kComponentId, set);
  int present = 0;
  auto readInt = [&](int id, int& member) {
    if (!set->HasInt(id)) return;
    member = set->GetInt(id, 1);
    present = 1;
  };
  readInt(PID_GRID_ROWS, m_nRows);
  readInt(PID_GRID_COLUMNS, m_nColumns);
  readInt(PID_GRID_HGAP, m_nHGap);
  readInt(PID_GRID_VGAP, m_nVGap);
  readInt(PID_GRID_CELL_WIDTH, m_nCellWidth);
  readInt(PID_GRID_CELL_HEIGHT, m_nCellHeight);
  readInt(PID_GRID_FRAME, m_bFrame);
  if (set->HasUInt(PID_GRID_FRAME_COLOR)) {
    m_dwFrameColor = set->GetUInt(PID_GRID_FRAME_COLOR, 1);
    present = 1;
  }

  m_nCellCount = CellCountOf(m_nRows, m_nColumns);
  PlaceCells();
  if (m_nCellCount > 0) {
    int width = SpanOf(m_nColumns, m_nHGap, m_nCellWidth);
    int height = SpanOf(m_nRows, m_nVGap, m_nCellHeight);
    if (width != m_nWidth || height != m_nHeight) {
      m_nWidth = width;
      m_nHeight = height;
      RecomputeVisibleRect();
    }
  }

  if (set->HasString(PID_GRID_CELLS)) {
    char text[kCellListBufferSize] = {};
    set->GetString(PID_GRID_CELLS, text, kCellListBufferSize, 1);
    // Whatever the host wrote, the parser stops inside the buffer.
    text[kCellListBufferSize - 1] = '\0';
    LoadCellList(text);
  }
  return present;
}

void CCellGrid::LoadCellList(const char* text) {
  // Gathered aside, so that a list without room leaves the old cells as they
  // were; a later pair for an index wins.
  std::map<int, unsigned> sorted;
  for (const CCellListEntry& entry : ParseCellList(text))
    if (entry.nIndex >= 0 && entry.nIndex < m_nCellCount) sorted[entry.nIndex] = entry.dwColor;
  std::vector<CCell> cells;
  cells.reserve(sorted.size());
  for (const auto& [index, color] : sorted) cells.push_back(MakeCell(index, color));
  m_cells.swap(cells);
}

void CCellGrid::PlaceCells() {
  for (CCell& cell : m_cells) cell.ptCorner = CellCorner(cell.nIndex);
}

std::vector<CCellGrid::CCell>::iterator CCellGrid::CellAtOrAfter(int index) {
  return std::lower_bound(m_cells.begin(), m_cells.end(), index,
                          [](const CCell& cell, int wanted) { return cell.nIndex < wanted; });
}

int CCellGrid::SetCell(int index, unsigned color) {
  // A negative index names no cell of the grid.
  if (index < 0 || index >= m_nCellCount) return 0;
  return GuardSlot("ICellGridData::SetCell", 0, [&] {
    auto at = CellAtOrAfter(index);
    if (at != m_cells.end() && at->nIndex == index)
      at->dwColor = color;
    else
      m_cells.insert(at, MakeCell(index, color));
    return 1;
  });
}

int CCellGrid::RemoveCell(int index) {
  auto at = CellAtOrAfter(index);
  if (at == m_cells.end() || at->nIndex != index) return 0;
  m_cells.erase(at);
  return 1;
}

unsigned CCellGrid::GetCell(int index) {
  auto at = CellAtOrAfter(index);
  return at != m_cells.end() && at->nIndex == index ? at->dwColor : kNoColor;
}

int CCellGrid::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (m_nCellCount <= 0 || surface == nullptr) return 0;
  // Without a clip nothing of the surface is to be painted.
  if (clip == nullptr) return 1;
  // CellCorner's sums, moved to (x, y) once rather than once a cell.
  const int left0 = WrapAdd(x, m_nHGap);
  const int top0 = WrapAdd(y, m_nVGap);
  const int stepX = WrapAdd(m_nHGap, m_nCellWidth);
  const int stepY = WrapAdd(m_nVGap, m_nCellHeight);
  const RECT bounds = *clip;
  const int width = m_nCellWidth;
  const int height = m_nCellHeight;
  const unsigned frameColor = m_dwFrameColor;
  const bool frame = m_bFrame != 0;
  const unsigned char alpha = m_byAlpha;
  // Above 0 here; a negative index, unsigned, lies beyond it as well.
  const unsigned cellCount = static_cast<unsigned>(m_nCellCount);
  // Most often the clip holds the whole grid: then no cell needs clipping.
  const int rows = (m_nCellCount - 1) / m_nColumns + 1;
  const bool inside =
      SpansInside(left0, stepX, m_nColumns, m_nCellWidth, bounds.left, bounds.right) &&
      SpansInside(top0, stepY, rows, m_nCellHeight, bounds.top, bounds.bottom);
  // The host draws; it does not change the cells or the alpha while the grid draws them.
  for (const CCell& entry : m_cells) {
    // A cell beyond a grid made smaller since sits where CellCorner puts it, at 0, 0.
    const bool placed = static_cast<unsigned>(entry.nIndex) < cellCount;
    const int left = WrapAdd(x, entry.ptCorner.x);
    const int top = WrapAdd(y, entry.ptCorner.y);
    RECT part = {left, top, WrapAdd(left, width), WrapAdd(top, height)};
    if (!(inside && placed) && !IntersectRects(&part, part, bounds)) continue;
    surface->FillRect(&part, entry.dwColor, alpha);
    if (frame) surface->FrameRect(&part, frameColor, clip);
  }
  return 1;
}

int CCellGrid::HitTest(int x, int y) {
  for (const CCell& entry : m_cells) {
    const POINT& corner = entry.ptCorner;
    RECT cell = {corner.x, corner.y, WrapAdd(corner.x, m_nCellWidth),
                 WrapAdd(corner.y, m_nCellHeight)};
    if (PtInRect(&cell, POINT{x, y})) return entry.nIndex;
  }
  return -1;
}

ZELVO_REGISTER_COMPONENT(CCellGrid, 1051, ZELVO_INIT_REGISTER_1051)

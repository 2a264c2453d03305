/*
 * Keeps two lists of line positions, one for each orientation, and paints them as thin rectangles.
 * A holder sets the extent, adds lines with AddLine and empties a list with ClearLines before
 * filling it anew, since AddLine only appends. DrawClipped turns each stored position into surface
 * coordinates and lets FillWithin cut it to the box from PaintBox.
 */
#include "components/host_grid_lines.h"

#include <algorithm>
#include <new>

#include "components/host_paint.h"
#include "components/host_rect.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// Guards every index into m_lines, which has just two entries.
bool IsOrientation(int orientation) {
  return orientation == kHorizontal || orientation == kVertical;
}

}  // namespace

CHostGridLines::CHostGridLines() : THostDrawable(ID_GRID_LINES_ELEMENT) {}

int CHostGridLines::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  if (properties->HasInt(PID_SLOTGRID_LINE_WIDTH))
    m_nLineWidth = std::max(properties->GetInt(PID_SLOTGRID_LINE_WIDTH, m_nLineWidth), 0);
  if (properties->HasUInt(REFHOST_PID_GRID_LINE_COLOR))
    m_dwColour = properties->GetUInt(REFHOST_PID_GRID_LINE_COLOR, m_dwColour);
  return 1;
}

int CHostGridLines::SetExtent(int height, int width) {
  // The height is the first parameter here, the reverse of the SetSize order of other drawables.
  m_nWidth = std::max(width, 0);
  m_nHeight = std::max(height, 0);
  UpdateVisibleRect();
  return 1;
}

int CHostGridLines::ClearLines(int orientation) {
  if (!IsOrientation(orientation)) return 0;
  m_lines[orientation].clear();
  return 1;
}

int CHostGridLines::AddLine(int position, int orientation) {
  if (!IsOrientation(orientation)) return 0;
  std::vector<int>& lines = m_lines[orientation];
  if (static_cast<int>(lines.size()) >= kMaxLines) return 0;
  try {
    // A push_back that runs out of memory leaves the list as it was, so the earlier lines survive
    // the refusal.
    lines.push_back(position);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int CHostGridLines::GetLineCount(int orientation) const {
  return IsOrientation(orientation) ? static_cast<int>(m_lines[orientation].size()) : 0;
}

int CHostGridLines::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  RECT box{};
  if (!PaintBox(surface, x, y, clip, &box)) return 0;
  const RECT whole = RectOfSize(x, y, m_nWidth, m_nHeight);
  int painted = 0;
  for (int position : m_lines[kHorizontal]) {
    // AddLine accepts any position, so a plain sum could overflow. With y = 100, position 20 and
    // line width 2, the line covers rows 120 and 121.
    LONG top = SaturatedAdd(y, position);
    RECT line{whole.left, top, whole.right, SaturatedAdd(top, m_nLineWidth)};
    if (FillWithin(surface, line, box, m_dwColour, GetAlpha())) painted = 1;
  }
  for (int position : m_lines[kVertical]) {
    LONG left = SaturatedAdd(x, position);
    RECT line{left, whole.top, SaturatedAdd(left, m_nLineWidth), whole.bottom};
    if (FillWithin(surface, line, box, m_dwColour, GetAlpha())) painted = 1;
  }
  return painted;
}

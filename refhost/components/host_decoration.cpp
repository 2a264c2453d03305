/*
 * Paints a rectangle as a fill and a one-pixel outline, each switched by its own style bit.
 * ApplyProperties stores what a property set carries and passes a new size on through
 * UpdateVisibleRect. DrawClipped later reads that state, limits it to the box from PaintBox and
 * hands each piece to FillWithin. Style and colours are only stored, so they show at the next
 * draw.
 */
#include "components/host_decoration.h"

#include <algorithm>

#include "components/host_paint.h"
#include "components/host_rect.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

CHostDecoration::CHostDecoration()
    : THostDrawable(ID_DECORATION_ELEMENT),
      m_dwStyle(REFHOST_DECORATION_FILL | REFHOST_DECORATION_BORDER),
      m_dwFillColour(REFHOST_DECORATION_DEFAULT_FILL) {}

int CHostDecoration::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  IPropertySet& set = *properties;
  if (set.HasInt(PID_DECORATION_SHOW)) m_bShow = set.GetInt(PID_DECORATION_SHOW, m_bShow);
  // An unsigned style wins over an int one. The cast keeps the bit pattern of a negative int, so
  // -1 sets every style bit.
  if (set.HasUInt(PID_DECORATION_PARAM))
    m_dwStyle = set.GetUInt(PID_DECORATION_PARAM, m_dwStyle);
  else if (set.HasInt(PID_DECORATION_PARAM))
    m_dwStyle = static_cast<unsigned>(set.GetInt(PID_DECORATION_PARAM, 0));
  if (set.HasUInt(REFHOST_PID_DECORATION_FILL_COLOR))
    m_dwFillColour = set.GetUInt(REFHOST_PID_DECORATION_FILL_COLOR, m_dwFillColour);
  if (set.HasUInt(REFHOST_PID_DECORATION_BORDER_COLOR))
    m_dwBorderColour = set.GetUInt(REFHOST_PID_DECORATION_BORDER_COLOR, m_dwBorderColour);
  int width = set.HasInt(PID_WIDTH) ? std::max(set.GetInt(PID_WIDTH, 0), 0) : m_nWidth;
  int height = set.HasInt(PID_HEIGHT) ? std::max(set.GetInt(PID_HEIGHT, 0), 0) : m_nHeight;
  // Both sides are stored before the call, because UpdateVisibleRect reads them back through
  // GetWidth and GetHeight and tells the owner, which thus hears of one change, not two.
  if (width != m_nWidth || height != m_nHeight) {
    m_nWidth = width;
    m_nHeight = height;
    UpdateVisibleRect();
  }
  return 1;
}

int CHostDecoration::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  RECT box{};
  if (m_bShow == 0 || !PaintBox(surface, x, y, clip, &box)) return 0;
  const RECT r = RectOfSize(x, y, m_nWidth, m_nHeight);
  const bool border = (m_dwStyle & REFHOST_DECORATION_BORDER) != 0;
  int painted = 0;
  if ((m_dwStyle & REFHOST_DECORATION_FILL) != 0) {
    // Inside the outline only, so that neither is blended over the other.
    RECT inside = border ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1} : r;
    if (FillWithin(surface, inside, box, m_dwFillColour, GetAlpha())) painted = 1;
  }
  if (border) {
    // A side one pixel long has one edge there, not two painted over each other.
    const bool wide = r.right - r.left > 1, tall = r.bottom - r.top > 1;
    // The top and bottom edges own the corners and the side edges stop short of them, so no pixel
    // is blended twice at partial alpha. For 10 x 6 at (0, 0): {0, 0, 10, 1}, {0, 1, 1, 5}, {9, 1,
    // 10, 5} and {0, 5, 10, 6}.
    const RECT edges[4] = {{r.left, r.top, r.right, r.top + 1},
                           {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                           wide ? RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1} : RECT{},
                           tall ? RECT{r.left, r.bottom - 1, r.right, r.bottom} : RECT{}};
    for (const RECT& edge : edges)
      if (FillWithin(surface, edge, box, m_dwBorderColour, GetAlpha())) painted = 1;
  }
  return painted;
}

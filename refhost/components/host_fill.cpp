/*
 * Paints a single rectangle in one colour. SetSize and ApplyProperties store the state that
 * DrawClipped reads, and since the mode starts at 0, nothing is painted until a property set
 * brings mode 1.
 */
#include "components/host_fill.h"

#include <algorithm>

#include "components/host_rect.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"

namespace {

constexpr int kFillModeFill = 1;

}  // namespace

CHostFill::CHostFill() : THostDrawable(ID_FILL_ELEMENT) {}

int CHostFill::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  if (properties->HasInt(PID_FILL_MODE)) m_nMode = properties->GetInt(PID_FILL_MODE, m_nMode);
  if (properties->HasUInt(PID_FILL_COLOR))
    m_dwColour = properties->GetUInt(PID_FILL_COLOR, m_dwColour);
  return 1;
}

int CHostFill::SetSize(int cx, int cy) {
  m_nWidth = std::max(cx, 0);
  m_nHeight = std::max(cy, 0);
  UpdateVisibleRect();
  return 1;
}

int CHostFill::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (surface == nullptr || !IsVisible() || m_nMode != kFillModeFill) return 0;
  RECT rect = RectOfSize(x, y, m_nWidth, m_nHeight);
  // Where the two do not meet, IntersectRect empties rect: a 10 x 10 fill at (0, 0) with a clip
  // starting at x = 20 still sends a request, but answers 0.
  if (clip != nullptr) IntersectRect(&rect, &rect, clip);
  // Also when nothing is left, so that the surface sees every request.
  surface->FillRect(&rect, m_dwColour, GetAlpha());
  return IsRectEmpty(&rect) ? 0 : 1;
}

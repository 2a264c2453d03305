/*
 * Paints an optional colour fill and then an optional picture frame over it. ApplyProperties
 * compares each incoming value with the stored one, so its result says whether something changed
 * rather than whether the set was accepted. DrawClipped limits both parts to the box from
 * PaintBox.
 */
#include "components/host_layer.h"

#include <algorithm>

#include "components/host_paint.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"

namespace {

constexpr int kFillModeFill = 1;
constexpr int kNameMax = 1024;

}  // namespace

CHostLayer::CHostLayer() : THostDrawable(ID_LAYER) {}

int CHostLayer::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  bool changed = false;
  if (properties->HasString(REFHOST_PID_LAYER_IMAGE)) {
    char name[kNameMax] = {};
    properties->GetString(REFHOST_PID_LAYER_IMAGE, name, kNameMax, 0);
    // The same name loads again only while there is no picture, so a file that failed before gets
    // another try and a loaded one is not read twice.
    if (m_strName != name || (m_picture.IsEmpty() && name[0] != '\0')) {
      m_strName = name;
      m_picture.Load(name);
      changed = true;
    }
  }
  if (properties->HasInt(REFHOST_PID_LAYER_FRAME)) {
    // The index is stored unchecked, so it may arrive before its picture; DrawClipped tests it
    // through FramePixels.
    int frame = properties->GetInt(REFHOST_PID_LAYER_FRAME, m_nFrame);
    changed = changed || frame != m_nFrame;
    m_nFrame = frame;
  }
  if (properties->HasInt(REFHOST_PID_LAYER_FILL_MODE)) {
    int mode = properties->GetInt(REFHOST_PID_LAYER_FILL_MODE, m_nFillMode);
    changed = changed || mode != m_nFillMode;
    m_nFillMode = mode;
  }
  if (properties->HasUInt(REFHOST_PID_LAYER_COLOR)) {
    unsigned colour = properties->GetUInt(REFHOST_PID_LAYER_COLOR, m_dwColour);
    changed = changed || colour != m_dwColour;
    m_dwColour = colour;
  }
  return changed ? 1 : 0;
}

int CHostLayer::SetSize(int cx, int cy) {
  m_nWidth = std::max(cx, 0);
  m_nHeight = std::max(cy, 0);
  UpdateVisibleRect();
  return 1;
}

int CHostLayer::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  RECT box{};
  if (!PaintBox(surface, x, y, clip, &box)) return 0;
  int painted = 0;
  // The fill goes first because the picture is composited over it.
  if (m_nFillMode == kFillModeFill) {
    surface->FillRect(&box, m_dwColour, GetAlpha());
    painted = 1;
  }
  // Without pixels for this frame, the answer depends on the fill alone.
  if (m_picture.FramePixels(m_nFrame) == nullptr) return painted;
  if (IRefHostSurface* target = AsRefHostSurface(surface)) {
    RefHostImageDraw draw = m_picture.FrameDraw(m_nFrame, x, y, &box, GetAlpha());
    target->DrawImage(&draw);
    painted = 1;
  }
  return painted;
}

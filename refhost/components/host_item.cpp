/*
 * Shows a named picture centred in a cell. ApplyProperties reads the name and loads the picture at
 * once, while SetSize gives the cell; the two may come in either order, because DrawClipped works
 * out the position anew on each call. What it hands over is cut to the cell, the clip and the
 * picture.
 */
#include "components/host_item.h"

#include <algorithm>
#include <new>

#include "components/host_paint.h"
#include "components/host_rect.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kNameMax = 1024;

// Where a side of `picture` starts so that it sits in the middle of `cell`.
int Centred(int origin, int cell, int picture) {
  // A picture larger than its cell gets a negative offset and overhangs on both sides: from origin
  // 100 with a cell of 32, a picture of 20 starts at 106 and one of 40 at 96. The wider type keeps
  // the subtraction from overflowing.
  return SaturatedAdd(origin, static_cast<LONG>((static_cast<long long>(cell) - picture) / 2));
}

}  // namespace

CHostItem::CHostItem() : THostDrawable(ID_ITEM_ELEMENT) {}

int CHostItem::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  if (!properties->HasString(PID_ITEM_NAME)) return 1;
  int length = properties->GetStringLength(PID_ITEM_NAME);
  char name[kNameMax] = {};
  // A name cut to fit would name some other file.
  if (length >= 0 && length < kNameMax) properties->GetString(PID_ITEM_NAME, name, kNameMax, 0);
  try {
    m_strName = name;
  } catch (const std::bad_alloc&) {
    m_strName.clear();
  }
  m_picture.Load(name);
  return 1;
}

int CHostItem::SetSize(int cx, int cy) {
  m_nWidth = std::max(cx, 0);
  m_nHeight = std::max(cy, 0);
  UpdateVisibleRect();
  return 1;
}

int CHostItem::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (m_picture.IsEmpty()) return 0;
  RECT box{};
  if (!PaintBox(surface, x, y, clip, &box)) return 0;
  const int left = Centred(x, m_nWidth, m_picture.GetFrameWidth());
  const int top = Centred(y, m_nHeight, m_picture.GetHeight());
  RECT picture = RectOfSize(left, top, m_picture.GetFrameWidth(), m_picture.GetHeight());
  if (!IntersectRect(&box, &box, &picture)) return 0;
  IRefHostSurface* target = AsRefHostSurface(surface);
  if (target == nullptr) return 0;
  RefHostImageDraw draw = m_picture.FrameDraw(0, left, top, &box, GetAlpha());
  target->DrawImage(&draw);
  return 1;
}

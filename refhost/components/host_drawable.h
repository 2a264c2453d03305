// The IVisualElement state of a host drawable (image, fill, layer, item, grid
// lines, decoration): visibility, alpha, tag, clip rectangle and owner, kept and
// announced the way the module's own elements do, so that a holder treats host
// and module drawables alike.
//
//   class CHostFill final : public THostDrawable<CHostFill, IFillElement> {...};
//
// The main interface comes first and IComponent one pointer after it, as for
// every host drawable (host/component_cast.h); the state follows both.
//
// Unlike a module element, a drawable whose holder never set a clip rectangle is
// unclipped: holders such as the wheel draw a host image without attaching it.
// SetClipRect (null) returns to that state.
#pragma once

#include <algorithm>
#include <vector>

#include "components/host_component.h"
#include "components/host_rect.h"
#include "zelvo/host/draw_surface.h"
#include "zelvo/host/element_owner.h"
#include "zelvo/host/visual_element.h"
#include "zwin/win32.h"

template <class Derived, class Interface>
class THostDrawable : public Interface, public THostComponent<Derived> {
 public:
  // DrawClipped (surface, x, y, c) for each dirty rectangle c that meets the
  // visible rectangle placed at (x, y).
  int Draw(IDrawSurface* surface, int x, int y) override {
    if (surface == nullptr) return 0;
    if (!IsVisible()) return 1;
    IUpdateRegion* region = surface->GetUpdateRegion();
    int count = region != nullptr ? region->GetRects(nullptr, 0) : 0;
    if (count <= 0) return 1;
    // A window repaint hands over a few rectangles: those stay off the heap.
    constexpr int kOnStack = 16;
    RECT stack[kOnStack];
    std::vector<RECT> heap;
    RECT* rects = stack;
    if (count > kOnStack) {
      heap.resize(static_cast<size_t>(count));
      rects = heap.data();
    }
    count = std::min(count, region->GetRects(rects, count));
    RECT visible = Offset(m_rcVisible, x, y);
    for (int i = 0; i < count; ++i) {
      RECT part{};
      if (IntersectRect(&part, &rects[i], &visible)) this->DrawClipped(surface, x, y, &part);
    }
    return 1;
  }
  int ReservedQuery1(int, int) override { return 0; }
  unsigned char GetAlpha() override { return m_byAlpha; }
  void SetAlpha(unsigned char alpha) override { m_byAlpha = alpha; }
  int IsVisible() override { return m_bVisible != 0 && m_bParentVisible != 0 ? 1 : 0; }
  void SetVisible(int visible) override { ChangeVisibility(&m_bVisible, visible); }
  void SetParentVisible(int visible) override { ChangeVisibility(&m_bParentVisible, visible); }
  int ReservedQuery2(int, int) override { return 0; }
  void SetOwner(IElementOwner* owner, void* relayTarget) override {
    m_pOwner = owner;
    m_pRelayTarget = relayTarget;
  }
  void SetClipRect(const RECT* clip) override {
    m_bHasClip = clip != nullptr;
    m_rcClip = clip != nullptr ? *clip : RECT{};
    UpdateVisibleRect();
  }
  RECT* GetClipRect(RECT* out) override {
    if (out != nullptr) *out = m_rcClip;
    return out;
  }
  void SetTag(int tag) override { m_nTag = tag; }
  int GetTag() override { return m_nTag; }
  void SetHostValue(int value) override { m_nHostValue = value; }

  int GetHostValue() const { return m_nHostValue; }
  void* GetRelayTarget() const { return m_pRelayTarget; }
  // {0, 0, width, height}, clipped once a holder set a clip; element coordinates.
  RECT GetVisibleRect() const { return m_rcVisible; }

 protected:
  explicit THostDrawable(int componentId) : THostComponent<Derived>(componentId) {}

  // Where a visible drawable of GetWidth () x GetHeight () placed at (x, y) may
  // paint within clip (null: none); false when nowhere, or without a surface.
  bool PaintBox(IDrawSurface* surface, int x, int y, const RECT* clip, RECT* box) {
    if (surface == nullptr || !IsVisible()) return false;
    *box = RectOfSize(x, y, this->GetWidth(), this->GetHeight());
    if (clip != nullptr && !IntersectRect(box, box, clip)) return false;
    return !IsRectEmpty(box);
  }

  // After every size change, and after a new clip rectangle; tells the owner.
  void UpdateVisibleRect() {
    RECT whole{0, 0, this->GetWidth(), this->GetHeight()};
    if (!m_bHasClip)
      m_rcVisible = IsRectEmpty(&whole) ? RECT{} : whole;
    else
      IntersectRect(&m_rcVisible, &whole, &m_rcClip);
    if (m_pOwner != nullptr) {
      RECT copy = m_rcVisible;
      m_pOwner->OnRectChanged(this, &copy);
    }
  }

 private:
  void ChangeVisibility(int* flag, int visible) {
    if (*flag == visible) return;
    *flag = visible;
    if (m_pOwner != nullptr) m_pOwner->OnVisibleChanged(this, IsVisible());
  }

  int m_bParentVisible = 1;
  int m_bVisible = 1;
  unsigned char m_byAlpha = 255;
  int m_nTag = 0;
  bool m_bHasClip = false;
  RECT m_rcClip{};
  RECT m_rcVisible{};
  IElementOwner* m_pOwner = nullptr;
  void* m_pRelayTarget = nullptr;
  int m_nHostValue = 0;
};

// The shared part of the module's elements: visibility, clipping, owner
// notifications, drawing through the surface's dirty rectangles, and the
// interface tail. An element class is put together as
//
//   class CDigitCounter final : public TVisualElement<CDigitCounter, IDigitCounter>,
//                               public TComponentBase<CDigitCounter>,
//                               public CVisualElementData { ... };
//
// so the main interface sits at the object's start, an optional data interface
// one pointer later, then IComponent; Main is the component's main interface,
// which begins with IVisualElement and ends with the element tail. The base has
// no data of its own: it reaches Derived's CVisualElementData.
#pragma once

#include <algorithm>
#include <new>
#include <vector>

#include "elements/visual_element_data.h"
#include "frame/component_base.h"
#include "frame/module_state.h"
#include "frame/rect_math.h"
#include "frame/safe_string.h"
#include "frame/validation.h"
#include "zelvo/host/draw_surface.h"
#include "zelvo/host/element_owner.h"
#include "zelvo/host/visual_element.h"

template <class Derived, class Main>
class TVisualElement : public Main {
 public:
  int DrawClipped(IDrawSurface*, int, int, const RECT*) override { return 1; }
  int Draw(IDrawSurface* surface, int x, int y) override;
  int ReservedQuery1(int, int) override { return 0; }
  unsigned char GetAlpha() override { return Data().m_byAlpha; }
  void SetAlpha(unsigned char) override {}
  int IsVisible() override { return Data().m_bParentVisible && Data().m_bVisible ? 1 : 0; }
  void SetVisible(int visible) override { ChangeVisibility(Data().m_bVisible, visible); }
  void SetParentVisible(int visible) override {
    ChangeVisibility(Data().m_bParentVisible, visible);
  }
  int ReservedQuery2(int, int) override { return 0; }
  void SetOwner(IElementOwner* owner, void* relayTarget) override {
    Data().m_pOwner = owner;
    Data().m_pRelayTarget = relayTarget;
    this->OnOwnerChanged();
  }
  void SetClipRect(const RECT* clip) override {
    if (clip != nullptr) Data().m_rcClip = *clip;
    RecomputeVisibleRect();
  }
  RECT* GetClipRect(RECT* out) override {
    if (out != nullptr) *out = Data().m_rcClip;
    return out;
  }
  void SetTag(int tag) override { Data().m_nTag = tag; }
  int GetTag() override { return Data().m_nTag; }
  void SetHostValue(int value) override { Data().m_nHostValue = value; }

  // The name itself, or the module's configuration path for none; copied only
  // when it fits.
  void GetConfigPath(const char* name, char* buffer, int size) override {
    if (buffer == nullptr || size <= 0) return;
    const char* text = (name != nullptr && name[0] != '\0') ? name : g_szRegistryPath;
    g_safeString.pfnStrcpy(buffer, size, text);
  }
  void OnOwnerChanged() override {}
  void OnVisibilityChanged() override {}

  IVisualElement* AsVisualElement() { return static_cast<IVisualElement*>(this); }
  void* RelayTarget() { return Data().m_pRelayTarget; }

 protected:
  TVisualElement() = default;

  // The visible rectangle follows the size and the clip; the owner hears of it
  // every time, changed or not. The owner may release the element meanwhile.
  void RecomputeVisibleRect() {
    CUsageGuard guard(Self());
    CVisualElementData& data = Data();
    RECT bounds = {0, 0, this->GetWidth(), this->GetHeight()};
    // No overlap leaves all zeros.
    rect_math::Intersect(&data.m_rcVisible, bounds, data.m_rcClip);
    data.m_bEmptyDrawReported = 0;
    if (data.m_pOwner != nullptr) {
      RECT visible = data.m_rcVisible;
      data.m_pOwner->OnRectChanged(AsVisualElement(), &visible);
    }
  }

 private:
  CVisualElementData& Data() { return *static_cast<Derived*>(this); }
  Derived& Self() { return *static_cast<Derived*>(this); }

  // A visible element drawn with nothing visible is a host mistake: most often
  // the holder never gave it a clip rectangle.
  void ValidateVisibleRect() {
    CVisualElementData& data = Data();
    if (data.m_bEmptyDrawReported || !IsRectEmpty(&data.m_rcVisible) || !ValidationEnabled())
      return;
    data.m_bEmptyDrawReported = 1;
    char name[64];
    const RECT& clip = data.m_rcClip;
    LogValidation(
        "%s: drawn while its visible rectangle is empty (size %dx%d, clip {%ld, %ld, %ld, %ld}); "
        "nothing is painted. Give it a clip rectangle with SetClipRect that meets its size.\n",
        ValidationComponentName(Derived::kComponentId, name, sizeof name), this->GetWidth(),
        this->GetHeight(), static_cast<long>(clip.left), static_cast<long>(clip.top),
        static_cast<long>(clip.right), static_cast<long>(clip.bottom));
  }

  void DrawDirtyParts(IDrawSurface* surface, int x, int y, const RECT* rects, int count);

  void ChangeVisibility(int& flag, int visible) {
    if (flag == visible) return;
    CUsageGuard guard(Self());
    flag = visible;
    if (Data().m_pOwner != nullptr)
      Data().m_pOwner->OnVisibleChanged(AsVisualElement(), IsVisible());
    this->OnVisibilityChanged();
  }
};

template <class Derived, class Main>
int TVisualElement<Derived, Main>::Draw(IDrawSurface* surface, int x, int y) {
  if (!IsVisible() || surface == nullptr) return 1;
  // The surface is the host's; asked for its region, it may release the element.
  CUsageGuard guard(Self());
  ValidateVisibleRect();
  IUpdateRegion* region = surface->GetUpdateRegion();
  if (region == nullptr) return 1;
  int count = region->GetRects(nullptr, 0);
  if (count <= 0) return 1;
  // A window repaint hands over a few rectangles: those stay on the stack. More
  // go to a buffer the element keeps, grown only when a region needs it; a nested
  // draw of the same element, while that buffer is in use, takes one of its own.
  constexpr int kOnStack = 16;
  RECT stack[kOnStack];
  RECT* rects = stack;
  std::vector<RECT> nested;
  CVisualElementData& data = Data();
  bool borrowed = false;
  if (count > kOnStack) {
    borrowed = !data.m_bDirtyBufferBusy;
    std::vector<RECT>& kept = borrowed ? data.m_dirtyBuffer : nested;
    // Without memory for a larger region nothing is drawn: painting never throws
    // into the host.
    try {
      if (kept.size() < static_cast<size_t>(count)) kept.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
      return 1;
    }
    if (borrowed) data.m_bDirtyBufferBusy = 1;
    rects = kept.data();
  }
  // The region may have changed between the two questions; only as many as
  // the first answer are drawn.
  count = std::min(region->GetRects(rects, count), count);
  DrawDirtyParts(surface, x, y, rects, count);
  if (borrowed) data.m_bDirtyBufferBusy = 0;
  return 1;
}

template <class Derived, class Main>
void TVisualElement<Derived, Main>::DrawDirtyParts(IDrawSurface* surface, int x, int y,
                                                   const RECT* rects, int count) {
  RECT visible = Data().m_rcVisible;
  OffsetRect(&visible, x, y);
  for (int i = 0; i < count; ++i) {
    RECT part;
    if (IntersectRect(&part, &rects[i], &visible)) this->DrawClipped(surface, x, y, &part);
  }
}

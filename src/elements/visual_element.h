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
#include <stdexcept>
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
  int Draw(IDrawSurface* surface, int x, int y) noexcept override;
  int ReservedQuery1(int, int) override { return 0; }
  unsigned char GetAlpha() override { return Data().m_byAlpha; }
  void SetAlpha(unsigned char) override {}
  int IsVisible() override { return Data().m_bShown; }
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

  // IsVisible without a call through the table, for the paint paths.
  bool Shown() { return Data().m_bShown != 0; }

  // The visible rectangle follows the size and the clip; the owner hears of it
  // every time, changed or not. The owner may release the element meanwhile.
  void RecomputeVisibleRect() {
    CUsageGuard guard(Self());
    CVisualElementData& data = Data();
    // Through the final class: its own size, read in place, not through the table.
    RECT bounds = {0, 0, Self().GetWidth(), Self().GetHeight()};
    // No overlap leaves all zeros.
    data.m_bDrawQuiet = IntersectRects(&data.m_rcVisible, bounds, data.m_rcClip) ? 1 : 0;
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
    if (!Data().m_bDrawQuiet) ReportEmptyVisibleRect();
  }

  // Apart from Draw, which meets it once at most.
  __attribute__((noinline)) void ReportEmptyVisibleRect() {
    if (!ValidationEnabled()) return;
    CVisualElementData& data = Data();
    data.m_bDrawQuiet = 1;
    char name[64];
    const RECT& clip = data.m_rcClip;
    LogValidation(
        "%s: drawn while its visible rectangle is empty (size %dx%d, clip {%ld, %ld, %ld, %ld}); "
        "nothing is painted. Give it a clip rectangle with SetClipRect that meets its size.\n",
        ValidationComponentName(Derived::kComponentId, name, sizeof name), this->GetWidth(),
        this->GetHeight(), static_cast<long>(clip.left), static_cast<long>(clip.top),
        static_cast<long>(clip.right), static_cast<long>(clip.bottom));
  }

  // A window repaint hands over a few rectangles: those stay on the stack.
  static constexpr int kRectsOnStack = 16;

  // More rectangles than the stack holds.
  void DrawLargeRegion(IDrawSurface* surface, IUpdateRegion* region, int x, int y, int count);
  // Part of Draw itself, which would otherwise spend as much on the call.
  __attribute__((always_inline)) void DrawDirtyParts(IDrawSurface* surface, int x, int y,
                                                     const RECT* rects, int count);

  void ChangeVisibility(int& flag, int visible) {
    if (flag == visible) return;
    CUsageGuard guard(Self());
    flag = visible;
    Data().m_bShown = Data().m_bParentVisible && Data().m_bVisible ? 1 : 0;
    if (Data().m_pOwner != nullptr)
      Data().m_pOwner->OnVisibleChanged(AsVisualElement(), IsVisible());
    this->OnVisibilityChanged();
  }
};

// Nothing of the module in it throws (a larger region's buffer catches its own
// failure), so it keeps no unwinding path, and with it neither the guard's
// spills nor the PIC register; a host throwing from its surface ends the
// process here instead of unwinding through the module.
template <class Derived, class Main>
int TVisualElement<Derived, Main>::Draw(IDrawSurface* surface, int x, int y) noexcept {
  if (!Shown() || surface == nullptr) return 1;
  // The surface is the host's; asked for its region, it may release the element.
  CUsageGuard guard(Self());
  ValidateVisibleRect();
  IUpdateRegion* region = surface->GetUpdateRegion();
  if (region == nullptr) return 1;
  int count = region->GetRects(nullptr, 0);
  if (count <= 0) return 1;
  if (count > kRectsOnStack) {
    DrawLargeRegion(surface, region, x, y, count);
    return 1;
  }
  RECT rects[kRectsOnStack];
  // The region may have changed between the two questions; only as many as
  // the first answer are drawn.
  count = std::min(region->GetRects(rects, count), count);
  DrawDirtyParts(surface, x, y, rects, count);
  return 1;
}

// The rectangles go to a buffer the element keeps, grown only when a region
// needs it; a nested draw of the same element, while that buffer is in use,
// takes one of its own.
template <class Derived, class Main>
__attribute__((noinline)) void TVisualElement<Derived, Main>::DrawLargeRegion(IDrawSurface* surface,
                                                                              IUpdateRegion* region,
                                                                              int x, int y,
                                                                              int count) {
  CVisualElementData& data = Data();
  std::vector<RECT> nested;
  const bool borrowed = !data.m_bDirtyBufferBusy;
  std::vector<RECT>& kept = borrowed ? data.m_dirtyBuffer : nested;
  // Without memory for a larger region, or past what a buffer may hold, nothing
  // is drawn: painting never throws into the host.
  try {
    if (kept.size() < static_cast<size_t>(count)) kept.resize(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    return;
  } catch (const std::length_error&) {
    return;
  }
  if (borrowed) data.m_bDirtyBufferBusy = 1;
  count = std::min(region->GetRects(kept.data(), count), count);
  DrawDirtyParts(surface, x, y, kept.data(), count);
  if (borrowed) data.m_bDirtyBufferBusy = 0;
}

template <class Derived, class Main>
inline void TVisualElement<Derived, Main>::DrawDirtyParts(IDrawSurface* surface, int x, int y,
                                                          const RECT* rects, int count) {
  const RECT visible = OffsetRectBy(Data().m_rcVisible, x, y);
  // Derived is final: its own DrawClipped, without a call through the table.
  Derived& self = Self();
  for (int i = 0; i < count; ++i) {
    RECT part;
    if (MayOverlap(rects[i], visible) && IntersectRects(&part, rects[i], visible))
      self.DrawClipped(surface, x, y, &part);
  }
}

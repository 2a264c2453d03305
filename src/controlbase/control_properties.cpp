// ApplyProperties and its groups, in the order the host relies on.
#include <climits>
#include <cstdint>

#include "controlbase/control_base.h"
#include "controlbase/layout_values.h"
#include "frame/diagnostics.h"
#include "frame/saturate.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/host/property_loader.h"
#include "zelvo/property_ids.h"
#include "zelvo/visual_control.h"

namespace {

// Host rectangles may be huge or inverted; edges are computed wide and kept
// within int rather than overflowing.
template <class T>
T* PointerFrom(unsigned value) {
  // Host objects travel as unsigned property values, so an address has to fit in `unsigned`. The
  // value is widened to pointer size first, and 0 becomes a null pointer.
  return reinterpret_cast<T*>(static_cast<uintptr_t>(value));
}

// `ApplyLayout` uses these two lists to defer values and to look for waiting ones, while
// `ApplyLayoutValues` names each ID itself. A new layout property has to go into both places.
constexpr int kLayoutInts[] = {PID_LAYOUT_B, PID_LAYOUT_A, PID_LAYOUT_C, PID_LAYOUT_D};
constexpr int kLayoutStrings[] = {PID_LAYOUT_QUAD_A, PID_LAYOUT_QUAD_B};

// Everything but the layout values that the groups may leave in the pending set.
constexpr int kOtherDeferredInts[] = {PID_HOST_FLAG, PID_VISIBLE, PID_DISABLED, PID_TREE_FLAG_A,
                                      PID_TREE_FLAG_B};
// Together with the integers above this makes seven IDs, which must fit the arrays of eight in
// `ApplyLayout`.
constexpr int kOtherDeferredStrings[] = {PID_TOOLTIP, PID_TOOLTIP_MARKUP};

// A sibling walk ends at -1; a host answering 0 or going round in circles must
// not keep it going.
constexpr int kMaxChildren = 65536;

}  // namespace

// The host objects come first because the later groups call through them. The property file is
// applied near the end, so its values can replace those of the groups before it, whereas a
// percentage or fade alpha given in the same set is applied after the file and wins.
int CControlBase::ApplyProperties(IPropertySet* set) {
  // The same tracker ends the batch it began, whatever the hook does meanwhile.
  IUpdateTracker* tracker = m_pTracker;
  if (tracker != nullptr) tracker->BeginUpdate();
  if (set != nullptr) {
    ApplyHostObjects(set);
    ApplyHostValue(set);
    ApplyHostFlag(set);
    ApplyGeometry(set);
    ApplyVisibleAndDisabled(set);
    ApplyTreeFlags(set);
    ApplyTooltipProperties(set);
    if (set->HasInt(PID_TAG_VALUE)) m_nTagValue = set->GetInt(PID_TAG_VALUE, 0);
    ApplyStringSlots(set);
    ApplyLayout(set);
    ApplyFadeTimes(set);
    ApplyInherited(set);
    if (set->HasInt(PID_AUX_VALUE)) m_nAuxValue = set->GetInt(PID_AUX_VALUE, 1);
    ApplyPropertyFile(set);
    ApplyPercentAndAlpha(set);
    OfferToLayer(set);
  }
  // Runs for a null set too, so an override must accept null. It is still inside the batch.
  OnApplyProperties(set);
  if (tracker != nullptr) tracker->EndUpdate();
  return set != nullptr ? 1 : 0;
}

// An absent property keeps the pointer held so far, while a property given as 0 clears it; hence
// the test before each read.
void CControlBase::ApplyHostObjects(IPropertySet* set) {
  if (set->HasUInt(PID_ELEMENT_HOST))
    m_pElementHost = PointerFrom<IElementHost>(set->GetUInt(PID_ELEMENT_HOST, 0));
  if (set->HasUInt(PID_ELEMENT_TREE))
    m_pElementTree = PointerFrom<IElementTree>(set->GetUInt(PID_ELEMENT_TREE, 0));
  if (set->HasUInt(PID_HOST_WINDOW))
    m_pHostWindow = PointerFrom<IHostWindow>(set->GetUInt(PID_HOST_WINDOW, 0));
  if (set->HasUInt(PID_LAYOUT_MANAGER))
    m_pLayout = PointerFrom<ILayoutManager>(set->GetUInt(PID_LAYOUT_MANAGER, 0));
}

// The push happens even when the set carries no new value.
void CControlBase::ApplyHostValue(IPropertySet* set) {
  if (set->HasUInt(PID_HOST_VALUE)) m_dwHostValue = set->GetUInt(PID_HOST_VALUE, 0);
  PushHostValue();
}

// Without an element there is no handle to set the flag for, so the value waits in the pending
// set. The last argument of `Defer` tells a string (true) from an integer (false).
void CControlBase::ApplyHostFlag(IPropertySet* set) {
  if (!set->HasInt(PID_HOST_FLAG)) return;
  if (m_hElement == 0)
    Defer(set, PID_HOST_FLAG, false);
  else if (m_pElementHost != nullptr)
    m_pElementHost->SetHostFlag(m_hElement, set->GetInt(PID_HOST_FLAG, 1));
}

// Position is applied before size, so a width counts from the new left edge. With left 10 and
// right 110, `PID_LEFT` 50 gives 50 to 150, and `PID_WIDTH` 30 in the same set then gives 50 to
// 80.
void CControlBase::ApplyGeometry(IPropertySet* set) {
  const bool left = set->HasInt(PID_LEFT) != 0, top = set->HasInt(PID_TOP) != 0;
  const bool width = set->HasInt(PID_WIDTH) != 0, height = set->HasInt(PID_HEIGHT) != 0;
  if (!left && !top && !width && !height) return;
  // Refreshed from the host first, so that a set naming only one edge builds on where the element
  // stands now.
  if (m_hElement != 0 && m_pElementTree != nullptr)
    m_pElementTree->GetElementRect(m_hElement, 0, &m_rcBounds);
  const RECT before = m_rcBounds;
  RECT& rc = m_rcBounds;
  if (left) {
    // Computed in `long long`, because the difference of two ints can overflow: 2000000000 minus
    // -2000000000 is 4000000000.
    const long long w = static_cast<long long>(rc.right) - rc.left;
    rc.left = set->GetInt(PID_LEFT, 0);
    rc.right = Saturate(rc.left + w);
  }
  if (top) {
    const long long h = static_cast<long long>(rc.bottom) - rc.top;
    rc.top = set->GetInt(PID_TOP, 0);
    rc.bottom = Saturate(rc.top + h);
  }
  if (width) rc.right = Saturate(static_cast<long long>(rc.left) + set->GetInt(PID_WIDTH, 0));
  if (height) rc.bottom = Saturate(static_cast<long long>(rc.top) + set->GetInt(PID_HEIGHT, 0));
  if (rc.left == before.left && rc.top == before.top && rc.right == before.right &&
      rc.bottom == before.bottom)
    return;
  // Without an element the new rectangle simply stays in `m_rcBounds`, where `GetRect` finds it.
  if (m_hElement == 0 || m_pElementHost == nullptr) return;
  if (IVisualControl* control = m_pElementHost->GetVisualControl(m_hElement)) {
    const RECT requested = m_rcBounds;  // SetRect may read the rectangle back into it
    control->SetRect(&requested);
  }
}

// Both values go through the visual control, so they are deferred not only before `Create` but
// also when the host returns no control for the handle.
void CControlBase::ApplyVisibleAndDisabled(IPropertySet* set) {
  IVisualControl* control = (m_hElement != 0 && m_pElementHost != nullptr)
                                ? m_pElementHost->GetVisualControl(m_hElement)
                                : nullptr;
  if (set->HasInt(PID_VISIBLE)) {
    if (control != nullptr)
      control->SetVisible(set->GetInt(PID_VISIBLE, 1));
    else
      Defer(set, PID_VISIBLE, false);
  }
  if (set->HasInt(PID_DISABLED)) {
    // The property says disabled while the call says enabled, so the value is inverted: 0 becomes
    // `Enable(1)`, and any other number `Enable(0)`.
    if (control != nullptr)
      control->Enable(set->GetInt(PID_DISABLED, 1) == 0 ? 1 : 0);
    else
      Defer(set, PID_DISABLED, false);
  }
}

void CControlBase::ApplyTreeFlags(IPropertySet* set) {
  if (set->HasInt(PID_TREE_FLAG_A)) {
    if (m_hElement == 0)
      Defer(set, PID_TREE_FLAG_A, false);
    else if (m_pElementTree != nullptr)
      m_pElementTree->SetTreeFlagA(m_hElement, set->GetInt(PID_TREE_FLAG_A, 1));
  }
  if (set->HasInt(PID_TREE_FLAG_B)) {
    if (m_hElement == 0)
      Defer(set, PID_TREE_FLAG_B, false);
    else if (m_pElementTree != nullptr)
      m_pElementTree->SetTreeFlagB(m_hElement, set->GetInt(PID_TREE_FLAG_B, 1));
  }
}

void CControlBase::ApplyStringSlots(IPropertySet* set) {
  char buffer[kStringSlotSize];
  for (int i = 0; i < STRING_SLOT_COUNT; ++i) {
    const int id = PID_STRING_SLOT_0 + i;
    if (!set->HasString(id)) continue;
    // The buffer is shared by all slots. Emptying it keeps the previous slot's text out of this
    // one should the host write nothing.
    buffer[0] = '\0';
    set->GetString(id, buffer, kStringSlotSize, 0);
    buffer[kStringSlotSize - 1] = '\0';  // whatever the host did with the last byte
    m_strSlots[i] = buffer;
  }
}

// Layout values need both a layout manager and an element handle; until both exist they are
// collected in the pending set.
void CControlBase::ApplyLayout(IPropertySet* set) {
  IPropertySet* pending = m_pendingProps.Get();
  if (m_pLayout == nullptr || m_hElement == 0) {
    for (int id : kLayoutInts)
      if (set->HasInt(id)) Defer(set, id, false);
    for (int id : kLayoutStrings)
      if (set->HasString(id)) Defer(set, id, true);
    return;
  }
  // Values that waited for the layout manager come first, so that the set's own
  // values win.
  if (pending != nullptr && set != pending) {
    bool waiting = false;
    for (int id : kLayoutInts) waiting = waiting || pending->HasInt(id) != 0;
    for (int id : kLayoutStrings) waiting = waiting || pending->HasString(id) != 0;
    if (waiting) {
      ApplyLayoutValues(pending);
      // Lists what has to stay in the pending set. The layout values, just applied, are left out
      // so that they cannot return later and override newer ones.
      int ids[8];
      bool isString[8];
      int count = 0;
      for (int id : kOtherDeferredInts)
        if (pending->HasInt(id)) ids[count] = id, isString[count++] = false;
      for (int id : kOtherDeferredStrings)
        if (pending->HasString(id)) ids[count] = id, isString[count++] = true;
      RetainPending(ids, isString, count);
    }
  }
  ApplyLayoutValues(set);
}

// The caller has already checked that the layout manager and the handle exist. The four integers
// share a single relayout.
void CControlBase::ApplyLayoutValues(IPropertySet* set) {
  const int h = m_hElement;
  ILayoutManager* layout = m_pLayout;
  bool changed = false;
  if (set->HasInt(PID_LAYOUT_A)) {
    const int value = set->GetInt(PID_LAYOUT_A, 1);
    // A and B can be read back, so an unchanged value asks for no relayout; C and D below count as
    // changed whenever they are given.
    const int old = layout->GetLayoutA(h);
    layout->SetLayoutA(h, value);
    changed = changed || value != old;
  }
  if (set->HasInt(PID_LAYOUT_B)) {
    const int value = set->GetInt(PID_LAYOUT_B, 1);
    const int old = layout->GetLayoutB(h);
    layout->SetLayoutB(h, value);
    changed = changed || value != old;
  }
  if (set->HasInt(PID_LAYOUT_C)) {
    layout->SetLayoutC(h, set->GetInt(PID_LAYOUT_C, 1));
    changed = true;
  }
  if (set->HasInt(PID_LAYOUT_D)) {
    layout->SetLayoutD(h, set->GetInt(PID_LAYOUT_D, 1));
    changed = true;
  }
  if (changed) {
    // The relayout is requested for the parent, with -1 standing in when there is no element tree.
    const int parent = m_pElementTree != nullptr ? m_pElementTree->GetParentHandle(h) : -1;
    layout->Relayout(parent);
  }
  char text[kLayoutQuadSize];
  int quad[4];
  if (set->HasString(PID_LAYOUT_QUAD_B)) {
    text[0] = '\0';
    set->GetString(PID_LAYOUT_QUAD_B, text, kLayoutQuadSize, 0);
    text[kLayoutQuadSize - 1] = '\0';
    // Missing numbers count as 0, so "3,4" gives 3, 4, 0, 0.
    ParseLayoutQuad(text, quad);
    layout->SetLayoutQuadB(h, quad[0], quad[1], quad[2], quad[3]);
  }
  if (set->HasString(PID_LAYOUT_QUAD_A)) {
    // Emptied again because `text` may still hold the other quad's string.
    text[0] = '\0';
    set->GetString(PID_LAYOUT_QUAD_A, text, kLayoutQuadSize, 0);
    text[kLayoutQuadSize - 1] = '\0';
    ParseLayoutQuad(text, quad);
    layout->SetLayoutQuadA(h, quad[0], quad[1], quad[2], quad[3]);
  }
}

void CControlBase::ApplyFadeTimes(IPropertySet* set) {
  if (set->HasInt(PID_SHOW_FADE_MS)) m_nShowFadeMs = set->GetInt(PID_SHOW_FADE_MS, 1);
  if (set->HasInt(PID_HIDE_FADE_MS)) m_nHideFadeMs = set->GetInt(PID_HIDE_FADE_MS, 1);
}

// The value flows down the whole subtree, since each child repeats this step.
void CControlBase::ApplyInherited(IPropertySet* set) {
  if (!set->HasInt(PID_INHERITED)) return;
  m_nInherited = set->GetInt(PID_INHERITED, 0);
  if (m_hElement == 0 || m_pElementTree == nullptr || m_pElementHost == nullptr) return;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> fresh;
  if (!fresh) return;
  // Only this one property is copied; passing `set` itself on would give the children their
  // parent's position, text and everything else in it.
  set->CopyIntTo(fresh.Get(), PID_INHERITED);
  int child = m_pElementTree->GetFirstChild(m_hElement);
  for (int n = 0; child != -1 && child != 0 && n < kMaxChildren; ++n) {
    if (IVisualControl* control = m_pElementHost->GetVisualControl(child))
      control->ApplyProperties(fresh.Get());
    child = m_pElementTree->GetNextSibling(child);
  }
}

// The file is loaded into `m_eventProps` and sent through the owner, so the owner's own properties
// are reached as well.
void CControlBase::ApplyPropertyFile(IPropertySet* set) {
  if (!set->HasString(PID_PROPERTY_FILE)) return;
  if (m_bApplyingFile) {
    LogHostError("[Zelvo_Error] CControlBase: a property file names another; ignored\n");
    return;
  }
  char name[kPropertyFileSize] = {};
  set->GetString(PID_PROPERTY_FILE, name, kPropertyFileSize, 0);
  name[kPropertyFileSize - 1] = '\0';
  TZelvoPtr<IPropertyLoader, ID_PROPERTY_LOADER> loader;
  IPropertySet* loaded = m_eventProps.Get();
  if (!loader || loaded == nullptr) return;
  loaded->Clear();
  if (loader->Load(name, loaded) != 0 && m_pOwner != nullptr) {
    // While raised, the flag stops a nested file and makes `FireEventCode` use a separate set,
    // since clearing `m_eventProps` now would lose the loaded values.
    m_bApplyingFile = 1;
    m_pOwner->ApplyProperties(loaded);
    m_bApplyingFile = 0;
  }
}

void CControlBase::ApplyPercentAndAlpha(IPropertySet* set) {
  if (set->HasInt(PID_PERCENT)) {
    const int value = set->GetInt(PID_PERCENT, 1);
    // Both ends are included: 1 and 100 are kept, while 0 and 101 become -1.
    m_nPercent = (value >= 1 && value <= 100) ? value : -1;
  }
  if (set->HasByte(PID_FADE_MAX_ALPHA)) m_fade.SetMaxAlpha(set->GetByte(PID_FADE_MAX_ALPHA, 0));
}

// The layer sees the set first, and only a nonzero answer leads to a new size and a repaint.
void CControlBase::OfferToLayer(IPropertySet* set) {
  ILayer* layer = m_layer.Get();
  if (layer == nullptr || layer->ApplyProperties(set) == 0) return;
  RECT rc = m_rcBounds;
  if (m_hElement != 0 && m_pElementTree != nullptr)
    m_pElementTree->GetElementRect(m_hElement, 0, &rc);
  const long long width = static_cast<long long>(rc.right) - rc.left;
  const long long height = static_cast<long long>(rc.bottom) - rc.top;
  // An inverted rectangle gives size 0: left 100 and right 40 make -60, which becomes 0.
  layer->SetSize(width > 0 ? Saturate(width) : 0, height > 0 ? Saturate(height) : 0);
  if (m_pTracker != nullptr) m_pTracker->InvalidateElement(layer);
}

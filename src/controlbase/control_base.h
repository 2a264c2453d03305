// CControlBase, the shared implementation of every visual control (slots 42 to
// 47 after the core layer): the host element, the property groups and their
// deferral before Create, the layer and the visual-element lists, the fade, and
// the tooltip.
//
// Destroy (35) belongs to the final class.
#pragma once

#include <list>
#include <string>

#include "controlbase/control_core.h"
#include "controlbase/fade_animator.h"
#include "frame/component_base.h"
#include "zelvo/host/layer.h"

struct IElementContainer;
struct IUpdateTracker;
struct ITimerService;
struct ITooltipService;

class CControlBase : public CControlCore {
 public:
  static constexpr int kStringSlotSize = 64;     // 63 characters and the terminator
  static constexpr int kPropertyFileSize = 260;  // 259 characters
  static constexpr int kLayoutQuadSize = 1024;   // 1023 characters

  // 1 on success; 0 when the host refused the element or the control was created
  // already, with nothing changed and the pending properties still pending.
  int Create(int createParam, IVisualControl* parent);
  int GetProperties(IPropertySet* set);
  void SetTooltip(const char* text);

  // Slots of the abstract interface that need nothing beyond this Part.
  // Also takes the container's timer service, which fades run on.
  void SetContainer(IElementContainer* container, IUpdateTracker* tracker) override;
  IElementContainer* GetContainer() override { return m_pContainer; }
  IUpdateTracker* GetTracker() override { return m_pTracker; }
  // 1 unless a normal element under the point (control coordinates) answers 0
  // to its own hit test; top elements are not asked.
  int HitTestElements(int x, int y) override;
  int HandleMessage(IPropertySet*) override { return 0; }
  // rect is the control's place in container coordinates. The layer goes first,
  // then OnAttachElements adds the derived control's elements; attaching again
  // adds nothing twice.
  void AttachToContainer(const RECT* rect) override;
  void MoveInContainer(const RECT* rect) override;
  // What the two do, inside their guard.
  void AttachToContainerAt(const RECT* rect);
  void MoveInContainerTo(const RECT* rect);
  // Fades the elements to shown or hidden over durationMs on the container's
  // timer; at once for 0 or without a timer.
  void FadeTo(int bShow, unsigned durationMs) override;
  const char* GetTooltipText() override;
  int GetTooltipStyle() override { return m_nTooltipStyle; }
  int GetTagValue() override { return m_nTagValue; }
  void SetFloating(int bFloating) override;
  int IsFloating() override { return m_bFloating; }
  RECT* GetClipRect(RECT* out) override;
  int ReservedQuery23() override { return 0; }
  bool GetStringSlot(int index, char* buffer, unsigned size) override;
  ILayer* GetLayer() override { return m_layer.Get(); }
  int GetPercent() override { return m_nPercent; }
  int GetAuxValue() override { return m_nAuxValue2; }
  int ReservedQuery34() override { return 0; }
  // The clip from the parent control's clip (unless floating), then handed to
  // every visual element in its own coordinates.
  void UpdateClip() override;
  // The visual elements, in the order they are painted: the normal list, then
  // the top list.
  void ClearElements() override;
  int GetElementCount() override;
  IVisualElement* GetFirstNormalElement() override;
  IVisualElement* GetLastNormalElement() override;
  IVisualElement* GetLastTopElement() override;
  IVisualElement* GetFirstTopElement() override;
  void SetElementsAlpha(unsigned char alpha) override;
  void SetElementsParentVisible(int bVisible, int bInvalidate) override;
  void Teardown() override;
  // The capture (through the owner) and the focus, when this control or one in
  // its subtree holds them.
  void DropFocusAndCapture();
  // h is this control's element or lies in its subtree; 0 never does.
  bool IsInOwnSubtree(int h) const;
  // Sends EVT_RECT_CHANGED, runs OnSizeHook, and tells the layout manager
  // when the size changed.
  void OnRectChanged(const RECT* oldRect, const RECT* newRect) override;
  bool HasCapture() override;
  bool HasFocus() override;
  // 1 when the element lies under parent's element afterwards.
  int SetParent(IVisualControl* parent) override;
  // {0, 0, width, height} of the element's rectangle; null for a null out.
  RECT* GetLocalRect(RECT* out) override;

  // Visual elements in the container (control_attach.cpp). origin is the
  // control's top-left corner in container coordinates (x, then y); clip is in
  // control coordinates. bTop nonzero: the top list, drawn above child controls.
  void AttachElement(IVisualElement* element, const int* origin, const RECT* clip, int dx, int dy,
                     int bTop);
  void AttachElementAt(IVisualElement* element, int dx, int dy, int bTop);
  void DetachElement(IVisualElement* element);
  void SetElementOffset(IVisualElement* element, int x, int y, int flagA, int flagB);
  void InvalidateVisibleElements();
  // The same for a caller whose own guard already keeps the component alive:
  // one guard a repaint instead of two.
  void InvalidateVisibleElementsInGuard();

  // Z-order across sibling controls (control_zorder.cpp). The searches skip
  // excluded elements and assume the paint order: a control's normal elements,
  // its child controls' subtrees in sibling order, then its top elements.
  int SetZOrder(int hAfter);
  int BringToTop();
  IVisualElement* FindTopElementInSubtree(int h);
  IVisualElement* FindTopElementBelow(int h);
  IVisualElement* FindBottomElementInSubtree(int h);
  int CountElementsInSubtree(int h);

  // Geometry (control_geometry.cpp, control_align.cpp). bAbsolute nonzero:
  // window coordinates; 0: the parent's.
  RECT* GetRect(RECT* out, int bAbsolute);
  // The base part of the component's SetRect: moves the element and, unless the
  // host excludes it, runs OnRectChanged.
  void SetRect(const RECT* rect);
  void AlignToRect(const RECT* ref, int flags, int dx, int dy);
  void AlignToControl(IVisualControl* ref, int flags, int dx, int dy);

  // Tree navigation and state (control_tree.cpp): the controls behind the
  // element's relatives, null where an element has none.
  IVisualControl* GetParent();
  IVisualControl* GetFirstChildControl();
  IVisualControl* GetLastChildControl();
  IVisualControl* GetNextSiblingControl();
  IVisualControl* GetPrevSiblingControl();
  // The tree's parent of the element, 0 for none.
  int GetParentHandle();
  int IsVisible();
  int IsEnabled();
  int IsAncestorOf(int h);

  // Visibility (control_visibility.cpp).
  void SetVisible(int bVisible);
  int SetEnabled(int bEnable);
  int Invalidate(int ignored);
  // Every control of h's subtree fades to its own effective visibility.
  void ShowSubtree(int h, unsigned durationMs);

  // Focus, capture and events (control_focus.cpp).
  int SetFocus();
  int SetCapture();
  int ReleaseCapture();
  // The event travels in m_eventProps (a fresh set while a property file is
  // applied), property 4 holding code.
  void FireEventCode(int code);
  void FireEvent(IPropertySet* set);
  int SendCommand(int a, int b, int c, int d);
  // The flag the component interface writes: 1 for 0, else 0; answers it.
  int SetNegatedFlag(int value);

  // The stored tooltip shown next to the control (control_tooltip.cpp).
  void ShowTooltip();

  virtual int ApplyProperties(IPropertySet* set);  // 42
  // The surface travels as an int, as the host passes pointers.
  virtual void PaintTo(int surface, int x, int y);                             // 43
  virtual void PushHostValue();                                                // 44
  virtual void OnShownChanged(int bShown);                                     // 45
  virtual void OnAttachElements(const RECT* rcInContainer, const RECT* clip);  // 46
  virtual void OnMoved();                                                      // 47

  // Set by the component that holds this control base, so that a call into the
  // host from here keeps the whole component alive.
  void SetUsage(const SComponentUsage& usage) {
    m_usage = usage;
    m_fade.SetUsage(usage);
  }
  const SComponentUsage& GetUsage() const { return m_usage; }
  // A running fade leaves the timer without touching the elements, for a
  // component whose own clean-up does not run Teardown.
  void CancelFade() { m_fade.Cancel(); }

  // Read by tests and the component layers.
  int GetInherited() const { return m_nInherited; }
  int GetAuxStored() const { return m_nAuxValue; }
  int GetShowFadeMs() const { return m_nShowFadeMs; }
  int GetHideFadeMs() const { return m_nHideFadeMs; }
  unsigned GetHostValue() const { return m_dwHostValue; }
  const CFadeAnimator& GetFade() const { return m_fade; }
  // The set where properties wait for the element or the layout manager.
  IPropertySet* GetPendingProperties() const { return m_pendingProps.Get(); }

 protected:
  CControlBase() = default;
  ~CControlBase() = default;

  struct SElementEntry {
    IVisualElement* element;
    int dx;
    int dy;
  };

  // The groups of ApplyProperties, in their order.
  void ApplyHostObjects(IPropertySet* set);
  void ApplyHostValue(IPropertySet* set);
  void ApplyHostFlag(IPropertySet* set);
  void ApplyGeometry(IPropertySet* set);
  void ApplyVisibleAndDisabled(IPropertySet* set);
  void ApplyTreeFlags(IPropertySet* set);
  void ApplyTooltipProperties(IPropertySet* set);
  void ApplyStringSlots(IPropertySet* set);
  void ApplyLayout(IPropertySet* set);
  void ApplyLayoutValues(IPropertySet* set);
  void ApplyFadeTimes(IPropertySet* set);
  void ApplyInherited(IPropertySet* set);
  void ApplyPropertyFile(IPropertySet* set);
  void ApplyPercentAndAlpha(IPropertySet* set);
  void OfferToLayer(IPropertySet* set);

  // Copies id into the pending set, or keeps it there while Create applies it.
  void Defer(IPropertySet* set, int id, bool isString);
  // Keeps only the listed pending properties (the rest were applied).
  void RetainPending(const int* ids, const bool* isString, int count);
  ITooltipService* TooltipService() const;
  void ComputeClipRect();
  // Calls fn for every entry, the normal list first, and stops as soon as a
  // call changed the lists: a host that fn calls may release the control, whose
  // teardown empties them.
  template <class Fn>
  void ForEachElement(Fn fn) {
    const unsigned changes = m_nListChanges;
    // The two lists one after the other, without a table of them to walk.
    auto visit = [&](const std::list<SElementEntry>& list) {
      for (const SElementEntry& entry : list) {
        if (entry.element != nullptr) fn(entry.element);
        if (m_nListChanges != changes) return false;
      }
      return true;
    };
    if (visit(m_normalElements)) visit(m_topElements);
  }

  IElementContainer* m_pContainer = nullptr;
  IUpdateTracker* m_pTracker = nullptr;
  ITimerService* m_pTimerService = nullptr;
  int m_bFloating = 0;
  RECT m_rcClip = {0, 0, 0, 0};
  unsigned m_dwHostValue = 0;
  int m_nAuxValue = 0;
  int m_nAuxValue2 = 0;
  std::string m_strSlots[24];
  int m_nPercent = -1;
  int m_nTagValue = 0;
  int m_nNegatedFlag = 0;  // written by the component interface, read by nothing here
  int m_nShowFadeMs = 0;
  int m_nHideFadeMs = 0;
  std::string m_strTooltip;
  TZelvoPtr<ILayer, ID_LAYER> m_layer;
  std::list<SElementEntry> m_normalElements;
  std::list<SElementEntry> m_topElements;
  TZelvoPtr<IComponent, ID_CONTROL_ATTACHMENT> m_attachment;
  int m_nTooltipStyle = 0;
  int m_bAttached = 0;
  CFadeAnimator m_fade;
  // Counts every change of the element lists.
  unsigned m_nListChanges = 0;
  SComponentUsage m_usage;

 private:
  // Pending properties that Create's own application deferred once more (the
  // layout manager or the element's control is still missing); Create keeps
  // them instead of clearing them with the rest.
  static constexpr int kMaxKept = 16;
  int m_keptIds[kMaxKept] = {};
  bool m_keptIsString[kMaxKept] = {};
  int m_nKept = 0;
  int m_bApplyingPending = 0;
  // A property file being applied: a nested one is refused, since it would clear
  // the set being applied and could name itself.
  int m_bApplyingFile = 0;
};

// Host objects that a test hands to one component in place of the reference
// host's own, each passing its calls on and counting them, with named points
// at which the host program steps in: an event of one code, a capture, a
// repaint request, an owner notice, a drawing's region, a listener call, a
// tick of a sink of the host's own.
#pragma once

#include <functional>
#include <utility>

#include "element_owner_base.h"
#include "forwarding_element_host.h"
#include "refhost/render_surface.h"
#include "refhost/reserved_surface_slots.h"
#include "zelvo/control_base.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/event_listeners.h"
#include "zelvo/host/property_set.h"
#include "zelvo/host/timer_service.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

// Where the host program acts: the action armed runs once, inside the next
// call that reaches the point.
struct HookPoint {
  int calls = 0;
  std::function<void()> armed;

  void Hit() {
    ++calls;
    if (!armed) return;
    std::function<void()> action = std::move(armed);
    armed = nullptr;
    action();
  }
};

class CHookedElementHost final : public CForwardingElementHost {
 public:
  explicit CHookedElementHost(IElementHost* inner) : CForwardingElementHost(inner) {}

  int SendEvent(int h, IPropertySet* event) override {
    const int result = CForwardingElementHost::SendEvent(h, event);
    if (event != nullptr && event->GetInt(PID_EVENT_ID, 0) == eventCode) this->event.Hit();
    return result;
  }
  int SetCapture(int h) override {
    const int result = CForwardingElementHost::SetCapture(h);
    if (h != 0) capture.Hit();
    return result;
  }

  int eventCode = 0;
  HookPoint event;
  HookPoint capture;
  // Every call of any slot.
  int calls = 0;

 protected:
  IElementHost* Inner() override {
    ++calls;
    return CForwardingElementHost::Inner();
  }
};

class CHookedTracker final : public IUpdateTracker {
 public:
  explicit CHookedTracker(IUpdateTracker* inner) : m_pInner(inner) {}

  int BeginUpdate() override {
    ++calls;
    return m_pInner->BeginUpdate();
  }
  void ReservedUpdateTracker1() override {
    ++calls;
    m_pInner->ReservedUpdateTracker1();
  }
  int InvalidateElement(IVisualElement* element) override {
    ++calls;
    const int result = m_pInner->InvalidateElement(element);
    invalidate.Hit();
    return result;
  }
  int EndUpdate() override {
    ++calls;
    return m_pInner->EndUpdate();
  }

  HookPoint invalidate;
  int calls = 0;

 private:
  IUpdateTracker* m_pInner;
};

class CHookedOwner final : public ElementOwnerBase {
 public:
  int OnVisibleChanged(IVisualElement*, int) override {
    visible.Hit();
    return 0;
  }
  int OnRectChanged(IVisualElement*, const RECT*) override {
    rect.Hit();
    return 0;
  }

  HookPoint visible;
  HookPoint rect;
};

// A surface whose update region is one rectangle over the whole of the
// surface behind it; drawing goes on to that surface.
class CHookedSurface final : public TReservedSurfaceSlots<IDrawSurface>, public IUpdateRegion {
 public:
  explicit CHookedSurface(IRefHostSurface* inner) : m_pInner(inner) {}

  int FillRect(const RECT* rect, unsigned colour, unsigned char alpha) override {
    return m_pInner->FillRect(rect, colour, alpha);
  }
  int FrameRect(const RECT* rect, unsigned colour, const RECT* clip) override {
    return m_pInner->FrameRect(rect, colour, clip);
  }
  IUpdateRegion* GetUpdateRegion() override { return this; }

  void ReservedUpdateRegion0() override {}
  void ReservedUpdateRegion1() override {}
  void ReservedUpdateRegion2() override {}
  void ReservedUpdateRegion3() override {}
  void ReservedUpdateRegion4() override {}
  int GetRects(RECT* buffer, int max) override {
    if (buffer != nullptr && max > 0) *buffer = RECT{0, 0, 1000, 1000};
    region.Hit();
    return count;
  }

  HookPoint region;
  // How many rectangles the region claims; only the first is ever written.
  int count = 1;

 private:
  IRefHostSurface* m_pInner;
};

// One listener for the time counter and the message box alike: both call
// slots 1 and 2 with one int.
class CHookedListener final : public ITimeCounterListener {
 public:
  void ReservedTimeCounterListener0() override {}
  int OnTimeWarning(int) override {
    first.Hit();
    return 0;
  }
  int OnTimeUp(int) override {
    second.Hit();
    return 0;
  }

  HookPoint first;
  HookPoint second;
};

// A sink of the host program's own on a timer service, ticked with the
// module's sinks in the same pump.
class CHookedSink final : public ITimerSink {
 public:
  int IsTimerSinkAlive() override { return 1; }
  int OnTimer() override {
    tick.Hit();
    return 1;
  }
  int OnTimerElapsed(int, int) override { return 1; }

  HookPoint tick;
};

// An element container that passes every call on to another and counts them,
// with a point at which the host steps in when an element leaves it.
class CHookedContainer final : public IElementContainer {
 public:
  explicit CHookedContainer(IElementContainer* inner) : m_pInner(inner) {}

  void ReservedElementContainer0() override {
    ++calls;
    m_pInner->ReservedElementContainer0();
  }
  void ReservedElementContainer1() override {
    ++calls;
    m_pInner->ReservedElementContainer1();
  }
  void ReservedElementContainer2() override {
    ++calls;
    m_pInner->ReservedElementContainer2();
  }
  int InsertElement(IVisualElement* element, int x, int y, int code) override {
    ++calls;
    return m_pInner->InsertElement(element, x, y, code);
  }
  void ReservedElementContainer4() override {
    ++calls;
    m_pInner->ReservedElementContainer4();
  }
  void ReservedElementContainer5() override {
    ++calls;
    m_pInner->ReservedElementContainer5();
  }
  int GetElementPosition(IVisualElement* element, POINT* out) override {
    ++calls;
    return m_pInner->GetElementPosition(element, out);
  }
  int MoveElement(IVisualElement* element, int x, int y, int flagA, int flagB) override {
    ++calls;
    return m_pInner->MoveElement(element, x, y, flagA, flagB);
  }
  void ReservedElementContainer9() override {
    ++calls;
    m_pInner->ReservedElementContainer9();
  }
  void ReservedElementContainer10() override {
    ++calls;
    m_pInner->ReservedElementContainer10();
  }
  void ReservedElementContainer11() override {
    ++calls;
    m_pInner->ReservedElementContainer11();
  }
  void ReservedElementContainer12() override {
    ++calls;
    m_pInner->ReservedElementContainer12();
  }
  int InsertElementAfter(IVisualElement* anchor, IVisualElement* element, int x, int y) override {
    ++calls;
    return m_pInner->InsertElementAfter(anchor, element, x, y);
  }
  void ReservedElementContainer14() override {
    ++calls;
    m_pInner->ReservedElementContainer14();
  }
  int MoveElementRange(IVisualElement* first, int count, IVisualElement* after) override {
    ++calls;
    return m_pInner->MoveElementRange(first, count, after);
  }
  void ReservedElementContainer16() override {
    ++calls;
    m_pInner->ReservedElementContainer16();
  }
  void ReservedElementContainer17() override {
    ++calls;
    m_pInner->ReservedElementContainer17();
  }
  void ReservedElementContainer18() override {
    ++calls;
    m_pInner->ReservedElementContainer18();
  }
  void ReservedElementContainer19() override {
    ++calls;
    m_pInner->ReservedElementContainer19();
  }
  void ReservedElementContainer20() override {
    ++calls;
    m_pInner->ReservedElementContainer20();
  }
  void ReservedElementContainer21() override {
    ++calls;
    m_pInner->ReservedElementContainer21();
  }
  void ReservedElementContainer22() override {
    ++calls;
    m_pInner->ReservedElementContainer22();
  }
  void ReservedElementContainer23() override {
    ++calls;
    m_pInner->ReservedElementContainer23();
  }
  void ReservedElementContainer24() override {
    ++calls;
    m_pInner->ReservedElementContainer24();
  }
  ITimerService* GetTimerService() override {
    ++calls;
    return m_pInner->GetTimerService();
  }
  int RemoveElement(IVisualElement* element) override {
    ++calls;
    const int result = m_pInner->RemoveElement(element);
    remove.Hit();
    return result;
  }

  HookPoint remove;
  int calls = 0;

 private:
  IElementContainer* m_pInner;
};

// An element tree that passes every call on to another, with a point at which
// the host steps in when a control marks its element (tree flag A).
class CHookedElementTree final : public IElementTree {
 public:
  explicit CHookedElementTree(IElementTree* inner) : m_pInner(inner) {}

  void ReservedElementTree0() override { m_pInner->ReservedElementTree0(); }
  void ReservedElementTree1() override { m_pInner->ReservedElementTree1(); }
  void ReservedElementTree2() override { m_pInner->ReservedElementTree2(); }
  void ReservedElementTree3() override { m_pInner->ReservedElementTree3(); }
  void ReservedElementTree4() override { m_pInner->ReservedElementTree4(); }
  void ReservedElementTree5() override { m_pInner->ReservedElementTree5(); }
  int AddRootElement(int h, RECT rect) override { return m_pInner->AddRootElement(h, rect); }
  int AddChildElement(int parentHandle, int h, RECT rect) override {
    return m_pInner->AddChildElement(parentHandle, h, rect);
  }
  void ReservedElementTree8() override { m_pInner->ReservedElementTree8(); }
  void ReservedElementTree9() override { m_pInner->ReservedElementTree9(); }
  int SetParentElement(int h, int parentHandle) override {
    return m_pInner->SetParentElement(h, parentHandle);
  }
  void ReservedElementTree11() override { m_pInner->ReservedElementTree11(); }
  int PlaceFirst(int h) override { return m_pInner->PlaceFirst(h); }
  int PlaceAfter(int h, int hAfter) override { return m_pInner->PlaceAfter(h, hAfter); }
  void ReservedElementTree14() override { m_pInner->ReservedElementTree14(); }
  void ReservedElementTree15() override { m_pInner->ReservedElementTree15(); }
  void ReservedElementTree16() override { m_pInner->ReservedElementTree16(); }
  void ReservedElementTree17() override { m_pInner->ReservedElementTree17(); }
  void ReservedElementTree18() override { m_pInner->ReservedElementTree18(); }
  int GetParentHandle(int h) override { return m_pInner->GetParentHandle(h); }
  int GetLastChild(int h) override { return m_pInner->GetLastChild(h); }
  int GetFirstChild(int h) override { return m_pInner->GetFirstChild(h); }
  int GetNextSibling(int h) override { return m_pInner->GetNextSibling(h); }
  int GetPrevSibling(int h) override { return m_pInner->GetPrevSibling(h); }
  int IsAncestorOf(int h, int other) override { return m_pInner->IsAncestorOf(h, other); }
  int IsShown(int h) override { return m_pInner->IsShown(h); }
  int GetVisibleFlag(int h) override { return m_pInner->GetVisibleFlag(h); }
  int IsEnabled(int h) override { return m_pInner->IsEnabled(h); }
  void ReservedElementTree28() override { m_pInner->ReservedElementTree28(); }
  void ReservedElementTree29() override { m_pInner->ReservedElementTree29(); }
  int SetVisibleFlag(int h, int visible) override { return m_pInner->SetVisibleFlag(h, visible); }
  int SetDisabled(int h, int disabled) override { return m_pInner->SetDisabled(h, disabled); }
  int SetTreeFlagB(int h, int value) override { return m_pInner->SetTreeFlagB(h, value); }
  void ReservedElementTree34() override { m_pInner->ReservedElementTree34(); }
  int SetElementRect(int h, const RECT* rect, int flag) override {
    return m_pInner->SetElementRect(h, rect, flag);
  }
  void ReservedElementTree36() override { m_pInner->ReservedElementTree36(); }
  RECT* GetElementRect(int h, int flag, RECT* out) override {
    return m_pInner->GetElementRect(h, flag, out);
  }
  void ReservedElementTree38() override { m_pInner->ReservedElementTree38(); }
  void ReservedElementTree39() override { m_pInner->ReservedElementTree39(); }
  void ReservedElementTree40() override { m_pInner->ReservedElementTree40(); }
  void ReservedElementTree41() override { m_pInner->ReservedElementTree41(); }
  int MapRect(int fromHandle, int toHandle, RECT* rect) override {
    return m_pInner->MapRect(fromHandle, toHandle, rect);
  }
  int SetTreeFlagA(int h, int value) override {
    const int result = m_pInner->SetTreeFlagA(h, value);
    flagA.Hit();
    return result;
  }

  HookPoint flagA;

 private:
  IElementTree* m_pInner;
};

// Shows the control of element h in container as a window does, with tracker
// in place of the container's own.
inline bool AttachThrough(IElementHost* host, IElementTree* tree, IElementContainer* container,
                          IUpdateTracker* tracker, int h) {
  IControlBase* base = host->GetControlBase(h);
  if (base == nullptr) return false;
  tracker->BeginUpdate();
  base->SetContainer(container, tracker);
  base->UpdateClip();
  RECT rect = {0, 0, 0, 0}, inContainer = {0, 0, 0, 0};
  tree->GetElementRect(h, 0, &rect);
  host->ToContainerRect(&inContainer, h, &rect);
  base->AttachToContainer(&inContainer);
  tracker->EndUpdate();
  return true;
}

}  // namespace zelvo_test

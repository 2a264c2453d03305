// An element host that passes every call on to another and, once armed,
// releases a component from inside the event it was waiting for, as a host
// program's handler may.
#pragma once

#include "zelvo/component.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

// Forwards each call unchanged to the inner host; SendEvent alone adds a step of its own. Arm
// stores an event code and a component, SendEvent lets the inner host handle the event and then
// compares its id with that code, and a match releases the component before SendEvent returns to
// its caller. The stored pointer doubles as the armed flag and is cleared on a match, so each Arm
// gives at most one release. Released counts the releases, which lets a test tell that the event
// really came.
class CReleasingElementHost final : public IElementHost {
 public:
  // The inner host is borrowed: it is used without a null check and not deleted here, so it must
  // be valid for as long as calls arrive.
  explicit CReleasingElementHost(IElementHost* inner) : m_pInner(inner) {}

  // The next event with code releases component, once.
  void Arm(int code, IComponent* component) {
    // Arming again before a match replaces the earlier code and component, and a null component
    // disarms. The release count is not reset.
    m_nCode = code;
    m_pVictim = component;
  }
  int Released() const { return m_nReleased; }

  int SendEvent(int h, IPropertySet* event) override {
    // The inner host goes first, so it handles the event while the component still exists. Its
    // result is kept in a local and returned after the release.
    const int result = m_pInner->SendEvent(h, event);
    // An event without an id reads as 0, so arming with code 0 would match it. A null event is
    // forwarded but cannot match.
    if (m_pVictim != nullptr && event != nullptr && event->GetInt(PID_EVENT_ID, 0) == m_nCode) {
      IComponent* victim = m_pVictim;
      // Cleared before the release because Release may send further events through this host. A
      // nested event with the same code then finds null and cannot release the component a second
      // time.
      m_pVictim = nullptr;
      victim->Release(0);
      ++m_nReleased;
    }
    return result;
  }

  // A method added to the interface needs its own forward here, or calls to it do not reach the
  // inner host.
  void ReservedElementHost0() override { m_pInner->ReservedElementHost0(); }
  void ReservedElementHost1() override { m_pInner->ReservedElementHost1(); }
  void ReservedElementHost2() override { m_pInner->ReservedElementHost2(); }
  void ReservedElementHost3() override { m_pInner->ReservedElementHost3(); }
  void ReservedElementHost4() override { m_pInner->ReservedElementHost4(); }
  void ReservedElementHost5() override { m_pInner->ReservedElementHost5(); }
  void ReservedElementHost6() override { m_pInner->ReservedElementHost6(); }
  int CreateElement(int createParam, int parentHandle, IVisualControl* owner,
                    IControlBase* control) override {
    return m_pInner->CreateElement(createParam, parentHandle, owner, control);
  }
  void ReservedElementHost8() override { m_pInner->ReservedElementHost8(); }
  void ReservedElementHost9() override { m_pInner->ReservedElementHost9(); }
  void ReservedElementHost10() override { m_pInner->ReservedElementHost10(); }
  void ReservedElementHost11() override { m_pInner->ReservedElementHost11(); }
  void ReservedElementHost12() override { m_pInner->ReservedElementHost12(); }
  void ReservedElementHost13() override { m_pInner->ReservedElementHost13(); }
  void ReservedElementHost14() override { m_pInner->ReservedElementHost14(); }
  void ReservedElementHost15() override { m_pInner->ReservedElementHost15(); }
  int IsExcluded(int h) override { return m_pInner->IsExcluded(h); }
  void ReservedElementHost17() override { m_pInner->ReservedElementHost17(); }
  void ReservedElementHost18() override { m_pInner->ReservedElementHost18(); }
  void ReservedElementHost19() override { m_pInner->ReservedElementHost19(); }
  void ReservedElementHost20() override { m_pInner->ReservedElementHost20(); }
  IVisualControl* GetVisualControl(int h) override { return m_pInner->GetVisualControl(h); }
  IControlBase* GetControlBase(int h) override { return m_pInner->GetControlBase(h); }
  void ReservedElementHost23() override { m_pInner->ReservedElementHost23(); }
  void ReservedElementHost24() override { m_pInner->ReservedElementHost24(); }
  void ReservedElementHost25() override { m_pInner->ReservedElementHost25(); }
  void ReservedElementHost26() override { m_pInner->ReservedElementHost26(); }
  void ReservedElementHost27() override { m_pInner->ReservedElementHost27(); }
  int SetFocus(int h) override { return m_pInner->SetFocus(h); }
  int GetFocus() override { return m_pInner->GetFocus(); }
  int SetCapture(int h) override { return m_pInner->SetCapture(h); }
  int GetCapture() override { return m_pInner->GetCapture(); }
  int SendCommand(int a, int b, int c, int d, int h) override {
    return m_pInner->SendCommand(a, b, c, d, h);
  }
  void ReservedElementHost34() override { m_pInner->ReservedElementHost34(); }
  void ReservedElementHost35() override { m_pInner->ReservedElementHost35(); }
  ITooltipService* GetTooltipService() override { return m_pInner->GetTooltipService(); }
  void ReservedElementHost37() override { m_pInner->ReservedElementHost37(); }
  void ReservedElementHost38() override { m_pInner->ReservedElementHost38(); }
  void ReservedElementHost39() override { m_pInner->ReservedElementHost39(); }
  void ReservedElementHost40() override { m_pInner->ReservedElementHost40(); }
  void ReservedElementHost41() override { m_pInner->ReservedElementHost41(); }
  void ReservedElementHost42() override { m_pInner->ReservedElementHost42(); }
  void ReservedElementHost43() override { m_pInner->ReservedElementHost43(); }
  void ReservedElementHost44() override { m_pInner->ReservedElementHost44(); }
  RECT* ToContainerRect(RECT* out, int h, const RECT* rect) override {
    return m_pInner->ToContainerRect(out, h, rect);
  }
  void ReservedElementHost46() override { m_pInner->ReservedElementHost46(); }
  RECT* GetAbsoluteRect(RECT* out, int h) override { return m_pInner->GetAbsoluteRect(out, h); }
  void ReservedElementHost48() override { m_pInner->ReservedElementHost48(); }
  int SetHostFlag(int h, int value) override { return m_pInner->SetHostFlag(h, value); }

 private:
  IElementHost* m_pInner;
  // Null means not armed; m_nCode is compared only while this is set.
  IComponent* m_pVictim = nullptr;
  int m_nCode = 0;
  int m_nReleased = 0;
};

}  // namespace zelvo_test

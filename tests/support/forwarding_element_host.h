// An element host that passes every call on to another, through Inner (), so
// that a test host can watch every call or step in before or after one.
#pragma once

#include "zelvo/host/element_host.h"

namespace zelvo_test {

class CForwardingElementHost : public IElementHost {
 public:
  explicit CForwardingElementHost(IElementHost* inner) : m_pInner(inner) {}

  int SendEvent(int h, IPropertySet* event) override { return Inner()->SendEvent(h, event); }
  void ReservedElementHost0() override { Inner()->ReservedElementHost0(); }
  void ReservedElementHost1() override { Inner()->ReservedElementHost1(); }
  void ReservedElementHost2() override { Inner()->ReservedElementHost2(); }
  void ReservedElementHost3() override { Inner()->ReservedElementHost3(); }
  void ReservedElementHost4() override { Inner()->ReservedElementHost4(); }
  void ReservedElementHost5() override { Inner()->ReservedElementHost5(); }
  void ReservedElementHost6() override { Inner()->ReservedElementHost6(); }
  int CreateElement(int createParam, int parentHandle, IVisualControl* owner,
                    IControlBase* control) override {
    return Inner()->CreateElement(createParam, parentHandle, owner, control);
  }
  void ReservedElementHost8() override { Inner()->ReservedElementHost8(); }
  void ReservedElementHost9() override { Inner()->ReservedElementHost9(); }
  void ReservedElementHost10() override { Inner()->ReservedElementHost10(); }
  void ReservedElementHost11() override { Inner()->ReservedElementHost11(); }
  void ReservedElementHost12() override { Inner()->ReservedElementHost12(); }
  void ReservedElementHost13() override { Inner()->ReservedElementHost13(); }
  void ReservedElementHost14() override { Inner()->ReservedElementHost14(); }
  void ReservedElementHost15() override { Inner()->ReservedElementHost15(); }
  int IsExcluded(int h) override { return Inner()->IsExcluded(h); }
  void ReservedElementHost17() override { Inner()->ReservedElementHost17(); }
  void ReservedElementHost18() override { Inner()->ReservedElementHost18(); }
  void ReservedElementHost19() override { Inner()->ReservedElementHost19(); }
  void ReservedElementHost20() override { Inner()->ReservedElementHost20(); }
  IVisualControl* GetVisualControl(int h) override { return Inner()->GetVisualControl(h); }
  IControlBase* GetControlBase(int h) override { return Inner()->GetControlBase(h); }
  void ReservedElementHost23() override { Inner()->ReservedElementHost23(); }
  void ReservedElementHost24() override { Inner()->ReservedElementHost24(); }
  void ReservedElementHost25() override { Inner()->ReservedElementHost25(); }
  void ReservedElementHost26() override { Inner()->ReservedElementHost26(); }
  void ReservedElementHost27() override { Inner()->ReservedElementHost27(); }
  int SetFocus(int h) override { return Inner()->SetFocus(h); }
  int GetFocus() override { return Inner()->GetFocus(); }
  int SetCapture(int h) override { return Inner()->SetCapture(h); }
  int GetCapture() override { return Inner()->GetCapture(); }
  int SendCommand(int a, int b, int c, int d, int h) override {
    return Inner()->SendCommand(a, b, c, d, h);
  }
  void ReservedElementHost34() override { Inner()->ReservedElementHost34(); }
  void ReservedElementHost35() override { Inner()->ReservedElementHost35(); }
  ITooltipService* GetTooltipService() override { return Inner()->GetTooltipService(); }
  void ReservedElementHost37() override { Inner()->ReservedElementHost37(); }
  void ReservedElementHost38() override { Inner()->ReservedElementHost38(); }
  void ReservedElementHost39() override { Inner()->ReservedElementHost39(); }
  void ReservedElementHost40() override { Inner()->ReservedElementHost40(); }
  void ReservedElementHost41() override { Inner()->ReservedElementHost41(); }
  void ReservedElementHost42() override { Inner()->ReservedElementHost42(); }
  void ReservedElementHost43() override { Inner()->ReservedElementHost43(); }
  void ReservedElementHost44() override { Inner()->ReservedElementHost44(); }
  RECT* ToContainerRect(RECT* out, int h, const RECT* rect) override {
    return Inner()->ToContainerRect(out, h, rect);
  }
  void ReservedElementHost46() override { Inner()->ReservedElementHost46(); }
  RECT* GetAbsoluteRect(RECT* out, int h) override { return Inner()->GetAbsoluteRect(out, h); }
  void ReservedElementHost48() override { Inner()->ReservedElementHost48(); }
  int SetHostFlag(int h, int value) override { return Inner()->SetHostFlag(h, value); }

 protected:
  // Every forwarded call passes here first.
  virtual IElementHost* Inner() { return m_pInner; }

 private:
  IElementHost* m_pInner;
};

}  // namespace zelvo_test

// The layer between TControlImpl and a control of the family: the companion
// host component (300), told of the control's element, parent, rectangle,
// focus, capture and properties, and the control base's owner link to the
// component, so that what the control base does through its owner (the
// properties deferred until Create, its own moves) reaches the companion too.
//
// Without a companion (the host would not make one) each operation still does
// the control's part and answers the control's own result: Create 1 once the
// element exists, SetParent whether the element lies under parent.
#pragma once

#include "controls/control_impl.h"
#include "host/zelvo_ptr.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/control_companion.h"

template <class Derived, class Interface>
class TCompanionControlImpl : public TControlImpl<Derived, Interface> {
 public:
  int Create(int createParam, IVisualControl* parent) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::Create", 0, [&] {
      if (this->m_control.Create(createParam, parent) == 0) return 0;
      IControlCompanion* companion = m_companion.Get();
      if (companion == nullptr) return 1;
      companion->SetHandle(this->m_control.GetHandle());
      return companion->SetParent(parent);
    });
  }
  int SetParent(IVisualControl* parent) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::SetParent", 0, [&] {
      const int placed = this->m_control.SetParent(parent);
      IControlCompanion* companion = m_companion.Get();
      return companion != nullptr ? companion->SetParent(parent) : placed;
    });
  }
  // The companion hears of the set before the control applies any of it.
  int ApplyProperties(IPropertySet* properties) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::ApplyProperties", 0, [&] {
      if (IControlCompanion* companion = m_companion.Get()) companion->ApplyProperties(properties);
      return this->m_control.ApplyProperties(properties);
    });
  }
  int SetRect(const RECT* rect) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::SetRect", 0, [&] {
      RECT now;
      const int moved = this->MoveElement(rect, &now);
      if (moved <= 0) return -moved;
      if (IControlCompanion* companion = m_companion.Get()) companion->SetRect(&now);
      return this->m_control.OnSizeHook(&now);
    });
  }
  int SetFocus() override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::SetFocus", 0, [&] {
      const int focused = this->m_control.SetFocus();
      IControlCompanion* companion = m_companion.Get();
      return companion != nullptr ? companion->OnFocus() : focused;
    });
  }
  int SetCapture() override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::SetCapture", 0, [&] {
      if (IControlCompanion* companion = m_companion.Get()) companion->OnCapture();
      return this->m_control.SetCapture();
    });
  }
  int ReleaseCapture() override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::ReleaseCapture", 0, [&] {
      if (IControlCompanion* companion = m_companion.Get()) companion->OnReleaseCapture();
      return this->m_control.ReleaseCapture();
    });
  }

  IControlCompanion* GetCompanion() const { return m_companion.Get(); }

 protected:
  TCompanionControlImpl() { this->m_control.SetOwner(this, nullptr, 0); }
  ~TCompanionControlImpl() = default;

  TZelvoPtr<IControlCompanion, ID_CONTROL_COMPANION> m_companion;
};

// An element host that passes every call on to another and, once armed,
// releases a component from inside the event it was waiting for, as a host
// program's handler may.
#pragma once

#include "forwarding_element_host.h"
#include "zelvo/component.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

class CReleasingElementHost final : public CForwardingElementHost {
 public:
  explicit CReleasingElementHost(IElementHost* inner) : CForwardingElementHost(inner) {}

  // The next event with code releases component, once.
  void Arm(int code, IComponent* component) {
    // Arming again before a match replaces the earlier code and component, and a null component
    // disarms. The release count is not reset.
    m_nCode = code;
    m_pVictim = component;
  }
  int Released() const { return m_nReleased; }

  int SendEvent(int h, IPropertySet* event) override {
    const int result = CForwardingElementHost::SendEvent(h, event);
    if (m_pVictim != nullptr && event != nullptr && event->GetInt(PID_EVENT_ID, 0) == m_nCode) {
      IComponent* victim = m_pVictim;
      m_pVictim = nullptr;
      victim->Release(0);
      ++m_nReleased;
    }
    return result;
  }

 private:
  // Null means not armed; m_nCode is compared only while this is set.
  IComponent* m_pVictim = nullptr;
  int m_nCode = 0;
  int m_nReleased = 0;
};

}  // namespace zelvo_test

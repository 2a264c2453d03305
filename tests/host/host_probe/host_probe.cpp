// A module built from the real frame and host access, with components that hold
// host services the way the module's components do.
#include "host_probe.h"
#include "zelvo/digit_counter.h"
#include "frame/component_base.h"
#include "frame/component_registration.h"
#include "zelvo/component_ids.h"
#include "host/zelvo_ptr.h"

namespace {

constexpr int kPlainHostComponent = 408;

// Nothing but the contract.
class CBareComponent final : public TComponentBase<CBareComponent> {
 public:
  static constexpr int kComponentId = ID_PROBE_BARE;
  void Uninitialise() {}
};

// Holds a host component for its whole life.
class CHoldingComponent final : public TComponentBase<CHoldingComponent> {
 public:
  static constexpr int kComponentId = ID_PROBE_HOLDING;
  void Uninitialise() {}

 private:
  TZelvoPtr<IComponent, kPlainHostComponent> m_plain;
};

// Creates one of this module's elements the way a control does: through the
// host's factory, which comes back to this module's CreateComponent.
class CElementHolder final : public TComponentBase<CElementHolder, IElementHolderProbe> {
 public:
  static constexpr int kComponentId = ID_PROBE_ELEMENT_HOLDER;
  void Uninitialise() {}
  int ProbeHeldElement() override {
    if (!m_counter) return -1;
    m_counter->SetSize(7, 9);
    return m_counter->GetWidth();
  }

 private:
  TZelvoPtr<IDigitCounter, ID_DIGIT_COUNTER> m_counter;
};

}  // namespace

ZELVO_REGISTER_COMPONENT(CBareComponent, 101, ZELVO_INIT_REGISTER_TEST)
ZELVO_REGISTER_COMPONENT(CHoldingComponent, 102, ZELVO_INIT_REGISTER_TEST + 1)
ZELVO_REGISTER_COMPONENT(CElementHolder, 103, ZELVO_INIT_REGISTER_TEST + 2)

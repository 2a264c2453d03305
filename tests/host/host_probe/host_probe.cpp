// A module built from the real frame and host access, with components that hold
// host services the way the module's components do.
#include "frame/component_base.h"
#include "frame/component_registration.h"
#include "host/zelvo_ptr.h"

namespace {

constexpr int kPlainHostComponent = 408;

// Nothing but the contract.
class CBareComponent final : public TComponentBase<CBareComponent> {
 public:
  static constexpr int kComponentId = 101;
  void Uninitialise() {}
};

// Holds a host component for its whole life.
class CHoldingComponent final : public TComponentBase<CHoldingComponent> {
 public:
  static constexpr int kComponentId = 102;
  void Uninitialise() {}

 private:
  TZelvoPtr<IComponent, kPlainHostComponent> m_plain;
};

}  // namespace

ZELVO_REGISTER_COMPONENT(CBareComponent, 101, ZELVO_INIT_REGISTER_TEST)
ZELVO_REGISTER_COMPONENT(CHoldingComponent, 102, ZELVO_INIT_REGISTER_TEST + 1)

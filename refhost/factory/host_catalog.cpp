#include "factory/host_catalog.h"

#include "components/plain_component.h"

namespace {
constexpr int ID_PLAIN_HOST_COMPONENT = 408;
}

IComponent* CreateHostComponent(int componentId) {
  switch (componentId) {
    case ID_PLAIN_HOST_COMPONENT:
      return (new CPlainHostComponent(componentId))->AsComponent();
    default:
      return nullptr;
  }
}

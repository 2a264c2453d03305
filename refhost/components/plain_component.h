// A host component with nothing but the IComponent contract (component 408, which
// every control holds without calling it).
#pragma once

#include "components/host_component.h"

class CPlainHostComponent final : public THostComponent<CPlainHostComponent> {
 public:
  explicit CPlainHostComponent(int componentId) : THostComponent(componentId) {}
};

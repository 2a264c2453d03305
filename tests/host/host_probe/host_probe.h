// The test module's components that a host test talks to by slot.
#pragma once

#include "zelvo/component.h"

constexpr int ID_PROBE_BARE = 101;
constexpr int ID_PROBE_HOLDING = 102;
constexpr int ID_PROBE_ELEMENT_HOLDER = 103;

// Holds one of the module's own elements, created through the host's factory.
struct IElementHolderProbe : IComponent {
  // Sizes the held digit counter through its own interface and reads the width
  // back: 7 when it is reachable, -1 when the factory gave nothing.
  virtual int ProbeHeldElement() = 0;  // 5
};

// Helpers for the tail operations that some elements share.
#pragma once

#include "frame/component_base.h"

// What 926 and 839 do in Uninitialise: a guard opened and closed at once, so a
// release that arrives meanwhile is handled like any other.
template <class Component>
void UninitialiseUnderGuard(Component& component, int bInitialised) {
  if (!bInitialised) return;
  CUsageGuard guard(component);
}

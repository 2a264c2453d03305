// The host components the reference host can make, by component ID.
#pragma once

#include "zelvo/component.h"

// A new component, or null for an ID the host does not know.
IComponent* CreateHostComponent(int componentId);

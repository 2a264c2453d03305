// A host property loader (component 341): reads a property file into a set, so
// that a control's PID_PROPERTY_FILE can bring in a whole block of properties.
//
// The host gives Load no slot number we know of; it takes the first slot after
// IComponent by our own assignment.
#pragma once

#include "zelvo/component.h"

struct IPropertySet;

struct IPropertyLoader : IComponent {
  // Nonzero when the file was read into properties.
  virtual int Load(const char* name, IPropertySet* properties) = 0;  // 5
};

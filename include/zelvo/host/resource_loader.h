// A host resource loader (component 336): turns a named picture resource into
// the properties that a layer applies to show it.
//
// The host gives Load no slot number we know of; it takes the first slot after
// IComponent by our own assignment.
#pragma once

#include "zelvo/component.h"

struct IPropertySet;

struct IResourceLoader : IComponent {
  // The module loads pictures from the "Background" section and does not examine
  // the result.
  virtual int Load(const char* section, const char* name, IPropertySet* properties) = 0;  // 5
};

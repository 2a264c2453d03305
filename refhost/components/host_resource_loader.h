// The reference host's resource loader (component 336): a picture resource's
// name is the host path of a PNG, and Load puts it into the set as a layer's
// picture (refhost/host_properties.h).
#pragma once

#include "components/host_component.h"
#include "zelvo/host/resource_loader.h"

class CHostResourceLoader final : public THostComponent<CHostResourceLoader, IResourceLoader> {
 public:
  CHostResourceLoader();

  int Load(const char* section, const char* name, IPropertySet* properties) override;
};

// The reference host's property loader (component 341): reads a property file
// (components/property_file.h, docs/property-files.md) by host path into a set.
// Load answers 1 when the file was read, also when some lines were bad (each is
// reported on the debugger output with the file and its line number, and
// skipped), and 0, leaving the set untouched, for a null name or set, a file
// that cannot be read or one larger than 1 MiB.
#pragma once

#include "components/host_component.h"
#include "zelvo/host/property_loader.h"

class CHostPropertyLoader final : public THostComponent<CHostPropertyLoader, IPropertyLoader> {
 public:
  CHostPropertyLoader();

  int Load(const char* name, IPropertySet* properties) override;
};

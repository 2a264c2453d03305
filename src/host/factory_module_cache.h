// The factory module, found once per configuration and kept while it is in use.
//
// A configuration is the path a lookup was asked with, for as long as neither
// SetDLLRegistry nor SetFactoryHandle is called. Each module this module loaded
// is held by exactly one library reference of its own, dropped once no current
// configuration names it and no host pointer made from it is alive (its host
// components' code lives there), or at unload. A handle from SetFactoryHandle is
// the host's: never referenced, never freed. A failed lookup is not kept, so the
// next one reads the configuration again and says why it failed again.
#pragma once

#include "zelvo/host/component_factory.h"
#include "zwin/win32.h"

struct CFactoryModuleUse {
  HMODULE module;
  PFN_CreateComponentExport create;  // null when the module lacks the export
  // The module as the user must give it back to ReleaseFactoryModule; null for
  // the host's handle.
  HMODULE leased;
};

// The module for configPath, held for the caller until ReleaseFactoryModule.
// False, with the validation report, when the configuration leads to no module.
// May throw std::bad_alloc before anything is held.
bool AcquireFactoryModule(const char* configPath, CFactoryModuleUse* use);
// Gives back what AcquireFactoryModule held; null does nothing.
void ReleaseFactoryModule(HMODULE leased);

// The configuration changed: the next lookup starts afresh. Modules that
// nothing uses any more are freed.
void ForgetFactoryConfigurations();
// The module unloads: every reference it holds is dropped, used or not.
void DropFactoryModules();

// The factory module, found once per configuration and kept while it is in use.
//
// A configuration is the path a lookup was asked with, for as long as neither
// SetDLLRegistry nor SetFactoryHandle is called. Each module this module loaded
// is held by exactly one library reference of its own. It is dropped at the
// first configuration change that finds no current configuration naming the
// module and no host pointer made from it alive (its host components' code
// lives there), or at unload. A handle from SetFactoryHandle is the host's:
// never referenced, never freed. A failed lookup is not kept, so the next one
// reads the configuration again and says why it failed again; a module that
// loads and offers CreateComponent is kept even when its factory then answers
// null, which is tried again at the next creation.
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
// Gives back what AcquireFactoryModule held; null does nothing. Frees nothing.
void ReleaseFactoryModule(HMODULE leased);

// The configuration changed: the next lookup starts afresh. Modules that
// nothing holds any more are freed.
void ForgetFactoryConfigurations();
// The module unloads: every reference it holds is dropped, used or not.
void DropFactoryModules();

// Module-wide settings the host hands in, and the module's own handle.
#pragma once

#include "zwin/win32.h"

// 0 turns every component Release into a no-op while the host shuts down.
extern volatile int g_bDllSafe;
extern HINSTANCE g_hInstance;
// Host configuration file; empty selects the default one.
extern char g_szRegistryPath[MAX_PATH];
// Factory module handed in by the host; nonzero short-circuits loading it.
extern HMODULE volatile g_hFactoryModule;

// Host access's answers to a configuration change (SetDLLRegistry,
// SetFactoryHandle) and to the module's unload; installed by host access.
typedef void (*FactoryModuleHook)();
extern FactoryModuleHook g_pfnFactoryConfigurationChanged;
extern FactoryModuleHook g_pfnFactoryModulesDropped;

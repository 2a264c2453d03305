/*
 * Storage for the module-wide settings, all zero, empty or null until something sets them.
 */
#include "frame/module_state.h"

volatile int g_bDllSafe = 0;
HINSTANCE g_hInstance = nullptr;
char g_szRegistryPath[MAX_PATH] = {};
HMODULE volatile g_hFactoryModule = nullptr;
FactoryModuleHook g_pfnFactoryConfigurationChanged = nullptr;
FactoryModuleHook g_pfnFactoryModulesDropped = nullptr;

// The module's exported functions: C linkage, the default C calling convention.
#pragma once

#include "frame/component.h"
#include "zwin/win32.h"

#if defined(_WIN32)
#define ZELVO_EXPORT
#else
#define ZELVO_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
ZELVO_EXPORT IComponent* CreateComponent(int componentId, int creatorId);
ZELVO_EXPORT int GetComponentIDs(int* ids, unsigned capacity);
ZELVO_EXPORT int SetDLLRegistry(const char* path);
ZELVO_EXPORT HMODULE SetFactoryHandle(HMODULE module);
ZELVO_EXPORT int ZelvoDllCanUnloadNow();
ZELVO_EXPORT void ZelvoDllFreeMap();
ZELVO_EXPORT int ZelvoSetDllSafe(int flag);
}

// Signatures for callers that reach the exports through GetProcAddress.
typedef IComponent* (*PFN_CreateComponent)(int componentId, int creatorId);
typedef int (*PFN_GetComponentIDs)(int* ids, unsigned capacity);
typedef int (*PFN_SetDLLRegistry)(const char* path);
typedef HMODULE (*PFN_SetFactoryHandle)(HMODULE module);
typedef int (*PFN_ZelvoDllCanUnloadNow)();
typedef void (*PFN_ZelvoDllFreeMap)();
typedef int (*PFN_ZelvoSetDllSafe)(int flag);

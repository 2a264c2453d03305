// The module's exported functions: C linkage, the default C calling convention.
#pragma once

#include "zelvo/module_exports.h"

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

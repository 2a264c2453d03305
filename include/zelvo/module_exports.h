// The seven functions the module exports (C linkage, the default C calling
// convention), as a host reaches them through GetProcAddress:
//
//   HMODULE module = LoadLibraryA("ZelvoUI.dll");
//   auto create = GetZelvoExport<PFN_CreateComponent>(module, ZELVO_EXPORT_CREATE_COMPONENT);
#pragma once

#include "zelvo/component.h"
#include "zelvo/win32_types.h"

// Creates component componentId (creatorId is passed to its creator); null when
// the ID is unknown or the component cannot be built.
typedef IComponent* (*PFN_CreateComponent)(int componentId, int creatorId);
// Copies at most capacity IDs into ids (null asks for the count); returns the count.
typedef int (*PFN_GetComponentIDs)(int* ids, unsigned capacity);
// The Zelvo.ini through which host components are found; null or "" for the default.
typedef int (*PFN_SetDLLRegistry)(const char* path);
// Hands over an already loaded factory module; returns the previous handle.
typedef HMODULE (*PFN_SetFactoryHandle)(HMODULE module);
// Nonzero when no component of the module is alive.
typedef int (*PFN_ZelvoDllCanUnloadNow)();
// Releases every live component whose auto-release flag is set.
typedef void (*PFN_ZelvoDllFreeMap)();
// 0 turns every Release into a no-op while the host shuts down.
typedef int (*PFN_ZelvoSetDllSafe)(int flag);

#define ZELVO_EXPORT_CREATE_COMPONENT "CreateComponent"
#define ZELVO_EXPORT_GET_COMPONENT_IDS "GetComponentIDs"
#define ZELVO_EXPORT_SET_DLL_REGISTRY "SetDLLRegistry"
#define ZELVO_EXPORT_SET_FACTORY_HANDLE "SetFactoryHandle"
#define ZELVO_EXPORT_CAN_UNLOAD_NOW "ZelvoDllCanUnloadNow"
#define ZELVO_EXPORT_FREE_MAP "ZelvoDllFreeMap"
#define ZELVO_EXPORT_SET_DLL_SAFE "ZelvoSetDllSafe"

// GetProcAddress hands back a generic function pointer; the caller names the real type.
template <class Fn>
inline Fn GetZelvoExport(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

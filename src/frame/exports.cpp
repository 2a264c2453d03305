#include "frame/exports.h"

#include <cstring>

#include "frame/component_registry.h"
#include "frame/diagnostics.h"
#include "frame/live_component_table.h"
#include "frame/module_lock.h"
#include "frame/module_state.h"

namespace {

void LogComponentIds(int componentId, int creatorId) {
  LogFrameError("Zelvo[Error]: ComponentID=%d CreatorID=%u", componentId,
                static_cast<unsigned>(creatorId));
}

// Nothing may unwind into the host: a creator that throws counts as one that
// returned null.
IComponent* RunCreator(ComponentCreator creator) {
  try {
    return creator();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

IComponent* CreateComponent(int componentId, int creatorId) {
  ComponentCreator creator = FindComponentCreator(componentId);
  if (creator == nullptr) {
    LogFrameError("Zelvo[Error]: Can't find the factory method of Component\n");
    LogComponentIds(componentId, creatorId);
    return nullptr;
  }
  // Its table entry first: a component made and then not tracked could never be
  // told apart from a stray pointer.
  CLiveEntry entry;
  if (!entry) {
    LogFrameError("Zelvo[Error]: Out of memory for the live component table\n");
    LogComponentIds(componentId, creatorId);
    return nullptr;
  }
  // Unlocked, so that a creator may create components itself.
  IComponent* component = RunCreator(creator);
  if (component == nullptr) {
    LogFrameError("Zelvo[Error]:CreateComponent method return NULL.\n");
    LogComponentIds(componentId, creatorId);
    return nullptr;
  }
  InsertLiveComponent(entry, component, componentId, creatorId);
  return component;
}

int GetComponentIDs(int* ids, unsigned capacity) {
  return CopyRegisteredComponentIds(ids, capacity);
}

// Any call starts the factory lookup afresh, the same path too: the host may
// have rewritten the file it names.
int SetDLLRegistry(const char* path) {
  {
    CModuleLock lock;
    if (path != nullptr && strnlen(path, MAX_PATH) < MAX_PATH)
      std::memcpy(g_szRegistryPath, path, std::strlen(path) + 1);
    else
      g_szRegistryPath[0] = '\0';
  }
  if (g_pfnFactoryConfigurationChanged != nullptr) g_pfnFactoryConfigurationChanged();
  return 0;
}

HMODULE SetFactoryHandle(HMODULE module) {
  {
    CModuleLock lock;
    g_hFactoryModule = module;
  }
  if (g_pfnFactoryConfigurationChanged != nullptr) g_pfnFactoryConfigurationChanged();
  return module;
}

int ZelvoDllCanUnloadNow() { return LiveComponentCount() == 0 ? 1 : 0; }

void ZelvoDllFreeMap() {
  try {
    // An exception ends the walk early, so components it had not yet reached stay alive.
    FreeAutoReleaseComponents();
  } catch (...) {
    LogFrameError("Zelvo[Error]: ZelvoDllFreeMap stopped by a failing release\n");
  }
}

int ZelvoSetDllSafe(int flag) {
  g_bDllSafe = flag;
  return flag;
}

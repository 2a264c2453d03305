#include "frame/module_entry.h"

#include "frame/init_order.h"
#include "frame/live_component_table.h"
#include "frame/module_lock.h"
#include "frame/module_state.h"
#include "zwin/dll_entry.h"

BOOL WINAPI ModuleEntry(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_hInstance = instance;
    InitModuleLock();
  } else if (reason == DLL_PROCESS_DETACH && g_bLockReady) {
    ReportLeakedComponents();
    // Only when unloaded while the process goes on: at process end the other
    // threads are gone mid-way and the system takes every module back.
    if (reserved == nullptr && g_pfnFactoryModulesDropped != nullptr) g_pfnFactoryModulesDropped();
    DeleteModuleLock();
  }
  return TRUE;
}

ZWIN_DLL_ENTRY_POINT(ModuleEntry, ZELVO_INIT_PROCESS_ATTACH)

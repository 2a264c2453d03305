/*
 * Ties the module lock and the leak report to process attach and detach.
 */
#include "frame/module_entry.h"

#include "frame/init_order.h"
#include "frame/live_component_table.h"
#include "frame/module_lock.h"
#include "frame/module_state.h"
#include "zwin/dll_entry.h"

BOOL WINAPI ModuleEntry(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_hInstance = instance;
    InitModuleLock();
  } else if (reason == DLL_PROCESS_DETACH && g_bLockReady) {
    // The report takes the lock, so it has to run before the lock is deleted.
    ReportLeakedComponents();
    DeleteModuleLock();
  }
  return TRUE;
}

ZWIN_DLL_ENTRY_POINT(ModuleEntry, ZELVO_INIT_PROCESS_ATTACH)

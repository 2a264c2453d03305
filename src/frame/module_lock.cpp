#include "frame/module_lock.h"

#include "frame/module_state.h"
#include "zwin/win32.h"

namespace {
CRITICAL_SECTION g_csModule;
}

int g_bLockReady = 0;

// Static registration reaches this before DllMain, which is why it is lazy.
void InitModuleLock() {
  if (g_bLockReady) return;
  InitializeCriticalSection(&g_csModule);
  g_bLockReady = 1;
  g_bDllSafe = 1;
}

void DeleteModuleLock() {
  if (!g_bLockReady) return;
  DeleteCriticalSection(&g_csModule);
  g_bLockReady = 0;
}

void LockModule() {
  if (!g_bLockReady) InitModuleLock();
  EnterCriticalSection(&g_csModule);
}

void UnlockModule() { LeaveCriticalSection(&g_csModule); }

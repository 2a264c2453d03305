// The one recursive lock guarding the registry, the registry path and the
// live-component table.
#pragma once

extern int g_bLockReady;

// Initialises the lock (and marks the module safe) the first time only.
void InitModuleLock();
// Deletes the lock; the next LockModule initialises it again.
void DeleteModuleLock();
void LockModule();
void UnlockModule();

class CModuleLock {
 public:
  CModuleLock() { LockModule(); }
  ~CModuleLock() { UnlockModule(); }
  CModuleLock(const CModuleLock&) = delete;
  CModuleLock& operator=(const CModuleLock&) = delete;
};

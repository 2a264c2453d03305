// The test module's component interface, as a host sees it.
#pragma once

#include "zelvo/component.h"
#include "zwin/win32.h"

constexpr int ID_PROBE = 101;
constexpr int ID_PROBE_NULL = 102;    // creator returns null
constexpr int ID_PROBE_THROWS = 103;  // constructor throws
constexpr int ID_PROBE_TWICE = 104;   // registered twice; the first creator must win
constexpr int ID_PROBE_SHARED = 105;  // every creation returns the same live object
constexpr int ID_PROBE_PLACED = 106;  // made in a numbered place (see ProbeCreatePlaced)
constexpr int ID_PROBE_FACTORY = ID_COMPONENT_FACTORY;

// Places of ID_PROBE_PLACED components, their addresses ascending with the number.
constexpr int kProbePlaces = 8;

struct IProbeComponent : IComponent {
  // Opens a usage guard that stays open until CloseGuard.
  virtual void OpenGuard() = 0;            // 5
  virtual void CloseGuard() = 0;           // 6
  virtual void SetLocked(int locked) = 0;  // 7
  // Gives the component an owned object under `key` (map) or in its list.
  virtual void AddOwnedObject(int key) = 0;   // 8
  virtual void KeepOwnedObject(int tag) = 0;  // 9
  // Uninitialise will release `other` too (Release(0)).
  virtual void ReleaseOnUninitialise(IComponent* other) = 0;  // 10
  // Releases itself inside a guarded call, as a host callback might.
  virtual void ReleaseSelfWhileGuarded(int bForce) = 0;  // 11
  virtual int GetTag() = 0;                              // 12
  // Uninitialise calls `callback` with `context` (on the releasing thread).
  virtual void CallOnUninitialise(void (*callback)(void*), void* context) = 0;  // 13
  // The next Uninitialise throws after its journal entry, as a release that
  // runs out of memory would.
  virtual void ThrowOnNextUninitialise() = 0;  // 14
  // Uninitialise creates an auto-release placed component in `place`, through
  // CreateComponent.
  virtual void CreatePlacedOnUninitialise(int place) = 0;  // 15
  // Uninitialise marks the module unsafe (ZelvoSetDllSafe(0)).
  virtual void MakeUnsafeOnUninitialise() = 0;  // 16
};

// Extra exports of the test module, next to the seven module exports.
typedef const char* (*PFN_ProbeJournal)();
typedef void (*PFN_ProbeClearJournal)();
typedef const char* (*PFN_ProbeRegistryPath)();
typedef HINSTANCE (*PFN_ProbeInstance)();
typedef HMODULE (*PFN_ProbeFactoryHandle)();
typedef IComponent* (*PFN_ProbeCreateUntracked)();
// Forgets which placed components were made, so names start again at generation 1;
// only while no place is taken.
typedef void (*PFN_ProbeResetPlaces)();
// CreateComponent of ID_PROBE_PLACED in `place`; null when it is taken.
typedef IProbeComponent* (*PFN_ProbeCreatePlaced)(int place);
// The live component in `place`, or null.
typedef IProbeComponent* (*PFN_ProbePlaced)(int place);
// What the module does when its last component goes.
enum ProbeEmptyHandler {
  PROBE_EMPTY_NOBODY = 0,     // no handler installed
  PROBE_EMPTY_NOTE = 1,       // notes "module empty" (installed at load)
  PROBE_EMPTY_NOTE_FAIL = 2,  // notes it, then runs out of memory
};
typedef void (*PFN_ProbeSetEmptyHandler)(int handler);

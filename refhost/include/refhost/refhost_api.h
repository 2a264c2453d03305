// What the reference host's factory module (ZelFact.dll) offers besides the
// factory itself: wiring a component module in, injecting failures, and
// observing what the module asked for. Used by tests and by the demo.
#pragma once

#include "refhost/render_surface.h"
#include "zelvo/component.h"
#include "zwin/win32.h"

#if defined(_WIN32)
#define REFHOST_EXPORT
#else
#define REFHOST_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// The factory (361), or any other component as the factory would create it.
REFHOST_EXPORT IComponent* CreateComponent(int componentId, int creatorId);

// Routes the IDs that the component module lists in GetComponentIDs to its
// CreateComponent. Returns how many IDs it took; 0 for a module without the exports.
REFHOST_EXPORT int RefHostRegisterModule(HMODULE module);
REFHOST_EXPORT void RefHostUnregisterModule(HMODULE module);

// Failures: every creation of `componentId` while `fail` is nonzero, and the n-th
// creation from now on (1 = the next; 0 switches it off).
REFHOST_EXPORT void RefHostFailComponent(int componentId, int fail);
REFHOST_EXPORT void RefHostFailNthCreation(int n);
// Fault points: every creation through the factory, host file read, image load
// and timer or tooltip service lookup, counted in the order they happen, and
// those a host program counts itself with RefHostFaultPoint. The n-th point from
// now fails (1 = the next; 0 switches it off), and with persistent nonzero every
// later point as well. A failing point fails its service as a missing one would:
// a null component or service, a file or picture that cannot be read.
REFHOST_EXPORT void RefHostFailNthPoint(int n, int persistent);
// Points of one REFHOST_FAULT_* kind since the last reset, -1: of every kind.
REFHOST_EXPORT int RefHostFaultPointCount(int kind);
// Points that failed since the last reset.
REFHOST_EXPORT int RefHostFailedPointCount();
// Counts one point of kind for the caller; nonzero when it must fail.
REFHOST_EXPORT int RefHostFaultPoint(int kind);
// Clears failures, counters and the info answers; keeps registered modules.
REFHOST_EXPORT void RefHostReset();

// Creation requests since the last reset, failed ones included.
REFHOST_EXPORT int RefHostCreationCount();
// Host components of `componentId` alive now (-1: of every ID). Components of a
// registered module are the module's to count.
REFHOST_EXPORT int RefHostLiveCount(int componentId);

// NotifyModuleEmpty calls since the last reset and the handle of the latest.
REFHOST_EXPORT int RefHostModuleEmptyCount();
REFHOST_EXPORT HINSTANCE RefHostLastEmptyModule();

// GetComponentInfo: how often it was asked and the configuration path of the
// latest question (valid until the next); what it answers for an ID (by default {1, componentId}
// with the second field set to componentId; `answer` 0 leaves the answer pointer null).
REFHOST_EXPORT int RefHostInfoQueryCount();
REFHOST_EXPORT const char* RefHostLastInfoConfigPath();
REFHOST_EXPORT void RefHostSetInfoAnswer(int componentId, int second, int answer, int fourth,
                                         int third);

// A surface of width x height transparent black pixels, to be freed with its
// Destroy; null for a side below 1 or above REFHOST_SURFACE_MAX_SIDE, or when
// memory runs out. Host images draw only onto these.
REFHOST_EXPORT IRefHostSurface* RefHostCreateSurface(int width, int height);
}

typedef IComponent* (*PFN_RefHostCreateComponent)(int, int);
typedef int (*PFN_RefHostRegisterModule)(HMODULE);
typedef void (*PFN_RefHostUnregisterModule)(HMODULE);
typedef void (*PFN_RefHostFailComponent)(int, int);
typedef void (*PFN_RefHostFailNthCreation)(int);
typedef void (*PFN_RefHostFailNthPoint)(int, int);
typedef int (*PFN_RefHostFaultPointCount)(int);
typedef int (*PFN_RefHostFailedPointCount)();
typedef int (*PFN_RefHostFaultPoint)(int);
typedef void (*PFN_RefHostReset)();
typedef int (*PFN_RefHostCreationCount)();
typedef int (*PFN_RefHostLiveCount)(int);
typedef int (*PFN_RefHostModuleEmptyCount)();
typedef HINSTANCE (*PFN_RefHostLastEmptyModule)();
typedef int (*PFN_RefHostInfoQueryCount)();
typedef const char* (*PFN_RefHostLastInfoConfigPath)();
typedef void (*PFN_RefHostSetInfoAnswer)(int, int, int, int, int);
typedef IRefHostSurface* (*PFN_RefHostCreateSurface)(int, int);

// The kinds of fault point.
constexpr int REFHOST_FAULT_CREATION = 0;
constexpr int REFHOST_FAULT_FILE_READ = 1;  // and the Zelvo.ini reads a host program counts
constexpr int REFHOST_FAULT_IMAGE_LOAD = 2;
constexpr int REFHOST_FAULT_SERVICE_LOOKUP = 3;
constexpr int REFHOST_FAULT_ALLOCATION = 4;  // counted by the host program
constexpr int REFHOST_FAULT_KIND_COUNT = 5;

// The file name of the factory module on both targets.
inline const char kRefHostModuleFile[] = "ZelFact.dll";

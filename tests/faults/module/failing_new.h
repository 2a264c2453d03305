// The one export the fault sweep's build of the module adds to the module's own:
// the hook its operator new asks before every allocation, and (on Linux, where
// the platform layer is a library the build can stand in front of) before every
// read of Zelvo.ini; nonzero fails it. Windows reads the file through kernel32,
// whose import the sweep itself redirects.
#pragma once

#if defined(_WIN32)
#define FAULTS_EXPORT
#else
#define FAULTS_EXPORT __attribute__((visibility("default")))
#endif

// What the hook is asked about.
constexpr int ZELVO_FAULT_PROFILE_READ = 1;
constexpr int ZELVO_FAULT_ALLOCATION = 4;
typedef int (*PFN_ZelvoAllocationHook)(int kind);
// Null switches the hook off.
typedef void (*PFN_ZelvoFaultSetAllocationHook)(PFN_ZelvoAllocationHook hook);

#define ZELVO_FAULT_SET_ALLOCATION_HOOK "ZelvoFaultSetAllocationHook"

// Inside the fault build: whether the hook fails the point of kind.
bool FaultHookFails(int kind);

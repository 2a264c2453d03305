// The one export the fault sweep's build of the module adds to the module's own:
// the hook its operator new asks before every allocation (nonzero: fail it).
#pragma once

#if defined(_WIN32)
#define FAULTS_EXPORT
#else
#define FAULTS_EXPORT __attribute__((visibility("default")))
#endif

typedef int (*PFN_ZelvoAllocationHook)();
// Null switches the hook off.
typedef void (*PFN_ZelvoFaultSetAllocationHook)(PFN_ZelvoAllocationHook hook);

#define ZELVO_FAULT_SET_ALLOCATION_HOOK "ZelvoFaultSetAllocationHook"

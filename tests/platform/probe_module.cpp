// Loaded by the module tests: plain C exports, and an entry point that reports process
// attach and detach through the debugger output.
#include "zwin/dll_entry.h"
#include "zwin/win32.h"

#if defined(_WIN32)
#define PROBE_EXPORT __declspec(dllexport)
#else
#define PROBE_EXPORT __attribute__((visibility("default")))
#endif

namespace {

HINSTANCE g_instance = nullptr;

BOOL WINAPI ProbeEntry(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_instance = instance;
    OutputDebugStringA("ProbeMod: attach");
  } else if (reason == DLL_PROCESS_DETACH) {
    OutputDebugStringA("ProbeMod: detach");
  }
  return TRUE;
}

}  // namespace

ZWIN_DLL_ENTRY_POINT(ProbeEntry, 65535)

extern "C" PROBE_EXPORT int ProbeAnswer() { return 42; }

// The instance handle the entry point was given at attach.
extern "C" PROBE_EXPORT HINSTANCE ProbeInstance() { return g_instance; }

// The tick count as this module reads it, for the tests that steer it.
extern "C" PROBE_EXPORT DWORD ProbeTickCount() { return GetTickCount(); }

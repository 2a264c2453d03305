// Declares a module's entry point so that it sees process attach and detach the way
// a Windows DLL does: attach after the module's static objects are built, detach
// before they are destroyed.
//
//   ZWIN_DLL_ENTRY_POINT(ModuleEntry, priority)
//
// where ModuleEntry has DllMain's signature. On Windows this defines DllMain; the C
// runtime already calls it after static construction and before static destruction.
// On Linux a static object does it, constructed at init priority `priority`, which
// must come after every prioritised static of the module; being built last, it is
// destroyed first.
#pragma once

#include "zwin/win32.h"

#if defined(_WIN32)

#define ZWIN_DLL_ENTRY_POINT(entry, priority)                                         \
  extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) { \
    return entry(instance, reason, reserved);                                         \
  }

#else

#include "zwin/linux_ext.h"

namespace zwin_detail {
template <BOOL(WINAPI* Entry)(HINSTANCE, DWORD, LPVOID)>
struct ProcessAttachment {
  ProcessAttachment() { Entry(Self(), DLL_PROCESS_ATTACH, nullptr); }
  ~ProcessAttachment() { Entry(Self(), DLL_PROCESS_DETACH, nullptr); }
  static HINSTANCE Self() { return ZwinModuleOfAddress(reinterpret_cast<const void*>(Entry)); }
};
}  // namespace zwin_detail

#define ZWIN_DLL_ENTRY_POINT(entry, priority)                           \
  static zwin_detail::ProcessAttachment<&entry> s_zwinProcessAttachment \
      __attribute__((init_priority(priority)));

#endif

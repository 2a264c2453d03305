// Zelvo.ini read through the platform layer as a fault point: the module's own
// GetPrivateProfileStringA, in front of the platform layer's (the version script
// keeps it the module's), answers as for a file it cannot read when the hook
// says so. Linux only: on Windows the module imports kernel32's.
#if !defined(_WIN32)
#include <dlfcn.h>

#include "failing_new.h"
#include "unreadable_profile.h"
#include "zwin/win32.h"

bool FaultHookFails(int kind);

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                      DWORD size, LPCSTR fileName) {
  typedef DWORD (*ReadFn)(LPCSTR, LPCSTR, LPCSTR, LPSTR, DWORD, LPCSTR);
  static const ReadFn platform =
      reinterpret_cast<ReadFn>(dlsym(RTLD_DEFAULT, "GetPrivateProfileStringA"));
  if (!FaultHookFails(ZELVO_FAULT_PROFILE_READ) && platform != nullptr)
    return platform(section, key, defaultValue, buffer, size, fileName);
  return zelvo_faults::AnswerUnreadableProfile(defaultValue, buffer, size);
}
#endif

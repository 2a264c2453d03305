#include <cstdlib>
#include <cstring>
#include <mutex>

#include "zwin/win32.h"

namespace {
// getenv's result lives only until the next setenv; one lock keeps the copy whole.
std::mutex g_environmentLock;
}  // namespace

// Windows rules: the length copied without the terminator when it fits, else the
// size needed with it and the buffer left alone; 0 and ERROR_ENVVAR_NOT_FOUND when
// the variable is not set.
DWORD WINAPI GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size) {
  if (name == nullptr || name[0] == '\0') {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  std::lock_guard lock(g_environmentLock);
  const char* value = std::getenv(name);
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  size_t length = std::strlen(value);
  if (buffer == nullptr || length >= size) return static_cast<DWORD>(length + 1);
  std::memcpy(buffer, value, length + 1);
  return static_cast<DWORD>(length);
}

// A null value removes the variable.
BOOL WINAPI SetEnvironmentVariableA(LPCSTR name, LPCSTR value) {
  if (name == nullptr || name[0] == '\0' || std::strchr(name, '=') != nullptr) return FALSE;
  std::lock_guard lock(g_environmentLock);
  int result = value == nullptr ? unsetenv(name) : setenv(name, value, 1);
  return result == 0 ? TRUE : FALSE;
}

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "ascii_case.h"
#include "zwin/win32.h"

extern char** environ;

namespace {
// getenv's result lives only until the next setenv; one lock keeps the copy whole.
std::mutex g_environmentLock;

// Windows names variables without regard to case. The exact spelling wins; of
// several that differ only in case, the first in byte order, whatever the order of
// the environment.
const char* FindEntry(std::string_view name, std::string* spelling) {
  const char* best = nullptr;
  std::string_view bestName;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text(*entry);
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view candidate = text.substr(0, equals);
    if (!zwin::EqualNoCase(candidate, name)) continue;
    if (candidate == name) {
      bestName = candidate;
      best = *entry + equals + 1;
      break;
    }
    if (!best || candidate < bestName) {
      bestName = candidate;
      best = *entry + equals + 1;
    }
  }
  if (best && spelling) *spelling = std::string(bestName);
  return best;
}

bool ValidName(LPCSTR name) {
  return name != nullptr && name[0] != '\0' && std::strchr(name, '=') == nullptr;
}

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
  const char* value = FindEntry(name, nullptr);
  if (value == nullptr) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  size_t length = std::strlen(value);
  if (buffer == nullptr || length >= size) return static_cast<DWORD>(length + 1);
  std::memcpy(buffer, value, length + 1);
  return static_cast<DWORD>(length);
}

// A null value removes the variable. Another spelling of an existing name replaces
// that variable, which keeps its spelling; others of the same name go.
BOOL WINAPI SetEnvironmentVariableA(LPCSTR name, LPCSTR value) {
  if (!ValidName(name)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::lock_guard lock(g_environmentLock);
  std::string keep = name;
  std::string spelling;
  if (FindEntry(name, &spelling)) keep = spelling;
  while (FindEntry(name, &spelling)) {
    if (unsetenv(spelling.c_str()) != 0) return FALSE;
  }
  if (value == nullptr) return TRUE;
  return setenv(keep.c_str(), value, 1) == 0 ? TRUE : FALSE;
}

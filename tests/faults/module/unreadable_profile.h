// What GetPrivateProfileStringA answers for a file it cannot read: the default,
// cut to the buffer, as for a key that is not there.
#pragma once

#include <algorithm>
#include <cstring>

#include "zwin/win32.h"

namespace zelvo_faults {

inline DWORD AnswerUnreadableProfile(LPCSTR defaultValue, LPSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  const char* text = defaultValue != nullptr ? defaultValue : "";
  const size_t length = std::min<size_t>(std::strlen(text), size - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return static_cast<DWORD>(length);
}

}  // namespace zelvo_faults

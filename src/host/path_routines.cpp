#include "host/path_routines.h"

#include <cstring>

#include "frame/module_lock.h"
#include "frame/safe_string.h"
#include "zwin/win32.h"

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

char g_szHostDirectory[MAX_PATH] = {};

}  // namespace

int IsRelativePath(const char* path) {
  if (path == nullptr) return 1;
  // A colon anywhere or a leading backslash makes a path absolute, so "C:x.ini" and "\x.ini" are
  // absolute while "/x.ini" is relative.
  return (std::strchr(path, ':') == nullptr && path[0] != '\\') ? 1 : 0;
}

int IsBlank(const char* text) {
  if (text == nullptr) return 1;
  for (; *text != '\0'; ++text)
    if (!IsBlankChar(*text)) return 0;
  return 1;
}

int CopyIfFits(char* dst, int size, const char* src) {
  if (dst == nullptr || src == nullptr || size <= 0) return 0;
  size_t length = std::strlen(src);
  // Equality is refused too, since the terminator needs a byte: size 4 takes at most 3 characters.
  if (length >= static_cast<size_t>(size)) return 0;
  std::memcpy(dst, src, length + 1);
  return 1;
}

int AppendIfFits(char* dst, int size, const char* src) {
  if (dst == nullptr || src == nullptr || size <= 0) return 0;
  // Without a terminator inside size, used equals size and the append below is refused.
  size_t used = strnlen(dst, static_cast<size_t>(size));
  size_t length = std::strlen(src);
  if (used + length >= static_cast<size_t>(size)) return 0;
  std::memcpy(dst + used, src, length + 1);
  return 1;
}

int CopyPrefix(char* dst, int size, const char* src, int n) {
  if (dst == nullptr || src == nullptr || n <= 0 || n >= size) return 0;
  size_t length = strnlen(src, static_cast<size_t>(n));
  std::memcpy(dst, src, length);
  dst[length] = '\0';
  return 1;
}

const char* FindLastSeparator(const char* path) {
  if (path == nullptr) return nullptr;
  const char* separator = std::strrchr(path, '\\');
  // A slash counts only when there is no backslash at all: in "C:\a/b.ini" the separator found is
  // the backslash.
  return separator != nullptr ? separator : std::strrchr(path, '/');
}

int JoinHostDir(const char* name, char* out, int size) {
  if (name == nullptr || out == nullptr || size < 2) return 0;
  // Unlike the other joins, this one cuts a long result: with MAX_PATH, 260, at most 258
  // characters are kept, and the return value is still 1.
  SafeSprintf(out, size, size - 2, "%s\\%s", GetHostDirectory(), name);
  out[size - 1] = '\0';
  return 1;
}

int JoinBesideFile(const char* file, const char* name, char* out, int size) {
  if (file == nullptr || name == nullptr || out == nullptr || size <= 0) return 0;
  out[0] = '\0';
  const char* separator = FindLastSeparator(file);
  if (separator != nullptr) {
    // The added 1 keeps the separator: for "C:\cfg\a.ini" it is at index 6, so 7 characters,
    // "C:\cfg\", are copied.
    CopyPrefix(out, size, file, static_cast<int>(separator - file) + 1);
  } else {
    AppendIfFits(out, size, file);
    AppendIfFits(out, size, "\\");
  }
  AppendIfFits(out, size, name);
  return 1;
}

void JoinDirAndName(const char* dir, const char* name, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  out[0] = '\0';
  // Joining a blank folder would put a backslash in front of the name, and IsRelativePath would
  // then call it absolute.
  if (IsBlank(dir)) {
    CopyIfFits(out, size, name);
    return;
  }
  AppendIfFits(out, size, dir);
  AppendIfFits(out, size, "\\");
  AppendIfFits(out, size, name);
}

void TrimBlanks(const char* src, char* dst, int size) {
  if (src == nullptr || dst == nullptr || size <= 0) return;
  const char* begin = src;
  while (IsBlankChar(*begin)) ++begin;
  const char* end = begin + std::strlen(begin);
  while (end > begin && IsBlankChar(end[-1])) --end;
  size_t length = static_cast<size_t>(end - begin);
  // A value that is too long becomes empty instead of being cut to a different path.
  if (length >= static_cast<size_t>(size)) length = 0;
  std::memcpy(dst, begin, length);
  dst[length] = '\0';
}

const char* GetHostDirectory() {
  // Written once, on first use; without the lock a second thread could see the
  // first character and read the rest while it is still being copied.
  CModuleLock lock;
  if (g_szHostDirectory[0] != '\0') return g_szHostDirectory;
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), path, MAX_PATH);
  // A name that filled the whole buffer was cut; it names no real folder.
  if (length == 0 || length >= MAX_PATH) return g_szHostDirectory;
  char* separator = std::strrchr(path, '\\');
  if (separator != nullptr) *separator = '\0';
  g_safeString.pfnStrcpy(g_szHostDirectory, MAX_PATH, path);
  return g_szHostDirectory;
}

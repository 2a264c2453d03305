// Bounded copy, append and format into fixed-size buffers. They never write past
// the given size; on failure the destination is left as it was (empty for
// SafeStrncpy's too-long case) and the result says why.
#pragma once

#include <cstdarg>

constexpr int SAFE_OK = 0;
constexpr int SAFE_EINVAL = 22;
constexpr int SAFE_ERANGE = 34;

// Formats at most `count` characters (bufferSize - 1 when count is -1 or larger)
// and terminates there. Returns the character count, negative when cut, -1 for bad
// arguments (nothing written).
int SafeVsnprintf(char* buffer, int bufferSize, int count, const char* format, va_list args);
// As SafeVsnprintf; count must be at least 1.
int SafeSprintf(char* buffer, int bufferSize, int count, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int SafeStrcat(char* dst, int dstSize, const char* src);
int SafeStrncpy(char* dst, int dstSize, const char* src, int n);
int SafeStrcpy(char* dst, int dstSize, const char* src);

// The module reaches the helpers through this table, filled at load.
struct CSafeStringTable {
  int (*pfnVsnprintf)(char*, int, int, const char*, va_list);
  int (*pfnStrcat)(char*, int, const char*);
  int (*pfnStrncpy)(char*, int, const char*, int);
  int (*pfnStrcpy)(char*, int, const char*);
};
extern const CSafeStringTable g_safeString;

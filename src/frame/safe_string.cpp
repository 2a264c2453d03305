#include "frame/safe_string.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

const CSafeStringTable g_safeString = {&SafeVsnprintf, &SafeStrcat, &SafeStrncpy, &SafeStrcpy};

namespace {

// On both 32-bit targets va_list is a plain pointer, so a caller can pass null.
static_assert(std::is_pointer_v<va_list>, "va_list is expected to be a pointer");

int FormatLimited(char* buffer, int limit, const char* format, va_list args) {
  int written = std::vsnprintf(buffer, static_cast<size_t>(limit) + 1, format, args);
  buffer[limit] = '\0';
  if (written > limit) return -1;
  return written;
}

int LimitFor(int bufferSize, int count) {
  return (count == -1 || count > bufferSize - 1) ? bufferSize - 1 : count;
}

// Length of s, but never reading more than max bytes.
size_t BoundedLength(const char* s, int max) { return strnlen(s, static_cast<size_t>(max)); }

int BadStringArgs(int dstSize) { return dstSize == 0 ? SAFE_ERANGE : SAFE_EINVAL; }

}  // namespace

int SafeVsnprintf(char* buffer, int bufferSize, int count, const char* format, va_list args) {
  if (buffer == nullptr || bufferSize <= 0 || (count < 1 && count != -1) || format == nullptr ||
      args == nullptr)
    return -1;
  return FormatLimited(buffer, LimitFor(bufferSize, count), format, args);
}

int SafeSprintf(char* buffer, int bufferSize, int count, const char* format, ...) {
  if (buffer == nullptr || bufferSize < 1 || count <= 0 || format == nullptr) return -1;
  va_list args;
  va_start(args, format);
  int result = FormatLimited(buffer, LimitFor(bufferSize, count), format, args);
  va_end(args);
  return result;
}

int SafeStrcat(char* dst, int dstSize, const char* src) {
  if (dst == nullptr || dstSize <= 0 || src == nullptr) return BadStringArgs(dstSize);
  // A destination with no terminator inside dstSize cannot take anything more.
  size_t dstLength = BoundedLength(dst, dstSize);
  size_t srcLength = BoundedLength(src, dstSize);
  if (static_cast<size_t>(dstSize) < dstLength + srcLength + 1) return SAFE_ERANGE;
  std::memcpy(dst + dstLength, src, srcLength + 1);
  return SAFE_OK;
}

int SafeStrncpy(char* dst, int dstSize, const char* src, int n) {
  if (dst == nullptr || dstSize <= 0 || src == nullptr || n <= 0) return SAFE_EINVAL;
  if (n > dstSize - 1) {
    dst[0] = '\0';
    return SAFE_EINVAL;
  }
  // A source shorter than n ends the copy at its terminator instead of reading on.
  size_t length = BoundedLength(src, n);
  std::memcpy(dst, src, length);
  dst[length] = '\0';
  return SAFE_OK;
}

int SafeStrcpy(char* dst, int dstSize, const char* src) {
  if (dst == nullptr || dstSize <= 0 || src == nullptr) return BadStringArgs(dstSize);
  size_t length = BoundedLength(src, dstSize);
  if (length > static_cast<size_t>(dstSize) - 1) return SAFE_ERANGE;
  std::memcpy(dst, src, length + 1);
  return SAFE_OK;
}

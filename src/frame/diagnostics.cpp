/*
 * Formats one printf-style line into a stack buffer, cutting off what does not fit, and hands it
 * to OutputDebugStringA.
 */
#include "frame/diagnostics.h"

#include <cstdarg>
#include <cstdio>

#include "frame/safe_string.h"
#include "zwin/win32.h"

namespace {
constexpr int kLineBuffer = 1024;
}

void LogFrameError(const char* format, ...) {
  char line[kLineBuffer] = {};
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  OutputDebugStringA(line);
}

void LogHostError(const char* format, ...) {
  // The last byte is not offered to the formatter below and so stays zero.
  char line[kLineBuffer] = {};
  va_list args;
  va_start(args, format);
  g_safeString.pfnVsnprintf(line, kLineBuffer - 1, kLineBuffer - 1, format, args);
  va_end(args);
  OutputDebugStringA(line);
}

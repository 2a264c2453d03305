/*
 * Keeps one error code per thread, zero until SetLastError stores one.
 */
#include "zwin/win32.h"

namespace {
thread_local DWORD t_lastError = 0;
}  // namespace

DWORD WINAPI GetLastError(void) { return t_lastError; }

void WINAPI SetLastError(DWORD error) { t_lastError = error; }

// The Win32 types the SDK's declarations use (RECT, POINT, SIZE, HMODULE, ...).
//
// On Windows they are the system's own, so the SDK sits beside <windows.h>
// whichever is included first. On Linux they come from the platform layer that
// stands in for kernel32 and user32 there.
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include "zwin/win32.h"
#endif

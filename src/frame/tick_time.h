// Elapsed time on the 32-bit millisecond tick count (GetTickCount), which wraps to 0
// every 2^32 ms (about 49.7 days).
#pragma once

#include "zwin/win32.h"

// Milliseconds from `since` to `now`, both GetTickCount readings. The unsigned
// difference stays right across the wrap, provided less than 2^32 ms passed; a plain
// comparison or a signed difference of the two readings would not.
inline DWORD ElapsedMs(DWORD since, DWORD now) { return static_cast<DWORD>(now - since); }

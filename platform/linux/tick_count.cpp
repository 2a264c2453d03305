#include <time.h>

#include <cstdint>

#include "zwin/win32.h"

DWORD WINAPI GetTickCount(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 64-bit first: tv_sec is 32 bits on this target and seconds * 1000 would overflow it.
  uint64_t ms =
      static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

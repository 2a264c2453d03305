#include <time.h>

#include <atomic>
#include <cstdint>

#include "zwin/linux_ext.h"
#include "zwin/win32.h"

namespace {

// One clock for the whole process: every module reads it through this library, as
// every module reads kernel32's. The value is published before the flag, so a reader
// that sees the flag set never sees a value from before the steering began.
std::atomic<uint32_t> g_steeredNow{0};
std::atomic<bool> g_steered{false};

}  // namespace

DWORD WINAPI GetTickCount(void) {
  if (g_steered.load(std::memory_order_acquire)) {
    return g_steeredNow.load(std::memory_order_acquire);
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 64-bit first: tv_sec is 32 bits on this target and seconds * 1000 would overflow it.
  uint64_t ms =
      static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void ZwinSteerTickCount(DWORD start) {
  g_steeredNow.store(static_cast<uint32_t>(start), std::memory_order_release);
  g_steered.store(true, std::memory_order_release);
}

BOOL ZwinAdvanceTickCount(DWORD ms) {
  if (!g_steered.load(std::memory_order_acquire)) return FALSE;
  // Unsigned arithmetic wraps at 2^32 exactly as the real count does.
  g_steeredNow.fetch_add(static_cast<uint32_t>(ms), std::memory_order_acq_rel);
  return TRUE;
}

BOOL ZwinReleaseTickCount(void) {
  return g_steered.exchange(false, std::memory_order_acq_rel) ? TRUE : FALSE;
}

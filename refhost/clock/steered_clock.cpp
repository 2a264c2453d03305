/*
 * Replaces the tick count with one that moves only when told to. Start claims the process-wide
 * g_clockAlive flag and sets the first value. On Windows, Follow then patches modules one by one
 * to read g_now; on Linux the platform layer holds the count for the whole process. Stop undoes
 * the patches or releases the count, then frees the flag for the next clock.
 */
#include "steered_clock.h"

#include <atomic>

#if defined(_WIN32)
#include "import_patch.h"
#else
#include "zwin/linux_ext.h"
#endif

namespace refhost {
namespace {

std::atomic<bool> g_clockAlive{false};

#if defined(_WIN32)
// Read by the patched modules from whatever thread they tick on.
std::atomic<DWORD> g_now{0};

DWORD WINAPI SteeredTickCount() { return g_now.load(); }
#endif

}  // namespace

#if !defined(_WIN32)
// Only Windows patches imports; the list of patches still needs a complete type.
class ImportPatch {};
#endif

// Defined here, where ImportPatch is complete, because the vector of unique_ptr needs that to
// destroy its elements.
SteeredClock::SteeredClock() = default;

SteeredClock::~SteeredClock() { Stop(); }

bool SteeredClock::Start(DWORD start) {
  // m_steering is tested first, and a second Start on a running clock leaves its count alone.
  if (m_steering || g_clockAlive.exchange(true)) return false;
  m_steering = true;
#if defined(_WIN32)
  g_now.store(start);
#else
  ZwinSteerTickCount(start);
#endif
  return true;
}

ClockFollow SteeredClock::Follow(const char* module) {
  if (!m_steering) return ClockFollow::kNotSteering;
  // GetModuleHandleA takes null as the program itself, so null is turned away before the call.
  HMODULE handle = module != nullptr ? GetModuleHandleA(module) : nullptr;
  if (handle == nullptr) return ClockFollow::kNotLoaded;
#if defined(_WIN32)
  auto patch = std::make_unique<ImportPatch>(
      handle, "KERNEL32.dll", "GetTickCount",
      reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&SteeredTickCount)));
  switch (patch->Result()) {
    case ImportPatchResult::kPatched:
      m_patches.push_back(std::move(patch));
      return ClockFollow::kFollowing;
    case ImportPatchResult::kNoSuchImport:
      return ClockFollow::kFollowing;
    default:
      return ClockFollow::kCannotSteer;
  }
#else
  return ClockFollow::kFollowing;
#endif
}

bool SteeredClock::Stop() {
  if (!m_steering) return true;
  bool restored = true;
#if defined(_WIN32)
  // Latest first: a module named twice carries two patches of one entry.
  while (!m_patches.empty()) {
    // Restore stands before && so that it runs even after an earlier patch failed.
    restored = m_patches.back()->Restore() && restored;
    m_patches.pop_back();
  }
#else
  ZwinReleaseTickCount();
#endif
  m_steering = false;
  // Freed last, or a clock started in between could lose its count to this cleanup.
  g_clockAlive.store(false);
  return restored;
}

void SteeredClock::Advance(DWORD ms) {
  if (!m_steering) return;
#if defined(_WIN32)
  g_now.fetch_add(ms);
#else
  ZwinAdvanceTickCount(ms);
#endif
}

DWORD SteeredClock::Now() const {
#if defined(_WIN32)
  // This program's own import may not be patched, so the value is read directly.
  if (m_steering) return g_now.load();
#endif
  return GetTickCount();
}

const char* ToString(ClockFollow result) {
  switch (result) {
    case ClockFollow::kFollowing:
      return "following";
    case ClockFollow::kNotLoaded:
      return "is not loaded";
    case ClockFollow::kCannotSteer:
      return "its GetTickCount import cannot be steered";
    case ClockFollow::kNotSteering:
      return "the clock steers nothing";
  }
  return "unknown";
}

}  // namespace refhost

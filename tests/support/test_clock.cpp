#include "test_clock.h"

#include <gtest/gtest.h>

#include <atomic>

#if defined(_WIN32)
#include "import_patch.h"
#else
#include "zwin/linux_ext.h"
#endif

namespace zelvo_test {
namespace {

std::atomic<bool> g_clockAlive{false};

#if defined(_WIN32)
// Read by the patched modules from whatever thread they tick on.
std::atomic<DWORD> g_now{0};

DWORD WINAPI SteeredTickCount() { return g_now.load(); }
#endif

}  // namespace

TestClock::TestClock(DWORD start, std::initializer_list<const char*> modules) {
  if (g_clockAlive.exchange(true)) {
    ADD_FAILURE() << "a TestClock is already steering the tick count; one at a time";
    return;
  }
  m_steering = true;
#if defined(_WIN32)
  g_now.store(start);
#else
  ZwinSteerTickCount(start);
#endif
  for (const char* module : modules) Follow(module);
}

TestClock::~TestClock() {
  if (!m_steering) return;
#if defined(_WIN32)
  // Latest first: a module named twice carries two patches of one entry.
  while (!m_patches.empty()) {
    EXPECT_TRUE(m_patches.back()->Restore())
        << "a module's GetTickCount import holds another function than the clock's";
    m_patches.pop_back();
  }
#else
  ZwinReleaseTickCount();
#endif
  g_clockAlive.store(false);
}

bool TestClock::Follow(const char* module) {
  if (!m_steering) {
    ADD_FAILURE() << module << ": this TestClock steers nothing";
    return false;
  }
  HMODULE handle = GetModuleHandleA(module);
  if (handle == nullptr) {
    ADD_FAILURE() << module << " is not loaded; the clock cannot steer it";
    return false;
  }
#if defined(_WIN32)
  auto patch = std::make_unique<ImportPatch>(handle, "KERNEL32.dll", "GetTickCount",
                                             reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&SteeredTickCount)));
  switch (patch->Result()) {
    case ImportPatchResult::kPatched:
      m_patches.push_back(std::move(patch));
      return true;
    case ImportPatchResult::kNoSuchImport:
      return true;
    default:
      ADD_FAILURE() << module << ": cannot steer its GetTickCount: " << ToString(patch->Result());
      return false;
  }
#else
  return true;
#endif
}

void TestClock::Advance(DWORD ms) {
  if (!m_steering) return;
#if defined(_WIN32)
  g_now.fetch_add(ms);
#else
  ZwinAdvanceTickCount(ms);
#endif
}

DWORD TestClock::Now() const {
#if defined(_WIN32)
  return g_now.load();
#else
  return GetTickCount();
#endif
}

}  // namespace zelvo_test

/*
 * Wraps a steered clock and reports its failures as test failures. Only a clock that started makes
 * the listed modules follow it, and only such a clock is stopped and checked at the end.
 */
#include "test_clock.h"

#include <gtest/gtest.h>

#include "steered_clock.h"

namespace zelvo_test {

TestClock::TestClock(DWORD start, std::initializer_list<const char*> modules)
    : m_clock(std::make_unique<refhost::SteeredClock>()) {
  if (!m_clock->Start(start)) {
    ADD_FAILURE() << "a clock is already steering the tick count; one at a time";
    return;
  }
  m_steering = true;
  for (const char* module : modules) Follow(module);
}

TestClock::~TestClock() {
  // This clock never started, so there is nothing to stop or check.
  if (!m_steering) return;
  EXPECT_TRUE(m_clock->Stop())
      << "a module's GetTickCount import holds another function than the clock's";
}

bool TestClock::Follow(const char* module) {
  const refhost::ClockFollow result = m_clock->Follow(module);
  if (result == refhost::ClockFollow::kFollowing) return true;
  ADD_FAILURE() << module << ": " << refhost::ToString(result);
  return false;
}

bool TestClock::FollowProgram() {
#if defined(_WIN32)
  // Follow looks modules up by name, so the program is passed by its own path.
  char program[MAX_PATH] = {};
  if (GetModuleFileNameA(nullptr, program, sizeof program) == 0) {
    ADD_FAILURE() << "the program's own path is unknown";
    return false;
  }
  return Follow(program);
#else
  return true;
#endif
}

void TestClock::Advance(DWORD ms) { m_clock->Advance(ms); }

DWORD TestClock::Now() const { return m_clock->Now(); }

}  // namespace zelvo_test

// GetTickCount against the C++ steady clock. Ticks move in steps of up to ~17 ms (Wine)
// and 16 ms (Windows), so every bound allows a few steps of slack; nothing waits for a
// particular tick.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "zwin/win32.h"

namespace zelvo_test {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int64_t kSlackMs = 50;

int64_t MsBetween(steady_clock::time_point from, steady_clock::time_point to) {
  return std::chrono::duration_cast<milliseconds>(to - from).count();
}

TEST(TickCountTest, NeverGoesBackwards) {
  DWORD previous = GetTickCount();
  for (int i = 0; i < 100000; ++i) {
    DWORD now = GetTickCount();
    // Unsigned difference: correct across the 49.7-day wrap too.
    uint32_t step = static_cast<uint32_t>(now - previous);
    ASSERT_LT(step, 1u << 31) << "went back from " << previous << " to " << now;
    previous = now;
  }
}

TEST(TickCountTest, CountsMillisecondsLikeTheSteadyClock) {
  // The outer pair of readings brackets the inner pair in time.
  const steady_clock::time_point outerStart = steady_clock::now();
  const DWORD tickStart = GetTickCount();
  const steady_clock::time_point innerStart = steady_clock::now();
  std::this_thread::sleep_for(milliseconds(200));
  const steady_clock::time_point innerEnd = steady_clock::now();
  const DWORD tickEnd = GetTickCount();
  const steady_clock::time_point outerEnd = steady_clock::now();

  const int64_t ticks = static_cast<uint32_t>(tickEnd - tickStart);
  EXPECT_GE(ticks, MsBetween(innerStart, innerEnd) - kSlackMs);
  EXPECT_LE(ticks, MsBetween(outerStart, outerEnd) + kSlackMs);
}

}  // namespace
}  // namespace zelvo_test

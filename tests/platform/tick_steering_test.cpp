// The Linux layer's steered tick count: what GetTickCount answers while it is steered,
// across the wrap, with readers on other threads, and the real count again after.
#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "concurrent_ticks.h"
#include "zwin/linux_ext.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

// Releases the count even when a test stops early, so no other test sees it steered.
struct SteeringGuard {
  ~SteeringGuard() { ZwinReleaseTickCount(); }
};

DWORD MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<DWORD>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                            static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

TEST(TickSteeringTest, SteeredCountMovesOnlyByTheAdvances) {
  struct Case {
    const char* name;
    DWORD start;
    std::vector<DWORD> advances;
    DWORD expected;
  };
  const Case cases[] = {
      {"no advance", 1000, {}, 1000},
      {"zero advance", 1000, {0}, 1000},
      {"several", 0, {16, 17, 1}, 34},
      {"to exactly 2^32", 0xFFFFFF00u, {0x100}, 0},
      {"past 2^32", 0xFFFFFF00u, {0x80, 0x100}, 0x80},
      {"a whole turn less one", 5, {0xFFFFFFFFu}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SteeringGuard guard;
    ZwinSteerTickCount(c.start);
    EXPECT_EQ(c.start, GetTickCount());
    for (DWORD step : c.advances) EXPECT_EQ(TRUE, ZwinAdvanceTickCount(step));
    EXPECT_EQ(c.expected, GetTickCount());
    EXPECT_EQ(c.expected, GetTickCount()) << "reading must not move it";
  }
}

TEST(TickSteeringTest, SteeringAgainRestartsFromTheNewValue) {
  SteeringGuard guard;
  ZwinSteerTickCount(500);
  ZwinAdvanceTickCount(20);
  ZwinSteerTickCount(90);
  EXPECT_EQ(90u, GetTickCount());
  ZwinAdvanceTickCount(10);
  EXPECT_EQ(100u, GetTickCount());
}

TEST(TickSteeringTest, ReleaseReturnsToTheMonotonicClock) {
  const DWORD far = MonotonicMs() + 0x80000000u;
  ZwinSteerTickCount(far);
  EXPECT_EQ(far, GetTickCount());
  EXPECT_EQ(TRUE, ZwinReleaseTickCount());
  EXPECT_EQ(FALSE, ZwinReleaseTickCount()) << "already released";

  const DWORD before = MonotonicMs();
  const DWORD tick = GetTickCount();
  const DWORD after = MonotonicMs();
  EXPECT_LE(static_cast<DWORD>(tick - before), static_cast<DWORD>(after - before))
      << tick << " is not between " << before << " and " << after;

  // Not steered: an advance is refused and moves nothing, not even a later steering.
  EXPECT_EQ(FALSE, ZwinAdvanceTickCount(1000));
  SteeringGuard guard;
  ZwinSteerTickCount(7);
  EXPECT_EQ(7u, GetTickCount());
}

// Readers on two threads while the test's thread advances across the wrap: every
// reading is a value the clock held, never one from before a reading already seen.
TEST(TickSteeringTest, ReadersOnOtherThreadsSeeOnlyValuesItHeldInOrder) {
  constexpr DWORD kStart = 0xFFFFF000u;
  constexpr DWORD kSteps = 200000;
  SteeringGuard guard;
  ZwinSteerTickCount(kStart);
  ExpectOrderedReadsWhileAdvancing(
      kSteps, [&] { return static_cast<DWORD>(GetTickCount() - kStart); },
      [] { ZwinAdvanceTickCount(1); });
  EXPECT_EQ(static_cast<DWORD>(kStart + kSteps), GetTickCount());
}

}  // namespace
}  // namespace zelvo_test

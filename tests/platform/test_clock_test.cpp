// TestClock steering a real module, ProbeMod.dll, loaded the way a host loads one:
// on Linux through the platform layer, on Windows through the module's import of
// GetTickCount. The module's own readings must follow the clock exactly while it
// lives and the real count afterwards.
#include "test_clock.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "concurrent_ticks.h"
#include "frame/tick_time.h"
#include "loaded_module.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

using ProbeTickFn = DWORD (*)();
constexpr char kProbe[] = "ProbeMod.dll";

// Half the range away from the real count, so that a reading still steered after the
// release, or real while it should be steered, is far outside any bracket.
DWORD FarFromNow() { return GetTickCount() + 0x80000000u; }

// The probe's reading lies between two real readings taken around it.
void ExpectRealTickCount(ProbeTickFn probeTick) {
  const DWORD before = GetTickCount();
  const DWORD probe = probeTick();
  const DWORD after = GetTickCount();
  EXPECT_LE(ElapsedMs(before, probe), ElapsedMs(before, after))
      << "the module read " << probe << " between real readings " << before << " and " << after;
}

class TestClockTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(nullptr, m_module.Handle()) << m_module.Path();
    m_probeTick = m_module.Export<ProbeTickFn>("ProbeTickCount");
    ASSERT_NE(nullptr, m_probeTick);
  }

  LoadedModule m_module{kProbe};
  ProbeTickFn m_probeTick = nullptr;
};

TEST_F(TestClockTest, ModuleFollowsTheClockWhileItLivesAndTheRealCountAfter) {
  ExpectRealTickCount(m_probeTick);
  {
    const DWORD start = FarFromNow();
    TestClock clock(start, {kProbe});
    ASSERT_TRUE(clock.Steering());
    EXPECT_EQ(start, clock.Now());
    EXPECT_EQ(start, m_probeTick());
    // Time passing in the process does not move a steered count.
    volatile unsigned spin = 0;
    for (unsigned i = 0; i < 1000000; ++i) spin = spin + i;
    EXPECT_EQ(start, m_probeTick());
    clock.Advance(40);
    EXPECT_EQ(start + 40, clock.Now());
    EXPECT_EQ(start + 40, m_probeTick());
    clock.Advance(0);
    EXPECT_EQ(start + 40, m_probeTick());
  }
  ExpectRealTickCount(m_probeTick);
}

// Readings across the 32-bit wrap: elapsed time is the sum of the advances.
TEST_F(TestClockTest, ElapsedTimeSurvivesTheWrap) {
  struct Case {
    const char* name;
    DWORD start;
    std::vector<DWORD> advances;
  };
  const Case cases[] = {
      {"to exactly 2^32", 0xFFFFFF00u, {0x100}},
      {"past 2^32 in 40 ms ticks", 0xFFFFFF00u, {40, 40, 40, 40, 40, 40, 40, 40}},
      {"past 2^32 in one step", 0xFFFFFF00u, {0x180}},
      {"one before the wrap", 0xFFFFFFFFu, {1, 1}},
      {"across the sign bit", 0x7FFFFFF0u, {0x20}},
      {"almost a whole turn", 0x10u, {0xFFFFFFF0u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestClock clock(c.start, {kProbe});
    const DWORD since = m_probeTick();
    ASSERT_EQ(c.start, since);
    DWORD total = 0;
    for (DWORD step : c.advances) {
      clock.Advance(step);
      total += step;
      const DWORD now = m_probeTick();
      EXPECT_EQ(static_cast<DWORD>(c.start + total), now);
      EXPECT_EQ(total, ElapsedMs(since, now));
    }
  }
}

TEST_F(TestClockTest, ModuleLoadedAfterTheClockFollowsOnceNamed) {
  m_module.Unload();
  const DWORD start = FarFromNow();
  std::optional<LoadedModule> later;  // outlives the clock, as the clock requires
  TestClock clock(start);
  later.emplace(kProbe);
  ASSERT_NE(nullptr, later->Handle());
  ASSERT_TRUE(clock.Follow(kProbe));
  clock.Advance(25);
  EXPECT_EQ(start + 25, later->Export<ProbeTickFn>("ProbeTickCount")());
}

TEST_F(TestClockTest, SecondClockIsAFailureAndLeavesTheFirstSteering) {
  const DWORD start = FarFromNow();
  TestClock clock(start, {kProbe});
  EXPECT_NONFATAL_FAILURE(
      {
        TestClock second(7, {kProbe});
        EXPECT_FALSE(second.Steering());
        second.Advance(1000);
      },
      "one at a time");
  clock.Advance(1);
  EXPECT_EQ(start + 1, m_probeTick()) << "the second clock must not have moved or released it";
}

TEST_F(TestClockTest, NamingAModuleThatIsNotLoadedIsAFailure) {
  TestClock clock(1000);
  bool followed = true;
  EXPECT_NONFATAL_FAILURE(followed = clock.Follow("NoSuchModule.dll"), "is not loaded");
  EXPECT_FALSE(followed);
}

// A module named twice carries the clock twice over; the release must undo both.
TEST_F(TestClockTest, ModuleNamedTwiceReadsTheRealCountAfterTheRelease) {
  {
    const DWORD start = FarFromNow();
    TestClock clock(start, {kProbe, kProbe});
    clock.Advance(5);
    EXPECT_EQ(start + 5, m_probeTick());
  }
  ExpectRealTickCount(m_probeTick);
}

// The module read on two threads while the test's thread advances across the wrap:
// each thread sees only values the clock held, in order, and the last one in the end.
TEST_F(TestClockTest, ModuleReadOnOtherThreadsSeesTheAdvancesInOrder) {
  constexpr DWORD kStart = 0xFFFFF000u;
  constexpr DWORD kSteps = 100000;
  TestClock clock(kStart, {kProbe});
  const ProbeTickFn probeTick = m_probeTick;
  ExpectOrderedReadsWhileAdvancing(
      kSteps, [&] { return ElapsedMs(kStart, probeTick()); }, [&] { clock.Advance(1); });
  EXPECT_EQ(static_cast<DWORD>(kStart + kSteps), clock.Now());
}

// The modules that will tick: the UI module and the reference factory, whose timer
// service drives it. Whether or not they read the tick count yet, naming them must
// succeed, and the probe beside them still follows.
TEST_F(TestClockTest, ShippedModuleAndFactoryCanBeNamed) {
  LoadedModule module(kZelvoModuleFile);
  LoadedModule factory("ZelFact.dll");
  ASSERT_NE(nullptr, module.Handle()) << module.Path();
  ASSERT_NE(nullptr, factory.Handle()) << factory.Path();
  const DWORD start = FarFromNow();
  TestClock clock(start, {kZelvoModuleFile, "ZelFact.dll", kProbe});
  clock.Advance(3);
  EXPECT_EQ(start + 3, m_probeTick());
}

}  // namespace
}  // namespace zelvo_test

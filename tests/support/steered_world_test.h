// A control-on-a-world fixture for controls that time by the tick count and
// are linked into the test program: the world's timer ticks at every
// RunTimers, and the test moves the clock.
#pragma once

#include <initializer_list>
#include <memory>

#include "control_world_test.h"
#include "test_clock.h"

namespace zelvo_test {

class SteeredWorldTest : public ControlWorldTest {
 protected:
  // The world of width x height the first time, then a clock that reads
  // start; a test that needs another start calls it again first thing.
  void StartSteered(int width, int height, DWORD start) {
    m_clock.reset();
    if (world == nullptr) {
      ASSERT_NO_FATAL_FAILURE(StartWorld(width, height));
      world->SetTimerInterval(0);
    }
    m_clock =
        std::make_unique<TestClock>(start, std::initializer_list<const char*>{kRefHostModuleFile});
    // The control is linked into this program, which reads the tick count as well.
    ASSERT_TRUE(m_clock->FollowProgram());
  }

  void TearDown() override {
    // The controls go while the clock is still steered.
    ReleaseHeld();
    m_clock.reset();
    ControlWorldTest::TearDown();
  }

  // Moves the clock on and lets the world's timers run once.
  void Tick(DWORD ms) {
    m_clock->Advance(ms);
    world->RunTimers();
  }

  std::unique_ptr<TestClock> m_clock;
};

}  // namespace zelvo_test

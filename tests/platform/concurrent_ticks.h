// Two threads read a tick count while the test's thread advances it one step at a
// time: every reading must be a value the clock held, never older than one already
// seen, and a reading after the last advance must see it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "zwin/win32.h"

namespace zelvo_test {

// readElapsed answers the elapsed steps since the start; advanceOne moves the
// clock on by one millisecond.
inline void ExpectOrderedReadsWhileAdvancing(DWORD steps, const std::function<DWORD()>& readElapsed,
                                             const std::function<void()>& advanceOne) {
  struct Seen {
    DWORD last = 0;
    bool outOfRange = false;
    bool backwards = false;
  };
  std::atomic<bool> done{false};
  Seen seen[2];
  auto read = [&](Seen& out) {
    DWORD previous = 0;
    bool finished = false;
    while (!finished) {
      finished = done.load();
      const DWORD elapsed = readElapsed();
      if (elapsed > steps) out.outOfRange = true;
      if (elapsed < previous) out.backwards = true;
      previous = elapsed;
    }
    out.last = previous;
  };
  std::thread first(read, std::ref(seen[0]));
  std::thread second(read, std::ref(seen[1]));
  for (DWORD i = 0; i < steps; ++i) advanceOne();
  done.store(true);
  first.join();
  second.join();
  for (const Seen& s : seen) {
    EXPECT_FALSE(s.outOfRange) << "a reading beyond " << steps << " steps";
    EXPECT_FALSE(s.backwards) << "a reading older than one already seen";
    EXPECT_EQ(steps, s.last) << "a reading after the last advance sees it";
  }
}

}  // namespace zelvo_test

// A tick count that the test decides, for code that measures time with GetTickCount:
// the reference host's steered clock (refhost/clock/steered_clock.h) for the scope
// of a test, with what goes wrong reported as test failures. While a TestClock
// lives, GetTickCount answers its value in the modules it steers and moves only
// when the test calls Advance; at the end of the scope they read the real count
// again. Name modules that are loaded already and stay loaded while the clock lives.
//
// One clock at a time: a second one while another lives is a test failure and
// steers nothing.
#pragma once

#include <initializer_list>
#include <memory>

#include "zwin/win32.h"

namespace refhost {
class SteeredClock;
}

namespace zelvo_test {

class TestClock {
 public:
  // Steers from `start`, and makes `modules` (names as GetModuleHandleA takes them)
  // follow it; a module that is not loaded or cannot be steered is a test failure.
  explicit TestClock(DWORD start, std::initializer_list<const char*> modules = {});
  ~TestClock();
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  // Makes one more loaded module follow the clock, for one loaded after the clock was
  // made. False, with a test failure, when it is not loaded or cannot be steered. A
  // module that does not import GetTickCount reads no tick count and follows as is.
  bool Follow(const char* module);
  // Makes this test program follow as well, for code linked into it that reads
  // the tick count. Where the clock steers the whole process (Linux), it does
  // already.
  bool FollowProgram();
  // Moves the clock on by `ms`; past 2^32 it wraps to 0 as the real count does.
  void Advance(DWORD ms);
  // What GetTickCount answers in the steered modules now.
  DWORD Now() const;
  // False when this clock steers nothing, because another one was alive.
  bool Steering() const { return m_steering; }

 private:
  std::unique_ptr<refhost::SteeredClock> m_clock;
  bool m_steering = false;
};

}  // namespace zelvo_test

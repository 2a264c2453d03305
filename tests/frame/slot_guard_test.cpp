// A slot's body that throws: the slot answers its failure value, says why on
// the debugger output, and nothing unwinds past it, whatever was thrown.
#include "frame/slot_guard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "debug_capture.h"

namespace slot_guard_test {

using zelvo_test::DebugCapture;

// Runs GuardSlot around a body that ends normally or throws, and checks both its effect and the
// debugger output. Each row of kCases pairs what is thrown with the reason expected in the
// message, and Expected builds the full message list from it. Two tests go through the same rows,
// one for each form of GuardSlot.
enum class Throw { Nothing, RuntimeError, OutOfMemory, NotAStdException };

void Body(Throw what) {
  switch (what) {
    case Throw::Nothing:
      return;
    case Throw::RuntimeError:
      throw std::runtime_error("the disk is gone");
    case Throw::OutOfMemory:
      throw std::bad_alloc();
    case Throw::NotAStdException:
      throw 42;
  }
}

struct Case {
  const char* name;
  Throw what;
  const char* why;  // null: the body ends normally
};

// The bad_alloc text is the exception's own what(), whose wording the C++ standard leaves to the
// library.
const Case kCases[] = {
    {"nothing", Throw::Nothing, nullptr},
    {"runtime_error", Throw::RuntimeError, "the disk is gone"},
    {"bad_alloc", Throw::OutOfMemory, "std::bad_alloc"},
    {"an int", Throw::NotAStdException, "unknown exception"},
};

// The whole list is compared, so a message after a normal end, or a second one after a throw,
// fails the test too.
std::vector<std::string> Expected(const char* slot, const Case& c) {
  if (c.why == nullptr) return {};
  return {std::string("Zelvo[Error]: ") + slot + " stopped: " + c.why + "\n"};
}

TEST(SlotGuard, AValueSlotAnswersTheBodysResultOrItsFailureValue) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    DebugCapture capture;
    const int result = GuardSlot("IThing::Count", -1, [&] {
      Body(c.what);
      return 7;
    });
    EXPECT_EQ(result, c.why == nullptr ? 7 : -1);
    EXPECT_EQ(capture.Messages(), Expected("IThing::Count", c));
  }
}

TEST(SlotGuard, AVoidSlotKeepsWhatTheBodyDidBeforeItStopped) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    DebugCapture capture;
    int steps = 0;
    GuardSlot("IThing::Step", [&] {
      ++steps;
      Body(c.what);
      ++steps;
    });
    // The second increment is reached only if Body returns, so 1 means the body stopped and its
    // first step was kept.
    EXPECT_EQ(steps, c.why == nullptr ? 2 : 1);
    EXPECT_EQ(capture.Messages(), Expected("IThing::Step", c));
  }
}

}  // namespace slot_guard_test

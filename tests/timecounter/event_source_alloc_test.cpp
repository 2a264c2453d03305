// What one notification allocates: nothing for a few listeners, so that a timer
// tick that notifies stays off the heap, and one block for many.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "debug_capture.h"
#include "listener_probe.h"

namespace zelvo_test {
namespace {

// A host listener of the host's own type, not IEventListener, that allocates
// nothing when called.
class CountingListener final : public ITimeCounterListener {
 public:
  void ReservedTimeCounterListener0() override { ++calls[0]; }
  int OnTimeWarning(int) override { return ++calls[1]; }
  int OnTimeUp(int) override { return ++calls[2]; }
  int calls[3] = {0, 0, 0};
};

class NotificationAllocationTest : public ::testing::TestWithParam<int> {};

TEST_P(NotificationAllocationTest, OnlyMoreListenersThanFitInPlaceTakeOneBlock) {
  const int count = GetParam();
  DebugCapture capture;
  std::vector<std::string> journal;
  auto* probe = new CListenerProbe(&journal);
  std::vector<CountingListener> listeners(static_cast<size_t>(count));
  for (CountingListener& listener : listeners) probe->Advise(AsEventListener(&listener), 1);

  int called = 0;
  const int allocations =
      CountAllocations([&] { called = probe->Notify(2, 1); }, AllocationOrigin::kAnywhere);

  EXPECT_EQ(called, count);
  const int expected =
      static_cast<size_t>(count) > zelvo_detail::CListenerSnapshot::kInPlace ? 1 : 0;
  EXPECT_EQ(allocations, expected) << count << " listeners";
  int wrong = 0;
  for (const CountingListener& listener : listeners)
    wrong += listener.calls[0] != 0 || listener.calls[1] != 0 || listener.calls[2] != 1;
  EXPECT_EQ(wrong, 0);
  probe->Release(0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, NotificationAllocationTest,
    ::testing::Values(1, static_cast<int>(zelvo_detail::CListenerSnapshot::kInPlace),
                      static_cast<int>(zelvo_detail::CListenerSnapshot::kInPlace) + 1, 10000));

}  // namespace
}  // namespace zelvo_test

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

// Without the block for its snapshot a notification reaches nobody and says
// so, rather than reading past the few it can hold in place.
TEST(NotificationOutOfMemory, ReachesNoListenerAndSaysHowManyWentUnheard) {
  const size_t count = zelvo_detail::CListenerSnapshot::kInPlace + 1;
  std::vector<std::string> journal;
  auto* probe = new CListenerProbe(&journal);
  std::vector<CountingListener> listeners(count);
  for (CountingListener& listener : listeners) probe->Advise(AsEventListener(&listener), 1);

  DebugCapture capture;
  StartCountingAllocations(AllocationOrigin::kAnywhere);
  FailCountedAllocation(1);
  const int called = probe->Notify(2, 1);
  const int failed = FailedAllocationCount();
  StopCountingAllocations();

  EXPECT_EQ(failed, 1);
  EXPECT_EQ(called, 0);
  int heard = 0;
  for (const CountingListener& listener : listeners)
    heard += listener.calls[0] + listener.calls[1] + listener.calls[2];
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(capture.Text(), "Zelvo[Error]: No memory to notify 17 listeners\n");
  EXPECT_EQ(probe->Notify(2, 1), static_cast<int>(count))
      << "the next one, with memory, reaches all";
  probe->Release(0);
}

}  // namespace
}  // namespace zelvo_test

// What one notification allocates: nothing for a few listeners, so that a timer
// tick that notifies stays off the heap, and one block for many. This program
// replaces the global allocation functions to count, so it runs on its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "listener_probe.h"

namespace {

bool g_bCounting = false;
int g_nAllocations = 0;

void* Allocate(std::size_t size) {
  if (g_bCounting) ++g_nAllocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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

  g_nAllocations = 0;
  g_bCounting = true;
  const int called = probe->Notify(2, 1);
  g_bCounting = false;

  EXPECT_EQ(called, count);
  const int expected =
      static_cast<size_t>(count) > zelvo_detail::CListenerSnapshot::kInPlace ? 1 : 0;
  EXPECT_EQ(g_nAllocations, expected) << count << " listeners";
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

// A time counter telling its listeners that the time is up, with 10 to 100,000
// host listeners advised: every iteration restarts a one-second count, lets the
// second pass at once and runs the window's timer, whose tick notifies them all.
// per_item is the cost per listener.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_controls.h"
#include "bench_counters.h"

namespace {

// A host's listener: it counts what it hears.
struct CountingListener : IEventListener {
  void ReservedEventListener0() override {}
  int OnNotify1(int) override { return 0; }
  int OnNotify2(int) override {
    ++*pHeard;
    return 0;
  }
  long long* pHeard = nullptr;
};

void BM_NotifyListeners(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CBenchWindow window(400, 200);
  ITimeCounterCtrl* counter =
      ShowTimeCounter(window, RECT{30, 24, 130, 60}, TIMER_DISPLAY_DIGITS, 1, 0);
  long long heard = 0;
  std::vector<CountingListener> listeners(static_cast<size_t>(count));
  for (CountingListener& listener : listeners) {
    listener.pHeard = &heard;
    EventSourceOf(counter)->Advise(&listener, 1);
  }
  long long rounds = 0;
  MeasureLoop(state, [&] {
    counter->Start(1);
    window.Pass(1000);
    ++rounds;
  });
  if (heard != rounds * count) state.SkipWithError("not every listener heard the time up");
  ReportPerItem(state, count);
  for (CountingListener& listener : listeners) EventSourceOf(counter)->Unadvise(&listener);
}

}  // namespace

BENCHMARK(BM_NotifyListeners)->ArgName("listeners")->RangeMultiplier(10)->Range(10, 100000);

// What every benchmark reports beside its time: heap allocations per iteration
// (every one the process makes in the timed part: the module's, the reference
// host's and the C++ library's) and, for the scaling ones, the cost of one item.
#pragma once

#include <benchmark/benchmark.h>

#include "alloc_counter.h"

// Counts across the timed part only: Pause before work under PauseTiming, and
// Resume after it.
class CAllocTally {
 public:
  void Resume() { zelvo_test::StartCountingAllocations(zelvo_test::AllocationOrigin::kAnywhere); }
  void Pause() { m_nTotal += zelvo_test::StopCountingAllocations(); }
  void Report(benchmark::State& state) const {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(m_nTotal), benchmark::Counter::kAvgIterations);
  }

 private:
  long long m_nTotal = 0;
};

// Runs body once per iteration, counting its allocations.
template <class Body>
void MeasureLoop(benchmark::State& state, Body body) {
  CAllocTally tally;
  tally.Resume();
  for (auto _ : state) body();
  tally.Pause();
  tally.Report(state);
}

// Time per item, `items` handled by every iteration.
inline void ReportPerItem(benchmark::State& state, double items) {
  state.counters["per_item"] = benchmark::Counter(
      items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Host drawing requests per iteration.
inline void ReportRequests(benchmark::State& state, double total) {
  state.counters["requests"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

// Components made and freed through the module's exports: CreateComponent and
// Release of each of the eleven, of 10 to 100,000 at once, and ZelvoDllFreeMap
// with 10 to 100,000 live components of which none, some or all are
// auto-release. per_item is the cost per component made or live.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_counters.h"
#include "bench_session.h"
#include "zelvo/component_ids.h"

namespace {

// What the free-map walk releases: a cell grid, among the cheapest to make.
constexpr int kFreed = ID_CELL_GRID;

void BM_CreateRelease(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  PFN_CreateComponent create = CBenchSession::Get().CreateComponent();
  bool made = true;
  MeasureLoop(state, [&] {
    IComponent* component = create(id, 0);
    if (component == nullptr) {
      made = false;
      return;
    }
    component->Release(0);
  });
  if (!made) state.SkipWithError("the module could not create the component");
}

// `count` cell grids made, then released in the order made, so that the live
// table holds all of them at its fullest.
void BM_CreateReleaseMany(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  PFN_CreateComponent create = CBenchSession::Get().CreateComponent();
  std::vector<IComponent*> made;
  made.reserve(static_cast<size_t>(count));
  bool complete = true;
  MeasureLoop(state, [&] {
    for (int i = 0; i < count; ++i) {
      IComponent* component = create(kFreed, 0);
      if (component == nullptr) {
        complete = false;
        break;
      }
      made.push_back(component);
    }
    for (IComponent* component : made) component->Release(0);
    made.clear();
  });
  if (!complete) state.SkipWithError("the module could not create a cell grid");
  ReportPerItem(state, count);
}

// Every 1 in `every` of the components is auto-release (0: none); the walk
// meets the kept ones between them.
bool AutoRelease(int index, int every) { return every != 0 && index % every == 0; }

// Made in turn, kept and auto-release ones alike, they lie in the module's
// table (by address) about as they were made, the auto-release ones among the
// kept. The kept stay from one iteration to the next; those the free released
// are made again outside the timing, in the places the free left.
void BM_FreeMap(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int every = static_cast<int>(state.range(1));
  CBenchSession& session = CBenchSession::Get();
  PFN_CreateComponent create = session.CreateComponent();
  auto make = [&](bool autoRelease) {
    IComponent* component = create(kFreed, 0);
    if (component == nullptr) BenchFail("the module could not create a cell grid");
    component->SetAutoRelease(autoRelease ? 1 : 0);
    return component;
  };
  std::vector<IComponent*> kept;
  // The auto-release ones the next free meets; whatever the last leaves over
  // is released directly, which a free would do only as slowly as it measures.
  std::vector<IComponent*> pending;
  for (int i = 0; i < count; ++i)
    (AutoRelease(i, every) ? pending : kept).push_back(make(AutoRelease(i, every)));
  const size_t freed = pending.size();
  CAllocTally tally;
  bool emptied = true;
  for (auto _ : state) {
    tally.Resume();
    session.FreeMap()();
    tally.Pause();
    state.PauseTiming();
    // With every one auto-release (and no other of the module's components
    // alive in this program) the free leaves the module empty.
    if (every == 1 && session.CanUnloadNow()() != 1) emptied = false;
    pending.clear();
    for (size_t i = 0; i < freed; ++i) pending.push_back(make(true));
    state.ResumeTiming();
  }
  for (IComponent* component : pending) component->Release(0);
  for (IComponent* component : kept) component->Release(0);
  if (!emptied) state.SkipWithError("the free left auto-release components alive");
  tally.Report(state);
  ReportPerItem(state, count);
}

// Sizes and iterations fixed, so that making the components (a few us each)
// does not take the run's time.
constexpr int kScalingCounts[] = {10, 100, 1000, 10000, 100000};
int ScalingIterations(int count) { return std::max(2, 200000 / count); }

const bool g_bScalingRegistered = [] {
  for (int count : kScalingCounts)
    benchmark::RegisterBenchmark("BM_CreateReleaseMany", BM_CreateReleaseMany)
        ->ArgName("live")
        ->Arg(count)
        ->Iterations(ScalingIterations(count))
        ->Unit(benchmark::kMicrosecond);
  // 1 in 1 is all of them, 1 in 2 half, 1 in 10 a tenth, 0 none.
  for (int every : {0, 1, 2, 10})
    for (int count : kScalingCounts)
      benchmark::RegisterBenchmark("BM_FreeMap", BM_FreeMap)
          ->ArgNames({"live", "auto_1_in"})
          ->Args({count, every})
          ->Iterations(ScalingIterations(count))
          ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

BENCHMARK(BM_CreateRelease)
    ->ArgName("id")
    ->Arg(ID_CARD_HAND)
    ->Arg(ID_DIGIT_COUNTER)
    ->Arg(ID_CELL_GRID)
    ->Arg(ID_NUMBER_DISPLAY)
    ->Arg(ID_NUMBER_CONTROL)
    ->Arg(ID_WHEEL)
    ->Arg(ID_SLOT_GRID)
    ->Arg(ID_CARD_HAND_CONTROL)
    ->Arg(ID_TIME_COUNTER)
    ->Arg(ID_COLOR_GRID_PANEL)
    ->Arg(ID_MSGBOX);

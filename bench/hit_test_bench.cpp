// Finding what lies under a point: a card in a card hand, a cell of a cell
// grid (both asked directly), and a slot grid's cell under the mouse as the
// window delivers its moves. The points sweep the whole element, so the cost
// shown is the average over every position; per_item divides it by the cards
// or cells there are.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_controls.h"
#include "bench_counters.h"
#include "bench_elements.h"

namespace {

// `count` points spread over width x height, row by row, off the cell raster.
std::vector<POINT> Sweep(int width, int height, int count) {
  std::vector<POINT> points;
  for (int i = 0; i < count; ++i)
    points.push_back(
        POINT{static_cast<int>(static_cast<long long>(width) * (2 * i + 1) / (2 * count)),
              height * (2 * (i % 7) + 1) / 14});
  return points;
}

// How many of the points hit, asked once before the timing, so that a setup
// that misses everything is reported rather than measured.
template <class Hit>
int Hits(const std::vector<POINT>& points, Hit hit) {
  int hits = 0;
  for (const POINT& at : points) hits += hit(at) != 0 ? 1 : 0;
  return hits;
}

void BM_HitTestCardHand(benchmark::State& state) {
  const int cards = static_cast<int>(state.range(0));
  ICardHandView* hand = NewCardHand(cards);
  const std::vector<POINT> points = Sweep(hand->GetWidth(), hand->GetHeight(), 997);
  auto hit = [&](const POINT& at) {
    Card card{};
    return hand->HitTestCard(at.x, at.y, &card);
  };
  if (Hits(points, hit) == 0) state.SkipWithError("no point hits a card");
  size_t next = 0;
  MeasureLoop(state, [&] {
    benchmark::DoNotOptimize(hit(points[next]));
    next = next + 1 == points.size() ? 0 : next + 1;
  });
  ReportPerItem(state, cards);
  ReleaseElement(hand);
}

void BM_HitTestCellGrid(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  ICellGrid* grid = NewCellGrid(side, side);
  const std::vector<POINT> points = Sweep(side * kCellPitch, side * kCellPitch, 997);
  auto hit = [&](const POINT& at) { return grid->HitTest(at.x, at.y) >= 0 ? 1 : 0; };
  if (Hits(points, hit) == 0) state.SkipWithError("no point hits a cell");
  size_t next = 0;
  MeasureLoop(state, [&] {
    benchmark::DoNotOptimize(hit(points[next]));
    next = next + 1 == points.size() ? 0 : next + 1;
  });
  ReportPerItem(state, side * side);
  ReleaseElement(grid);
}

void BM_HitTestSlotGridMouse(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  constexpr int kCell = 8;
  const int extent = 2 * 2 + side * (kCell + 1) + 1;
  CBenchWindow window(extent + 20, extent + 20);
  ShowSlotGrid(window, RECT{10, 10, 10 + extent, 10 + extent}, side, side, kCell);
  std::vector<POINT> points = Sweep(extent, extent, 997);
  for (POINT& at : points) at = POINT{at.x + 10, at.y + 10};
  size_t next = 0;
  MeasureLoop(state, [&] {
    const POINT& at = points[next];
    next = next + 1 == points.size() ? 0 : next + 1;
    window.World()->MouseMove(at.x, at.y);
  });
  ReportPerItem(state, side * side);
}

}  // namespace

BENCHMARK(BM_HitTestCardHand)->ArgName("cards")->RangeMultiplier(8)->Range(16, 1024);
BENCHMARK(BM_HitTestCellGrid)->ArgName("side")->Arg(10)->Arg(32)->Arg(100);
BENCHMARK(BM_HitTestSlotGridMouse)->ArgName("side")->Arg(10)->Arg(32)->Arg(100);

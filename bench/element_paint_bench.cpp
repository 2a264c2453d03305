// The four elements drawn onto a surface whose update region is one rectangle
// over the element, or the same area cut into several strips, as a host's
// compositor hands them on after a few small changes.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_counters.h"
#include "bench_elements.h"
#include "bench_session.h"

namespace {

constexpr int kSurfaceWidth = 800;
constexpr int kSurfaceHeight = 200;
constexpr POINT kAt = {20, 30};
constexpr SIZE kCounterSize = {92, 30};

// The element's area at kAt cut into `count` vertical strips. A digit counter
// measures nothing itself: its size is the one the host gave it.
std::vector<RECT> Strips(IVisualElement* element, int count) {
  const int width = element->GetWidth() > 0 ? element->GetWidth() : kCounterSize.cx;
  const int height = element->GetHeight() > 0 ? element->GetHeight() : kCounterSize.cy;
  std::vector<RECT> strips;
  for (int i = 0; i < count; ++i)
    strips.push_back(
        RECT{kAt.x + width * i / count, kAt.y, kAt.x + width * (i + 1) / count, kAt.y + height});
  return strips;
}

template <class Element>
void PaintElement(benchmark::State& state, Element* element) {
  IRefHostSurface* surface = CBenchSession::Get().Host().NewSurface(kSurfaceWidth, kSurfaceHeight);
  if (surface == nullptr) BenchFail("the factory has no surfaces");
  const std::vector<RECT> rects = Strips(element, static_cast<int>(state.range(0)));
  surface->SetUpdateRects(rects.data(), static_cast<int>(rects.size()));
  long long requests = 0;
  MeasureLoop(state, [&] {
    surface->ClearOps();
    element->Draw(surface, kAt.x, kAt.y);
    requests += surface->GetOpCount();
  });
  ReportRequests(state, static_cast<double>(requests));
  if (requests == 0) state.SkipWithError("the element drew nothing");
  ReleaseElement(element);
}

void BM_PaintCardHand(benchmark::State& state) { PaintElement(state, NewCardHand(8)); }
void BM_PaintDigitCounter(benchmark::State& state) { PaintElement(state, NewDigitCounter()); }
void BM_PaintCellGrid(benchmark::State& state) { PaintElement(state, NewCellGrid(2, 12)); }
void BM_PaintNumberDisplay(benchmark::State& state) { PaintElement(state, NewNumberDisplay()); }

}  // namespace

BENCHMARK(BM_PaintCardHand)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintDigitCounter)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintCellGrid)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintNumberDisplay)->ArgName("rects")->Arg(1)->Arg(8);

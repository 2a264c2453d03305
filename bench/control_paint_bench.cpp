// Each control alone in a host window, the window's update tracker given one
// rectangle over the control, or the same area cut into several strips, and the
// window painted: the host's compositor drawing the control's visual elements.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench_controls.h"
#include "bench_counters.h"

namespace {

// Every box below lies inside this window: the wheel's right edge is at 780 and the card hand's
// bottom edge at 510. A box moved past 800 x 520 would no longer measure the whole control.
constexpr int kWidth = 800;
constexpr int kHeight = 520;

// Each edge is computed from the full width, not by adding a rounded strip width, so neighbours
// share an edge and the last strip ends exactly at box.right. The slot box is 185 wide: cut into
// 8, its edges lie at 0, 23, 46, 69, 92, 115, 138, 161 and 185, seven strips of 23 and one of 24.
// A count of 0 gives an empty list.
std::vector<RECT> Strips(const RECT& box, int count) {
  std::vector<RECT> strips;
  const int width = box.right - box.left;
  for (int i = 0; i < count; ++i)
    strips.push_back(RECT{box.left + width * i / count, box.top, box.left + width * (i + 1) / count,
                          box.bottom});
  return strips;
}

// The caller's `show` puts the control into a fresh window, so no benchmark sees another one's
// controls. The number of strips comes from the benchmark's first argument.
void PaintControl(benchmark::State& state, const RECT& box,
                  const std::function<void(CBenchWindow&)>& show) {
  CBenchWindow window(kWidth, kHeight);
  show(window);
  IRefHostSurface* surface = window.NewSurface();
  const std::vector<RECT> rects = Strips(box, static_cast<int>(state.range(0)));
  // One paint without rectangles comes before the loop, so that work done only on a first paint
  // stays out of the measurement.
  window.Paint(surface, nullptr, 0);
  long long requests = 0;
  MeasureLoop(state, [&] {
    // The sum over all paints serves both the report and the check below: a total of 0 means that
    // the rectangles never reached anything drawable, and the timing would be worthless.
    requests += window.Paint(surface, rects.data(), static_cast<int>(rects.size()));
  });
  ReportRequests(state, static_cast<double>(requests));
  if (requests == 0) state.SkipWithError("the window drew nothing");
}

// These are the same boxes that finale_world.cpp gives its controls, written out again there.
// Change both if the single-control figures are to stay comparable with the whole scene.
constexpr RECT kNumberBox = {170, 114, 330, 150};
constexpr RECT kCardBox = {20, 380, 460, 510};
constexpr RECT kSlotBox = {30, 214, 215, 309};
constexpr RECT kPanelBox = {30, 114, 146, 174};
constexpr RECT kDigitsBox = {30, 24, 130, 60};
constexpr RECT kBarBox = {30, 76, 330, 96};
constexpr RECT kWheelBox = {480, 206, 780, 506};

void BM_PaintNumberControl(benchmark::State& state) {
  PaintControl(state, kNumberBox, [](CBenchWindow& w) { ShowNumberControl(w, kNumberBox, 4711); });
}
void BM_PaintCardHandControl(benchmark::State& state) {
  PaintControl(state, kCardBox, [](CBenchWindow& w) { ShowCardHandControl(w, kCardBox, 6); });
}
void BM_PaintSlotGrid(benchmark::State& state) {
  PaintControl(state, kSlotBox, [](CBenchWindow& w) { ShowSlotGrid(w, kSlotBox, 2, 4, 44); });
}
void BM_PaintColorGridPanel(benchmark::State& state) {
  PaintControl(state, kPanelBox,
               [](CBenchWindow& w) { ShowColorGridPanel(w, kPanelBox, 2, 4, 26); });
}
// The counter is shown but never started here, so the loop repaints a standing display.
void BM_PaintTimeCounterDigits(benchmark::State& state) {
  PaintControl(state, kDigitsBox, [](CBenchWindow& w) {
    ShowTimeCounter(w, kDigitsBox, TIMER_DISPLAY_DIGITS, 30, 10);
  });
}
// Bar mode makes ShowTimeCounter write two 300 x 20 pictures, which happens inside `show` and so
// before the timing.
void BM_PaintTimeCounterBar(benchmark::State& state) {
  PaintControl(state, kBarBox,
               [](CBenchWindow& w) { ShowTimeCounter(w, kBarBox, TIMER_DISPLAY_BAR, 30, 10); });
}
// StartSpin is not called, so this is the cost of painting a wheel at rest; the run time of 1
// second is only a setting.
void BM_PaintWheel(benchmark::State& state) {
  PaintControl(state, kWheelBox, [](CBenchWindow& w) { ShowWheel(w, kWheelBox, 1.0f); });
}

}  // namespace

// The area is the same for 1 and 8 rectangles, so the difference between the two results is what
// cutting it up costs.
BENCHMARK(BM_PaintNumberControl)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintCardHandControl)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintSlotGrid)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintColorGridPanel)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintTimeCounterDigits)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintTimeCounterBar)->ArgName("rects")->Arg(1)->Arg(8);
BENCHMARK(BM_PaintWheel)->ArgName("rects")->Arg(1)->Arg(8);

// One tick of the host window's 40 ms timer with one animating control in the
// window: the wheel at its top speed, a fade in progress, a time counter
// running in digits or as a bar. Painting is left to the paint benchmarks.
#include <benchmark/benchmark.h>

#include "bench_controls.h"
#include "bench_counters.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 400;

void BM_TickWheel(benchmark::State& state) {
  CBenchWindow window(kWidth, kHeight);
  // Long enough at its top speed that no run ends the spin.
  IWheelControl* wheel = ShowWheel(window, RECT{50, 50, 350, 350}, 1.0e7f);
  if (wheel->StartSpin() == 0) BenchFail("the wheel found no timer");
  // Past the spin-up, so that every measured tick turns it at its top speed.
  for (int i = 0; i < 40; ++i) window.Tick();
  MeasureLoop(state, [&] { window.Tick(); });
}

void BM_TickFade(benchmark::State& state) {
  constexpr int kFadeMs = 4000;
  constexpr int kTicksPerFade = kFadeMs / CBenchWindow::kTickMs;
  CBenchWindow window(kWidth, kHeight);
  INumberControl* control =
      window.Show<INumberControl>(ID_NUMBER_CONTROL, RECT{10, 10, 170, 46}, [](IPropertySet* set) {
        set->SetString(PID_NUMBER_IMAGE,
                       (CBenchSession::Get().Assets() + "\\digits@10.png").c_str());
        set->SetInt(PID_NUMBER_VALUE, 4711);
        set->SetInt(PID_SHOW_FADE_MS, kFadeMs);
        set->SetInt(PID_HIDE_FADE_MS, kFadeMs);
      });
  // Out, then in, then out again: a fade always runs, and a tick in turn
  // starts the next one.
  int visible = 0;
  int ticks = 0;
  control->SetVisible(visible);
  MeasureLoop(state, [&] {
    window.Tick();
    if (++ticks == kTicksPerFade) {
      ticks = 0;
      visible = 1 - visible;
      control->SetVisible(visible);
    }
  });
}

void TickCounter(benchmark::State& state, int mode) {
  CBenchWindow window(kWidth, kHeight);
  ITimeCounterCtrl* counter = ShowTimeCounter(window, RECT{30, 76, 330, 96}, mode, 100000, 0);
  counter->Start(0);
  window.Tick();
  MeasureLoop(state, [&] { window.Tick(); });
}

void BM_TickTimeCounterDigits(benchmark::State& state) { TickCounter(state, TIMER_DISPLAY_DIGITS); }
void BM_TickTimeCounterBar(benchmark::State& state) { TickCounter(state, TIMER_DISPLAY_BAR); }

}  // namespace

BENCHMARK(BM_TickWheel);
BENCHMARK(BM_TickFade);
BENCHMARK(BM_TickTimeCounterDigits);
BENCHMARK(BM_TickTimeCounterBar);

// The seven controls set up as the demo's closing scene shows them, in a bench
// window, for the benchmarks and the profiled scene alike. Sizes that a
// benchmark scales are parameters.
#pragma once

#include "bench_window.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/msgbox.h"
#include "zelvo/number_control.h"
#include "zelvo/slot_grid.h"
#include "zelvo/time_counter.h"
#include "zelvo/wheel_control.h"

// Digits of the demo, right-aligned, showing `value`.
INumberControl* ShowNumberControl(CBenchWindow& window, const RECT& box, int value);
// `cards` cards, 34 pixels apart, centred.
ICardHandControl* ShowCardHandControl(CBenchWindow& window, const RECT& box, int cards);
// rows x columns cells of `cell` pixels, every cell holding one of the demo's items.
ISlotGridControl* ShowSlotGrid(CBenchWindow& window, const RECT& box, int rows, int columns,
                               int cell);
// rows x columns coloured cells of `cell` pixels, 2 apart, on a filled decoration.
IColorGridPanel* ShowColorGridPanel(CBenchWindow& window, const RECT& box, int rows, int columns,
                                    int cell);
// A counter of `seconds`, in digits or as a bar (TIMER_DISPLAY_*), warning for
// the last `warnSeconds`; not started.
ITimeCounterCtrl* ShowTimeCounter(CBenchWindow& window, const RECT& box, int mode, int seconds,
                                  int warnSeconds);
// The demo's twelve-segment wheel, `runSeconds` at its top speed once spun.
IWheelControl* ShowWheel(CBenchWindow& window, const RECT& box, float runSeconds);

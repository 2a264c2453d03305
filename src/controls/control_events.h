// The events every control sends through its control base, for the controls'
// property tables.
#pragma once

#include <array>
#include <cstddef>

#include "frame/property_table.h"
#include "zelvo/property_ids.h"

inline constexpr EventRow kControlEventRows[] = {
    {EVT_RECT_CHANGED, "EVT_RECT_CHANGED",
     "The control's rectangle was set (also once at `Create`), moved or resized."},
    {EVT_SHOWN, "EVT_SHOWN", "`SetVisible` with a nonzero flag, changed or not."},
    {EVT_HIDDEN, "EVT_HIDDEN", "`SetVisible` with 0, changed or not."},
    {EVT_FADE_IN_DONE, "EVT_FADE_IN_DONE", "A fade-in reached its maximum alpha."},
    {EVT_FADE_OUT_DONE, "EVT_FADE_OUT_DONE", "A fade-out reached 0; the elements are hidden."},
};

// The control events first, then a control's own.
template <std::size_t N>
constexpr std::array<EventRow, std::size(kControlEventRows) + N> WithControlEvents(
    const EventRow (&own)[N]) {
  constexpr std::size_t kCommon = std::size(kControlEventRows);
  std::array<EventRow, kCommon + N> rows{};
  for (std::size_t i = 0; i < kCommon; ++i) rows[i] = kControlEventRows[i];
  for (std::size_t i = 0; i < N; ++i) rows[kCommon + i] = own[i];
  return rows;
}

// A host applying a property set to a component, as it does when a game's
// state changes: two sets that differ in what they say, taken in turn, so that
// no application finds nothing changed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_controls.h"
#include "bench_counters.h"
#include "bench_elements.h"
#include "zelvo/property_ids.h"

namespace {

IPropertySet* NewSet() {
  IPropertySet* set = CBenchSession::Get().Host().NewProperties();
  if (set == nullptr) BenchFail("the factory has no property sets");
  return set;
}

// Both sets are complete before the loop starts, so building their strings is not measured. The
// flag flips on every call: first, second, first and so on.
template <class Apply>
void ApplyInTurn(benchmark::State& state, IPropertySet* first, IPropertySet* second, Apply apply) {
  bool odd = false;
  MeasureLoop(state, [&] {
    apply(odd ? second : first);
    odd = !odd;
  });
}

// CardList(3, 0) is "[1,1];[2,2];[3,3];" and CardList(3, 1) is "[2,2];[3,3];[4,4];". The first
// number wraps after 4 and the second after 13, so no pair repeats within 52 cards.
std::string CardList(int cards, int shift) {
  // Marked cards: what a host changes on a hand while it is shown.
  std::string list;
  for (int i = 0; i < cards; ++i)
    list += "[" + std::to_string(1 + (i + shift) % 4) + "," + std::to_string(1 + (i + shift) % 13) +
            "];";
  return list;
}

// Index and colour are both written in decimal: CellList(2, 0x101010) is "0,1052688;1,1052689;".
// The colour rises by one from cell to cell, so no two cells share one.
std::string CellList(int cells, unsigned base) {
  std::string list;
  for (int i = 0; i < cells; ++i) list += std::to_string(i) + "," + std::to_string(base + i) + ";";
  return list;
}

void BM_ApplyCardHand(benchmark::State& state) {
  ICardHandView* hand = NewCardHand(8);
  IPropertySet* sets[2] = {NewSet(), NewSet()};
  // Every property differs between the two sets: the marked cards are shifted by one, the raise is
  // 18 or 19, and the spacing 36 or 35. An equal value would let the hand skip part of the work
  // from the second application on.
  for (int i = 0; i < 2; ++i) {
    sets[i]->SetString(PID_CARD_MARKED, CardList(3, i).c_str());
    sets[i]->SetUInt(PID_CARD_RAISE, 18u + static_cast<unsigned>(i));
    sets[i]->SetUInt(PID_CARD_SPACING, 36u - static_cast<unsigned>(i));
  }
  ApplyInTurn(state, sets[0], sets[1], [&](IPropertySet* set) { hand->ApplyProperties(set); });
  ReleaseElement(hand);
}

void BM_ApplyCellGrid(benchmark::State& state) {
  ICellGrid* grid = NewCellGrid(2, 12);
  IPropertySet* sets[2] = {NewSet(), NewSet()};
  // The bases are 0x101010 and 0x202020. With 24 cells the first set ends at 0x101027, well below
  // the second, so each of the cells changes colour every time.
  for (int i = 0; i < 2; ++i)
    sets[i]->SetString(PID_GRID_CELLS, CellList(24, 0x101010u * (i + 1)).c_str());
  ApplyInTurn(state, sets[0], sets[1], [&](IPropertySet* set) { grid->ApplyProperties(set); });
  ReleaseElement(grid);
}

void BM_ApplyNumberDisplay(benchmark::State& state) {
  INumberDisplay* display = NewNumberDisplay();
  IPropertySet* sets[2] = {NewSet(), NewSet()};
  for (int i = 0; i < 2; ++i) {
    // Going from -4213 to 977 changes the sign as well as the number of digits, so the width of
    // the number changes too, not just its digits.
    sets[i]->SetInt(PID_NUMBER_VALUE, i == 0 ? -4213 : 977);
    sets[i]->SetUInt(PID_NUMBER_SPACING, 2u + static_cast<unsigned>(i));
  }
  ApplyInTurn(state, sets[0], sets[1], [&](IPropertySet* set) { display->ApplyProperties(set); });
  ReleaseElement(display);
}

void BM_ApplyNumberControl(benchmark::State& state) {
  CBenchWindow window(400, 200);
  INumberControl* control = ShowNumberControl(window, RECT{10, 10, 170, 46}, 1);
  IPropertySet* sets[2] = {NewSet(), NewSet()};
  // Value, alignment and left edge all change in turn: 4711 at the right with left 10, then 815 at
  // the left with left 11. Moving the control by one pixel makes its position part of what is
  // applied.
  for (int i = 0; i < 2; ++i) {
    sets[i]->SetInt(PID_NUMBER_VALUE, i == 0 ? 4711 : 815);
    sets[i]->SetByte(PID_H_ALIGN,
                     static_cast<unsigned char>(i == 0 ? H_ALIGN_RIGHT : H_ALIGN_LEFT));
    sets[i]->SetInt(PID_LEFT, 10 + i);
  }
  // The loop only applies the sets. It neither paints the window nor runs its timers, so drawing
  // that a change calls for later is not in the figure.
  ApplyInTurn(state, sets[0], sets[1], [&](IPropertySet* set) { control->ApplyProperties(set); });
}

}  // namespace

// These take no arguments: the sizes are fixed in the functions, so a changed card or cell count
// makes new results incomparable with old ones.
BENCHMARK(BM_ApplyCardHand);
BENCHMARK(BM_ApplyCellGrid);
BENCHMARK(BM_ApplyNumberDisplay);
BENCHMARK(BM_ApplyNumberControl);

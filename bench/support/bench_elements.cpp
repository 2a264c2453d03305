/*
 * Builds each drawable element by the same path: the session's CreateComponent makes it, Made
 * checks it and gives it a clip rectangle, then pictures and values go in. The card hand and digit
 * counter are set through their own methods, the cell grid and number display through a property
 * set. Any failure that is checked ends the program through BenchFail, so callers get a usable
 * element.
 */
#include "bench_elements.h"

#include <string>
#include <vector>

#include "bench_session.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

constexpr RECT kNoClip = {0, 0, 8192, 8192};

IPropertySet* NewSet() {
  IPropertySet* set = CBenchSession::Get().Host().NewProperties();
  if (set == nullptr) BenchFail("the factory has no property sets");
  return set;
}

// Checks for null before the first call on the element, so the builders use the result unchecked.
template <class T>
T* Made(T* element, const char* what) {
  if (element == nullptr) BenchFail(std::string("the module could not make the ") + what);
  element->SetClipRect(&kNoClip);
  return element;
}

}  // namespace

ICardHandView* NewCardHand(int cards) {
  CBenchSession& session = CBenchSession::Get();
  ICardHandView* view = Made(session.New<ICardHandView>(ID_CARD_HAND), "card hand");
  ICardHand* hand = InterfaceCast<ICardHand>(view);
  hand->SetImages((session.Assets() + "\\cards@55.png").c_str(), nullptr);
  hand->SetSpacing(36);
  hand->SetRaise(18);
  // Only a forward row picks cards by a point.
  hand->SetForwardOrder(1);
  // Both numbers cycle from 1: card 0 is {1, 1}, card 13 is {2, 1}. As 4 and 13 share no factor,
  // no pair repeats before card 52. `cards` must not be negative.
  std::vector<Card> list(static_cast<size_t>(cards));
  for (int i = 0; i < cards; ++i)
    list[static_cast<size_t>(i)] =
        Card{static_cast<signed char>(1 + i % 4), static_cast<signed char>(1 + i % 13)};
  hand->SetCards(list.data(), cards);
  // Index 5 exists only from six cards up; a smaller hand keeps none selected.
  if (cards > 5) {
    hand->ToggleSelectAt(2);
    hand->ToggleSelectAt(5);
  }
  return view;
}

IDigitCounter* NewDigitCounter() {
  CBenchSession& session = CBenchSession::Get();
  IDigitCounter* counter = Made(session.New<IDigitCounter>(ID_DIGIT_COUNTER), "digit counter");
  if (counter->SetImage((session.Assets() + "\\digits@10.png").c_str()) == 0)
    BenchFail("the digit counter cannot load digits@10.png");
  counter->SetDigitCount(4);
  counter->SetSize(92, 30);
  // What it shows is reckoned at SetClipRect, from the size of that moment.
  counter->SetClipRect(&kNoClip);
  counter->SetValue(1234);
  return counter;
}

ICellGrid* NewCellGrid(int rows, int columns) {
  ICellGrid* grid = Made(CBenchSession::Get().New<ICellGrid>(ID_CELL_GRID), "cell grid");
  IPropertySet* set = NewSet();
  set->SetInt(PID_GRID_ROWS, rows);
  set->SetInt(PID_GRID_COLUMNS, columns);
  set->SetInt(PID_GRID_HGAP, 6);
  set->SetInt(PID_GRID_VGAP, 6);
  // Cell 44 plus gap 6 makes the pitch of 50.
  set->SetInt(PID_GRID_CELL_WIDTH, kCellPitch - 6);
  set->SetInt(PID_GRID_CELL_HEIGHT, kCellPitch - 6);
  set->SetUInt(PID_GRID_FRAME_COLOR, 0x202020);
  grid->ApplyProperties(set);
  ICellGridData* cells = InterfaceCast<ICellGridData>(grid);
  // Seven colours in turn: cell 6 gets 0x3030E0 + 0x60C000 = 0x90F0E0, cell 7 starts over.
  for (int i = 0; i < rows * columns; ++i)
    cells->SetCell(i, 0x3030E0u + static_cast<unsigned>(i % 7) * 0x102000u);
  return grid;
}

INumberDisplay* NewNumberDisplay() {
  CBenchSession& session = CBenchSession::Get();
  INumberDisplay* display = Made(session.New<INumberDisplay>(ID_NUMBER_DISPLAY), "number display");
  IPropertySet* set = NewSet();
  set->SetString(PID_NUMBER_IMAGE, (session.Assets() + "\\signed@22.png").c_str());
  set->SetInt(PID_NUMBER_VALUE, -4213);
  set->SetUInt(PID_NUMBER_SPACING, 2);
  display->ApplyProperties(set);
  return display;
}

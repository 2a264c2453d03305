/*
 * Puts ready-made controls into a bench window, each with a fixed look, so that the benchmarks and
 * the profiled scene measure the same setups. Each function passes window.Show a component id, a
 * box and a callback that fills in the property set; what the properties do not cover is set
 * afterwards through the control's own interface. Pictures come from the session's assets, except
 * the time counter's bar pictures, which are drawn and saved to the scratch directory. Nothing is
 * started here: callers start counters and wheels themselves.
 */
#include "bench_controls.h"

#include <string>

#include "control_looks.h"
#include "host_paths.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

// ShowSlotGrid takes these in turn by slot % 4, so the count there must match the length of this
// list.
const char* const kItemFiles[] = {"item-coin.png", "item-ruby.png", "item-emerald.png",
                                  "item-sapphire.png"};

std::string Asset(const char* file) { return CBenchSession::Get().Assets() + "\\" + file; }

// A one-colour picture for the time counter's bar, written once per run.
std::string BarPicture(const char* name, unsigned colour, int width, int height) {
  // The size is part of the name, as in "bar-300x20.png", so bars of different sizes do not
  // overwrite each other's pictures. A further call with the same name and size writes the same
  // path again.
  const std::string path = CBenchSession::Get().Scratch() + "/" + name + "-" +
                           std::to_string(width) + "x" + std::to_string(height) + ".png";
  IRefHostSurface* picture = CBenchSession::Get().Host().NewSurface(width, height);
  if (picture == nullptr) BenchFail("the factory has no surfaces");
  // Right and bottom of a RECT are exclusive, so this covers every pixel.
  const RECT all = {0, 0, width, height};
  picture->FillRect(&all, colour, 255);
  if (picture->SavePng(ToHostPath(path).c_str()) == 0) BenchFail("cannot write " + path);
  // The file was named with the bench's own path, but the control opens it through the host, so
  // the converted form is what callers get.
  return ToHostPath(path);
}

}  // namespace

INumberControl* ShowNumberControl(CBenchWindow& window, const RECT& box, int value) {
  return window.Show<INumberControl>(ID_NUMBER_CONTROL, box, [&](IPropertySet* set) {
    set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(H_ALIGN_RIGHT));
    set->SetString(PID_NUMBER_IMAGE, Asset("digits@10.png").c_str());
    set->SetInt(PID_NUMBER_VALUE, value);
    set->SetUInt(PID_NUMBER_SPACING, 2);
  });
}

// Six cards give "[1,1];[2,2];[3,3];[4,4];[1,5];[2,6];", all different; the first repeat would
// come at the 53rd card.
ICardHandControl* ShowCardHandControl(CBenchWindow& window, const RECT& box, int cards) {
  std::string list;
  for (int i = 0; i < cards; ++i)
    list += "[" + std::to_string(1 + i % 4) + "," + std::to_string(1 + i % 13) + "];";
  return window.Show<ICardHandControl>(ID_CARD_HAND_CONTROL, box, [&](IPropertySet* set) {
    set->SetString(PID_CARD_IMAGE, Asset("cards@55.png").c_str());
    // CFinaleWorld::Update works out its click points from this spacing, so a change here must be
    // made there too.
    set->SetUInt(PID_CARD_SPACING, 34);
    set->SetUInt(PID_CARD_RAISE, 18);
    set->SetByte(PID_H_ALIGN, CARD_HAND_ALIGN_CENTRE);
    set->SetString(PID_CARD_LIST, list.c_str());
  });
}

ISlotGridControl* ShowSlotGrid(CBenchWindow& window, const RECT& box, int rows, int columns,
                               int cell) {
  std::string items;
  // Every slot is filled and has a number of its own: slot 5 gets item-ruby.png and 60. Neighbours
  // in a row therefore differ in both picture and number.
  for (int slot = 0; slot < rows * columns; ++slot)
    items += SlotGridItem(slot, Asset(kItemFiles[slot % 4]), 10 * (slot + 1));
  return window.Show<ISlotGridControl>(ID_SLOT_GRID, box, [&](IPropertySet* set) {
    SetSlotGridLook(set, rows, columns, 2, cell, items);
  });
}

IColorGridPanel* ShowColorGridPanel(CBenchWindow& window, const RECT& box, int rows, int columns,
                                    int cell) {
  IColorGridPanel* panel =
      window.Show<IColorGridPanel>(ID_COLOR_GRID_PANEL, box, [&](IPropertySet* set) {
        set->SetInt(PID_GRID_ROWS, rows);
        set->SetInt(PID_GRID_COLUMNS, columns);
        set->SetInt(PID_GRID_HGAP, 2);
        set->SetInt(PID_GRID_VGAP, 2);
        set->SetInt(PID_GRID_CELL_WIDTH, cell);
        set->SetInt(PID_GRID_CELL_HEIGHT, cell);
        set->SetInt(PID_DECORATION_SHOW, 1);
        set->SetUInt(PID_DECORATION_PARAM, REFHOST_DECORATION_FILL);
        set->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, 0x202020);
      });
  // The callback sets the grid's shape first; only then are there rows * columns cells to colour,
  // which is done through the panel's data interface.
  ICellGridData* cells = CellGridDataOf(panel);
  // Cell 3 becomes 0x3030E0 + 3 * 0x102000 = 0x6090E0. The factor stops at 6, where the middle
  // byte reaches 0xF0; a 7 would carry into the top byte. Cell 7 thus has the colour of cell 0
  // again.
  for (int i = 0; i < rows * columns; ++i)
    cells->SetCell(i, 0x3030E0u + static_cast<unsigned>(i % 7) * 0x102000u);
  return panel;
}

ITimeCounterCtrl* ShowTimeCounter(CBenchWindow& window, const RECT& box, int mode, int seconds,
                                  int warnSeconds) {
  ITimeCounterCtrl* counter =
      window.Show<ITimeCounterCtrl>(ID_TIME_COUNTER, box, [&](IPropertySet* set) {
        set->SetString(PID_TIMER_DIGIT_IMAGE, Asset("digits@10.png").c_str());
        set->SetUInt(PID_TIMER_DIGIT_SPACING, 4);
        set->SetUInt(PID_TIMER_DIGIT_X, 8);
        set->SetUInt(PID_TIMER_DIGIT_Y, 3);
      });
  // The range runs from 0 to `seconds`, and the counter comes back set up but not running. Callers
  // begin the count with Start.
  counter->SetRange(0, static_cast<unsigned>(seconds));
  counter->SetWarningTime(warnSeconds);
  counter->SetDisplayMode(mode);
  // Only bar mode needs pictures, so a digits counter writes no files. They are made at the size
  // of the box, 300 x 20 for a box from (30, 76) to (330, 96), so one picture covers the bar
  // exactly.
  if (mode == TIMER_DISPLAY_BAR) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    counter->SetBarDirection(TIMER_BAR_FROM_LEFT);
    counter->SetBarImage(BarPicture("bar", 0x40C060, width, height).c_str());
    counter->SetBarBackImage(BarPicture("bar-back", 0x404040, width, height).c_str());
  }
  return counter;
}

IWheelControl* ShowWheel(CBenchWindow& window, const RECT& box, float runSeconds) {
  return window.Show<IWheelControl>(ID_WHEEL, box, [&](IPropertySet* set) {
    set->SetString(PID_WHEEL_IMAGE, Asset("wheel.png").c_str());
    set->SetFloat(PID_WHEEL_ADD_TIME, 1.0f);
    set->SetFloat(PID_WHEEL_SUB_TIME, 1.5f);
    set->SetFloat(PID_WHEEL_AV_TIME, runSeconds);
    set->SetFloat(PID_WHEEL_MAX_SPEED, 420.0f);
    set->SetFloat(PID_WHEEL_STOP_ANGLE, 150.0f);
  });
}

/*
 * Supplies the closing dialog's layout text and builds a slot grid's item list and property set,
 * so that a scene only has to join the entries and pass the string on.
 */
#include "control_looks.h"

#include "refhost/host_properties.h"
#include "zelvo/property_ids.h"

const char kFinaleDialogLayout[] =
    "dialog 320 170 Last round\n"
    "richedit QvMsgBoxRichEdit 10 28 310 110\n"
    "static QvMsgBoxStaticTime 10 116 80 134\n"
    "button QvMsgBoxBtnOK 90 136 160 162 OK\n"
    "button QvMsgBoxBtnClose 170 136 240 162 Close\n"
    "button QvMsgBoxBtnCancel 250 136 310 162 Cancel\n";

// The closing semicolon lets callers simply append entries: slot 0, picture a.png and value 10
// give "0,a.png,10;" and the next entry follows directly.
std::string SlotGridItem(int slot, const std::string& picture, int value) {
  return std::to_string(slot) + "," + picture + "," + std::to_string(value) + ";";
}

// Writes into the set without testing it, so callers check for null first. The one cell size
// serves as both width and height.
void SetSlotGridLook(IPropertySet* set, int rows, int columns, int border, int cell,
                     const std::string& items) {
  set->SetInt(PID_SLOTGRID_ROWS, rows);
  set->SetInt(PID_SLOTGRID_COLUMNS, columns);
  set->SetInt(PID_SLOTGRID_BORDER, border);
  set->SetInt(PID_SLOTGRID_HOVER_LIMIT, -1);
  set->SetInt(PID_SLOTGRID_CELL_WIDTH, cell);
  set->SetInt(PID_SLOTGRID_CELL_HEIGHT, cell);
  set->SetString(PID_SLOTGRID_ITEMS, items.c_str());
  set->SetInt(PID_SLOTGRID_LINE_WIDTH, 1);
  set->SetInt(PID_SLOTGRID_HIGHLIGHT, 1);
  // An outline only, so the hovered item stays in view.
  set->SetUInt(PID_SLOTGRID_HIGHLIGHT_PARAM, REFHOST_DECORATION_BORDER);
  set->SetInt(PID_DECORATION_SHOW, 1);
  set->SetUInt(PID_DECORATION_PARAM, REFHOST_DECORATION_FILL);
  set->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, kSlotGridCellColour);
  set->SetUInt(REFHOST_PID_GRID_LINE_COLOR, kSlotGridLineColour);
}

// The slot grid's properties, in the order CSlotGridControl reads them: the
// common control rows, then its own; the whole set also goes to its background
// and its grid lines, which read their own from it.
#include <array>
#include <cstddef>

#include "controlbase/control_base_properties.h"
#include "controls/control_events.h"
#include "frame/component_tables.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/slot_grid.h"

namespace {

// The grid's own rows only; the common control rows reach the table through
// ControlBasePropertyRows. Each row holds the id with its name, the type, the default as text, the
// format of the value or nullptr, and the description. With 3 rows and 4 columns the slots run
// from 0 to 11, and slot 5 is the second cell of the second row. Rows, columns and cell sizes
// default to 0, so a grid has no cells until they are set. The table takes its row count from
// sizeof, so a row can be added here without touching a number elsewhere.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_ROWS), PropertyType::Int, "0", nullptr,
     "Number of rows; slots are numbered from 0 row by row, rows times columns of them."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_COLUMNS), PropertyType::Int, "0", nullptr,
     "Number of columns."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_BORDER), PropertyType::Int, "0", nullptr,
     "Pixels between the control's edge and the grid; the first cell starts one pixel further "
     "in."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_HOVER_LIMIT), PropertyType::Int, "-1", nullptr,
     "The last slot that is highlighted and reported when hovered; -1 for no limit."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_CELL_WIDTH), PropertyType::Int, "0", nullptr,
     "Width of one cell in pixels, also the size given to each item."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_CELL_HEIGHT), PropertyType::Int, "0", nullptr,
     "Height of one cell in pixels."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_LINE_WIDTH), PropertyType::Int, "1", nullptr,
     "Pixels between neighbouring cells, a negative width counting as 0; read only when the "
     "host made the grid lines, and before the item list of the same set."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_ITEMS), PropertyType::String, "empty",
     "`slot,name,value;` entries: a decimal slot ended by `,`, the item's name ended by `,`, a "
     "decimal value ended by `;`, e.g. `0,sword.png,10;4,shield.png,20`; the text is split as "
     "the C library's `strtok` splits it, so the last `;` may be left out and an entry without "
     "its value ends the list; a name of 260 characters or more is read as empty; at most 1023 "
     "characters are read",
     "Replaces every item; entries with slot -1, below it or past the last cell are skipped."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_HIGHLIGHT), PropertyType::Int, "1", nullptr,
     "Nonzero: the cell under the mouse is highlighted; also handed to the highlight as "
     "`PID_DECORATION_SHOW`."},
    {ZELVO_PROPERTY_ID(PID_SLOTGRID_HIGHLIGHT_PARAM), PropertyType::UInt, "host's", nullptr,
     "Handed to the highlight as `PID_DECORATION_PARAM`."},
    {ZELVO_PROPERTY_ID(PID_DECORATION_SHOW), PropertyType::Int, "1", nullptr,
     "Nonzero: the background decoration is drawn."},
};

// These must be constexpr, since kEvents below is computed from them during compilation. A hover
// limit of 7 still lets slot 7 send EVT_SLOTGRID_HOVER, while slot 8 sends none; the limit is not
// part of the click's description.
constexpr EventRow kOwnEvents[] = {
    {EVT_SLOTGRID_CLICK, "EVT_SLOTGRID_CLICK",
     "A left button press over a cell: `PID_SLOTGRID_EVENT_INDEX` (int) its slot, "
     "`PID_SLOTGRID_EVENT_VALUE` (unsigned) its item's value when it holds one."},
    {EVT_SLOTGRID_HOVER, "EVT_SLOTGRID_HOVER",
     "The mouse came over another cell, within the hover limit: the same two properties."},
    {EVT_SLOTGRID_LEAVE, "EVT_SLOTGRID_LEAVE", "The mouse left the control; no properties."},
};

// The events every control sends come first.
constexpr auto kEvents = WithControlEvents(kOwnEvents);

}  // namespace

// constinit makes the build fail if an initialiser is not constant, so the table is complete
// before dynamic initialisation of other objects begins and can be read from there. It stores
// pointers to kRows and to the data of kEvents, which works because both have static storage and
// last as long as the table. The counts are computed from the same arrays and so cannot drift from
// them. The event count covers the common control events too, as WithControlEvents has already put
// them in front.
constinit const ComponentTable g_slotGridTable = {
    ID_SLOT_GRID,
    "slot grid",
    "zelvo/slot_grid.h",
    "ISlotGridControl",
    nullptr,
    0,
    static_cast<int>(ComponentOffset<ISlotGridControl>()),
    "ISlotGridControl::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    kEvents.data(),
    static_cast<int>(kEvents.size()),
    "The element host and tree (`PID_ELEMENT_HOST`, `PID_ELEMENT_TREE`), then `Create`; rows, "
    "columns and the cell size before any item, since a slot past the last cell is refused. "
    "The host shows the grid by handing its container and tracker to the control base "
    "(`IElementHost::GetControlBase`, `SetContainer`) and calling `AttachToContainer`, which "
    "places the layer, the background, each item in its own cell, the grid lines and the "
    "(hidden) highlight. Mouse messages reach it through the control base's `HandleMessage` "
    "once it has a tracker.",
    &ControlBasePropertyRows,
    0,
};

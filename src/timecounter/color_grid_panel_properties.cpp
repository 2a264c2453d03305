// The colour grid panel's properties: the common control rows, then its own;
// the whole set also goes to its cell grid (1051) and its decoration, which
// read their own from it.
#include <array>
#include <cstddef>

#include "controlbase/control_base_properties.h"
#include "controls/control_events.h"
#include "frame/component_tables.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

// These are the panel's own rows only; the common ones reach the table through
// ControlBasePropertyRows. The table takes the row count from the array's size, so a new row needs
// no second edit.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_DECORATION_SHOW), PropertyType::Int, "1", nullptr,
     "Nonzero: the decoration is drawn and the grid sits one pixel right of and below the "
     "control's corner, for drawing and for clicks; 0: the grid at the corner. Read only when "
     "the host made the decoration."},
};

// WithControlEvents turns this list into kEvents at compile time, so every entry must stay a
// constant expression. Readers of the table see kEvents, not this shorter array.
constexpr EventRow kOwnEvents[] = {
    {EVT_GRID_CELL_CLICKED, "EVT_GRID_CELL_CLICKED",
     "A left button press over a coloured cell: `PID_GRID_EVENT_CELL` (int) its index, "
     "`PID_GRID_EVENT_COLOR` (unsigned) its colour. A press over an empty cell, a gap or "
     "outside the grid sends nothing."},
};

// The events every control sends come first.
constexpr auto kEvents = WithControlEvents(kOwnEvents);

}  // namespace

// The values are matched to the struct's fields by position, so a new one must go in the place the
// struct gives it. The table keeps pointers to kRows and to the data of kEvents, which works
// because both have static storage. With constinit the table is filled before any dynamic
// initialiser runs, so code that runs during start-up can already read it.
constinit const ComponentTable g_colorGridPanelTable = {
    ID_COLOR_GRID_PANEL,
    "colour grid panel",
    "zelvo/color_grid_panel.h",
    "IColorGridPanel",
    "ICellGridData",
    static_cast<int>(sizeof(void*)),
    static_cast<int>(ComponentOffset<IColorGridPanel>()),
    "IColorGridPanel::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    kEvents.data(),
    static_cast<int>(kEvents.size()),
    "The element host and tree (`PID_ELEMENT_HOST`, `PID_ELEMENT_TREE`), then `Create`; the "
    "grid's rows, columns, cell size and gaps among the control's properties, before any cell "
    "is coloured, since an index beyond the grid is refused. The host shows the panel by "
    "handing its container and tracker to the control base (`IElementHost::GetControlBase`, "
    "`SetContainer`) and calling `AttachToContainer`, which places the layer, the decoration "
    "and the grid. `ICellGridData`, one pointer after the main interface (`CellGridDataOf`), "
    "colours the cells and repaints the grid. Mouse messages reach the control base's "
    "`HandleMessage` once it has a tracker.",
    &ControlBasePropertyRows,
    ID_CELL_GRID,
};

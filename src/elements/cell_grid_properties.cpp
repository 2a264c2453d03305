// The cell grid's properties, as CCellGrid::ApplyProperties reads them.
#include "frame/component_tables.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

// The defaults are text that repeats the member initialisers of CCellGrid, 0 for the geometry, 1
// for the frame and 0xff0000 for its colour, so a change there needs one here. In the cell text's
// example, cell 0 gets 0xff0000 and cell 5 gets 0x00ff00, which takes a grid of at least six
// cells, such as 2 rows by 3 columns; in a 2 by 2 grid the second pair would be ignored.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_GRID_ROWS), PropertyType::Int, "0", nullptr,
     "Number of rows; only rows and columns both above 0 give the grid cells and a size."},
    {ZELVO_PROPERTY_ID(PID_GRID_COLUMNS), PropertyType::Int, "0", nullptr,
     "Number of columns; cells are numbered from 0 row by row."},
    {ZELVO_PROPERTY_ID(PID_GRID_HGAP), PropertyType::Int, "0", nullptr,
     "Pixels left of, between and right of the columns."},
    {ZELVO_PROPERTY_ID(PID_GRID_VGAP), PropertyType::Int, "0", nullptr,
     "Pixels above, between and below the rows."},
    {ZELVO_PROPERTY_ID(PID_GRID_CELL_WIDTH), PropertyType::Int, "0", nullptr,
     "Width of one cell in pixels."},
    {ZELVO_PROPERTY_ID(PID_GRID_CELL_HEIGHT), PropertyType::Int, "0", nullptr,
     "Height of one cell in pixels."},
    {ZELVO_PROPERTY_ID(PID_GRID_FRAME), PropertyType::Int, "1", nullptr,
     "Nonzero: every drawn cell is outlined in the frame colour."},
    {ZELVO_PROPERTY_ID(PID_GRID_FRAME_COLOR), PropertyType::UInt, "0x00FF0000", nullptr,
     "Colour of the cell outlines."},
    {ZELVO_PROPERTY_ID(PID_GRID_CELLS), PropertyType::String, "empty",
     "`index,colour;` pairs: a decimal cell index ended by `,`, then a hexadecimal colour (`0x` "
     "optional) ended by `;`, e.g. `0,ff0000;5,00ff00`; the text is split as the C library's "
     "`strtok` splits it, so the last `;` may be left out and an index without a colour at the "
     "end is dropped; at most 1023 characters are read",
     "Replaces every cell's colour, after the geometry of the same set is applied; indexes "
     "outside the grid are ignored."},
};

}  // namespace

// constinit makes the build fail if an entry ever needs code at start-up, so readers of the table
// do not depend on initialisation order. Offsets and row count are computed from the types and the
// array and follow them without an edit. The long text is one string: adjacent literals are joined
// with nothing between them, so each piece needs its own trailing space. Its statements about
// refused cells and a null clip describe SetCell and DrawClipped in CCellGrid and have to change
// with them.
constinit const ComponentTable g_cellGridTable = {
    ID_CELL_GRID,
    "cell grid",
    "zelvo/cell_grid.h",
    "ICellGrid",
    "ICellGridData",
    static_cast<int>(ComponentOffset<ICellGrid>() - ComponentOffset<ICellGridData>()),
    static_cast<int>(ComponentOffset<ICellGrid>()),
    "ICellGrid::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    nullptr,
    0,
    "Its geometry through `ICellGrid::ApplyProperties`: rows and columns both above 0, with the "
    "cell size and gaps, give it its cells and its size; until then it is 0 x 0, draws nothing "
    "and refuses every cell. Colours for its cells (`ICellGridData::SetCell` or "
    "`PID_GRID_CELLS`), given after the geometry, since an index beyond the grid is refused; a "
    "cell without a colour is not drawn. A clip: `DrawClipped` with a null clip draws nothing, "
    "and `Draw` paints only inside the rectangle given to `SetClipRect`, intersected with the "
    "grid's size. It uses no image.",
};

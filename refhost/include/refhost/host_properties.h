// Properties that the reference host's own components read, and the rules by
// which its drawables read the module's properties: what a layer (component
// 334), an item (337), grid lines (789) and a decoration (371) show. A resource
// loader would hand the layer's to a layer; a host program may also put any of
// these into a control's properties, which the control offers to its layer and,
// in a slot grid or colour grid panel, to its grid lines and decorations.
#pragma once

#include "refhost/render_surface.h"

// Layer. The resource loader (component 336) makes these from a picture
// resource: its name is the host path of a PNG, whatever the section, and Load
// sets REFHOST_PID_LAYER_IMAGE to it with REFHOST_PID_LAYER_FRAME 0, answering 1.
// An empty name sets the empty picture, which takes the layer's away. A name
// that names no readable file (or of 1024 characters or more) answers 0, is
// reported on the debugger output and leaves the set untouched, so the layer
// keeps what it shows.

// string: host path of a PNG picture (frames side by side, "name@N.png" has N);
// an empty string takes the picture away.
constexpr int REFHOST_PID_LAYER_IMAGE = 0x200100;
// int: the frame shown, 0 first; one outside the picture's frames shows none.
constexpr int REFHOST_PID_LAYER_FRAME = 0x200101;
// int: 1 fills the layer with REFHOST_PID_LAYER_COLOR under the picture; 0 not.
constexpr int REFHOST_PID_LAYER_FILL_MODE = 0x200102;
// unsigned: the fill's COLORREF.
constexpr int REFHOST_PID_LAYER_COLOR = 0x200103;

// Image (component 214). PID_ROTATE_ENABLE nonzero turns the selected frame by
// PID_ROTATE_ANGLE degrees (modulo 360) clockwise about the point
// (PID_ROTATE_CENTER_X, PID_ROTATE_CENTER_Y) between its pixels, all ints;
// (2, 2) is the middle of a 4 x 4 frame. The turned picture is sampled at the
// nearest pixel within the upright frame's rectangle, transparent where nothing
// covers it.

// Item (component 337). PID_ITEM_NAME (string) is the host path of a PNG
// picture; of several frames ("name@N.png") the first is shown. A name that
// names no readable picture, or one of 1024 characters or more, shows nothing.
// SetSize gives the cell the item fills: the picture sits in its middle, at its
// own size, cut at the cell's edges; an odd pixel left over goes right and below.

// Grid lines (component 789). A line is PID_SLOTGRID_LINE_WIDTH (int, 1 until
// given; negative counts as 0) pixels thick: a horizontal line covers the rows
// from its position down, a vertical one the columns from its position right,
// each across the whole extent and cut at it. Where lines cross, the crossing is
// painted by both.
// unsigned: the lines' COLORREF; black until given.
constexpr int REFHOST_PID_GRID_LINE_COLOR = 0x200110;

// Decoration (component 371). PID_DECORATION_SHOW (int) nonzero shows it, as
// until given; PID_WIDTH and PID_HEIGHT (ints, negative counting as 0) are its
// size; PID_DECORATION_PARAM (unsigned, or int) is its style, the bits below,
// REFHOST_DECORATION_FILL | REFHOST_DECORATION_BORDER until given.
constexpr unsigned REFHOST_DECORATION_BORDER = 1;  // a one-pixel outline just inside
constexpr unsigned REFHOST_DECORATION_FILL = 2;    // the rest filled
// unsigned: the fill's COLORREF; light grey until given.
constexpr int REFHOST_PID_DECORATION_FILL_COLOR = 0x200120;
constexpr unsigned REFHOST_DECORATION_DEFAULT_FILL = RefHostColour(192, 192, 192);
// unsigned: the outline's COLORREF; black until given.
constexpr int REFHOST_PID_DECORATION_BORDER_COLOR = 0x200121;

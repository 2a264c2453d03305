// The number control's properties: the common control rows, its alignment, and
// the set handed on whole to its number display.
#include "controlbase/control_base_properties.h"
#include "controls/control_events.h"
#include "frame/component_tables.h"
#include "zelvo/component_ids.h"
#include "zelvo/number_control.h"
#include "zelvo/property_ids.h"

namespace {

// The common control rows come from elsewhere, so this array holds just the alignment. The default
// "2" matches neither left nor centre and so falls to the right edge. With a display 30 wide in a
// control 100 wide, 0 puts it at 0, 1 at 35 and 2 at 70.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_H_ALIGN), PropertyType::Byte, "2", nullptr,
     "Where the number display sits across the control: 0 (`H_ALIGN_LEFT`) at its left edge, 1 "
     "(`H_ALIGN_CENTRE`) centred, any other value at its right edge; a display wider than the "
     "control starts left of it."},
};

}  // namespace

// Must stay constant-initialised: constinit rejects an initialiser that would run at start-up, so
// code that reads the table during static initialisation finds it complete. Both row counts are
// computed from the arrays, so adding a row needs no change here.
constinit const ComponentTable g_numberControlTable = {
    ID_NUMBER_CONTROL,
    "number control",
    "zelvo/number_control.h",
    "INumberControl",
    nullptr,
    0,
    static_cast<int>(ComponentOffset<INumberControl>()),
    "INumberControl::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    kControlEventRows,
    static_cast<int>(sizeof kControlEventRows / sizeof kControlEventRows[0]),
    "The element host and tree (`PID_ELEMENT_HOST`, `PID_ELEMENT_TREE`), then `Create`; the "
    "number display's image, `PID_NUMBER_IMAGE`, among the control's properties. The host "
    "shows the control by handing its container and tracker to the control base "
    "(`IElementHost::GetControlBase`, `SetContainer`) and calling `AttachToContainer`, which "
    "places the control's layer and the display and clips them; the container then paints "
    "both. `Draw` paints the layer and then the display at its offset, the display only "
    "once it has been attached and so clipped.",
    &ControlBasePropertyRows,
    ID_NUMBER_DISPLAY,
};

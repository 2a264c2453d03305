// The number display's properties, as CNumberDisplay::ApplyProperties reads them.
#include "frame/component_tables.h"
#include "zelvo/component_ids.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace {

// Lists the properties with their types, default texts, accepted values and meanings. The types
// match the HasInt, HasUInt and HasString tests in ApplyProperties, and the defaults match
// CNumberDisplay's member initialisers, which stay in force when a set omits a property; change
// both sides together. The limit of 259 characters is the 260-byte name buffer less its
// terminating NUL.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_NUMBER_VALUE), PropertyType::Int, "0", nullptr,
     "The value shown; `INumberDisplay::SetValue` sets it too."},
    {ZELVO_PROPERTY_ID(PID_NUMBER_DIGITS), PropertyType::UInt, "0xFFFFFFFF", nullptr,
     "Digit positions, the sign not counted; 0xFFFFFFFF (`NUMBER_DIGITS_AUTOMATIC`) counts the "
     "value's own digits."},
    {ZELVO_PROPERTY_ID(PID_NUMBER_SPACING), PropertyType::UInt, "0", nullptr,
     "Pixels between two digit pictures."},
    {ZELVO_PROPERTY_ID(PID_NUMBER_LEADING_ZEROS), PropertyType::Int, "0", nullptr,
     "Nonzero: the positions before the most significant digit show zeros."},
    {ZELVO_PROPERTY_ID(PID_NUMBER_IMAGE), PropertyType::String, "none",
     "an image name as the host's image component (214) loads it; the reference host takes a "
     "PNG path whose `@N` before `.png` gives the frame count; at most 259 characters are read",
     "The digit image; its frame count, 10 or 22, decides whether signs are shown (see Image "
     "strips)."},
};

}  // namespace

// Points at kRows, whose static storage gives it a constant address, as constinit needs. The row
// count is worked out from the array's size, so a new row needs no edit here. The closing text
// describes what UpdateSize and DrawClipped do and has to follow changes to them.
constinit const ComponentTable g_numberDisplayTable = {
    ID_NUMBER_DISPLAY,
    "number display",
    "zelvo/number_display.h",
    "INumberDisplay",
    nullptr,
    0,
    static_cast<int>(ComponentOffset<INumberDisplay>()),
    "INumberDisplay::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    nullptr,
    0,
    "Its digit image through `PID_NUMBER_IMAGE`, the only way to set it, with 10 or 22 frames: "
    "with any other frame count, or none loaded, nothing is drawn. The display sizes itself "
    "from the image's frame size, the value, the positions and the spacing at every "
    "`ApplyProperties` and `SetValue`, and then recomputes what is visible, so the clip may "
    "come first; until the first of them it is 0 x 0. A clip: `Draw` paints only inside the "
    "rectangle given to `SetClipRect`, intersected with the display's size; `DrawClipped` with "
    "a null clip hands every frame to the image with an empty clip rectangle.",
};

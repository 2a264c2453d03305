// The digit counter reads no properties: its holder sets everything through
// IDigitCounter's operations.
#include "frame/component_tables.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"

// Describes the digit counter as a constant record, with null or zero in the slots where the
// number display's table puts its apply operation and property rows. Being constinit, it must be
// initialised at compile time, so it is ready before any dynamic initialiser runs.
constinit const ComponentTable g_digitCounterTable = {
    ID_DIGIT_COUNTER,
    "digit counter",
    "zelvo/digit_counter.h",
    "IDigitCounter",
    nullptr,
    0,
    static_cast<int>(ComponentOffset<IDigitCounter>()),
    nullptr,
    nullptr,
    0,
    nullptr,
    0,
    "Its digit image (`IDigitCounter::SetImage`, 10 frames). A size from `SetSize` before "
    "`SetClipRect`: the counter is 0 x 0 until then, and it computes what is visible only in "
    "`SetClipRect`, with the size of that moment, so `Draw` paints nothing until a clip follows "
    "a size that covers the digits. `DrawClipped` ignores the size: it draws the digits from "
    "the point given to `SetPosition` (8, 8 by default), each clipped to the clip it is given; "
    "with a null clip each digit goes to the image with an empty clip rectangle.",
};

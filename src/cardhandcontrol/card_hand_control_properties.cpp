// The card hand control's properties: the common control rows, its own, and
// the set handed on whole to its card hand (926).
#include "controlbase/control_base_properties.h"
#include "controls/control_events.h"
#include "frame/component_tables.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

// Each row gives the id, the type, the default, the accepted form where one needs spelling out,
// and the effect. The defaults are plain text, so a change to CARD_HAND_ANCHOR_NONE has to be
// repeated here by hand. The anchor counts as absent only when both coordinates are -9999: with x
// at 300 and y left at -9999, PlaceCardHand puts a row 100 wide at x 250 in a control 800 wide,
// while a column 200 high starts at y -10099.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_CARD_ANCHOR_X), PropertyType::UInt, "-9999 (none)", nullptr,
     "The x the centred hand is centred on, in control coordinates, read as a signed value; "
     "with both anchor coordinates at -9999 (`CARD_HAND_ANCHOR_NONE`) the hand is centred in "
     "the control."},
    {ZELVO_PROPERTY_ID(PID_CARD_ANCHOR_Y), PropertyType::UInt, "-9999 (none)", nullptr,
     "The y a centred column is centred on, in control coordinates, read as a signed value."},
    {ZELVO_PROPERTY_ID(PID_H_ALIGN), PropertyType::Byte, "1", nullptr,
     "Where the hand sits: 0 (`CARD_HAND_ALIGN_NONE`) at the control's corner, 1 "
     "(`CARD_HAND_ALIGN_CENTRE`) centred or on the anchor (a row kept inside the control, a "
     "column not), 2 (`CARD_HAND_ALIGN_END`) at the right edge of a row or the bottom of a "
     "column; other values leave it where it is."},
    {ZELVO_PROPERTY_ID(PID_CARD_BAND_COLOR), PropertyType::UInt, "0x00FF00FF", nullptr,
     "Colour of the band a drag shows over the cards it touches, drawn at a fixed alpha of 128."},
    {ZELVO_PROPERTY_ID(PID_CARD_LIST), PropertyType::String, "empty",
     "`[suit,rank]` tokens separated by `;`, e.g. `[1,12];[2,3]`, read as the marked cards are; "
     "at most 259 characters are read",
     "Replaces the hand's cards, in order, all unselected; an empty list empties the hand."},
};

}  // namespace

// constinit makes the compiler reject an entry that needs run-time initialisation, so the table is
// ready before dynamic initialisers in other files run. Entries are matched by position, so they
// must follow the field order of ComponentTable. Both counts come from sizeof, so a new row needs
// no second edit, but kControlEventRows must be declared with its bound. The last entry scales
// with the pointer: 8 for 4-byte pointers, 16 for 8-byte ones.
constinit const ComponentTable g_cardHandControlTable = {
    ID_CARD_HAND_CONTROL,
    "card hand control",
    "zelvo/card_hand_control.h",
    "ICardHandControl",
    "ICardHand",
    static_cast<int>(sizeof(void*)),
    static_cast<int>(ComponentOffset<ICardHandControl>()),
    "ICardHandControl::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    kControlEventRows,
    static_cast<int>(sizeof kControlEventRows / sizeof kControlEventRows[0]),
    "The element host and tree (`PID_ELEMENT_HOST`, `PID_ELEMENT_TREE`), then `Create`; the "
    "card faces, `PID_CARD_IMAGE`, among the control's properties. The host shows the control "
    "by handing its container and tracker to the control base (`IElementHost::GetControlBase`, "
    "`SetContainer`) and calling `AttachToContainer`, which places the layer, the hand and the "
    "band; the container paints them. Mouse messages reach the control base's `HandleMessage` "
    "with the point in control coordinates: a left press and release at one point of a row "
    "toggles the card there, a drag toggles every card its band touches. `IEventSource`, two "
    "pointers after the main interface, registers listeners, which the control never calls.",
    &ControlBasePropertyRows,
    ID_CARD_HAND,
    static_cast<int>(2 * sizeof(void*)),
};

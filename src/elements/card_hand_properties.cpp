// The card hand's properties, as CCardHand::ApplyProperties reads them.
#include "frame/component_tables.h"
#include "zelvo/card_hand.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

// Both image rows take their value format from this one text, so an edit here changes what is said
// of the faces and of the extras alike.
constexpr const char* kImageName =
    "an image name as the host's image component (214) loads it; the reference host takes a PNG "
    "path whose `@N` before `.png` gives the frame count; at most 259 characters are read";

// The defaults here are text and set nothing: they restate the initialisers in CCardHand (raise
// 15, spacing 15, horizontal 1, forward 1), so the two must be changed together. The fourth field
// is null where the type alone describes the value. The marked-card format mirrors ScanToken,
// which stops at the first mismatch: `[1,13]` gives suit 1 and rank 13, while `[123,4]` gives suit
// 12 and rank 0, because the third digit stands where the comma is expected.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_CARD_IMAGE), PropertyType::String, "none", kImageName,
     "The card faces, 55 frames (see Card numbering); the hand lays itself out again."},
    {ZELVO_PROPERTY_ID(PID_CARD_EXTRA_IMAGE), PropertyType::String, "none", kImageName,
     "Optional jokers and back, 3 frames; while it has frames it replaces faces frames 52 to 54."},
    {ZELVO_PROPERTY_ID(PID_CARD_MARK_COLOR), PropertyType::UInt, "0x0000E0FF", nullptr,
     "Colour of the overlay on marked cards, drawn at a fixed alpha of 64."},
    {ZELVO_PROPERTY_ID(PID_CARD_MARKED), PropertyType::String, "empty",
     "`[suit,rank]` tokens separated by `;`, e.g. `[1,13];[0,14]`; empty tokens are skipped; "
     "each number is read as at most two characters after any blanks, and one that cannot be "
     "read is 0, so a token without `[` stands for the back; at most 1023 characters are read",
     "Replaces the marked cards, one set for the whole module that every card hand shows; an "
     "empty list unmarks all."},
    {ZELVO_PROPERTY_ID(PID_CARD_RAISE), PropertyType::UInt, "15", nullptr,
     "How far unselected cards sit below selected ones in a row, in pixels."},
    {ZELVO_PROPERTY_ID(PID_CARD_SPACING), PropertyType::UInt, "15", nullptr,
     "Distance from one card to the next in pixels, where `ICardHand::SetGap` sets none."},
    {ZELVO_PROPERTY_ID(PID_CARD_HORIZONTAL), PropertyType::Int, "1", nullptr,
     "Nonzero: the cards form a row; 0: a column."},
    {ZELVO_PROPERTY_ID(PID_CARD_FORWARD), PropertyType::Int, "1", nullptr,
     "Nonzero: each card covers the one before it, and a row picks cards by point and band; 0: "
     "the last card lies at the far edge under the others, and nothing is picked."},
};

}  // namespace

// Constant initialisation is enforced, so the table is ready before any dynamic initialiser runs,
// whatever the order of the translation units. The row count comes from the array, so a new row
// needs no edit here. The first offset is the view's minus that of ICardHand, hence negative if
// the view lies lower. The 86 x 111 in the text repeats the initial m_nWidth and m_nHeight and
// must follow them.
constinit const ComponentTable g_cardHandTable = {
    ID_CARD_HAND,
    "card hand",
    "zelvo/card_hand.h",
    "ICardHandView",
    "ICardHand",
    static_cast<int>(ComponentOffset<ICardHandView>() - ComponentOffset<ICardHand>()),
    static_cast<int>(ComponentOffset<ICardHandView>()),
    "ICardHandView::ApplyProperties",
    kRows,
    static_cast<int>(sizeof kRows / sizeof kRows[0]),
    nullptr,
    0,
    "Its faces image (`PID_CARD_IMAGE` or `ICardHand::SetImages`): the hand takes every card's "
    "size from one of its frames and draws the cards from it. A "
    "clip: `DrawClipped` with a null clip draws nothing and returns 0, and `Draw` paints only "
    "inside the rectangle given to `SetClipRect`, intersected with the hand's size. The hand "
    "sizes itself whenever its cards, images, spacing, raise, orientation or order change (new "
    "gaps wait for the next of these), and then recomputes what is visible, so the clip may "
    "come first; until the first such change it reports 86 x 111.",
};

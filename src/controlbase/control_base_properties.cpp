/*
 * Supplies the fixed table that documents the common control properties, one row for each, with
 * the property's ID, value type, default, accepted text format and meaning. The rows are constant
 * data private to this file, and the single accessor hands out a pointer to the first one together
 * with the row count. Nothing here reads or applies a property: that is the work of
 * `CControlBase::ApplyProperties`, so a change of behaviour there has to be carried over into the
 * wording here by hand.
 */
#include "controlbase/control_base_properties.h"

#include "zelvo/property_ids.h"

namespace {

// The row order follows the order in which `ApplyProperties` runs its groups, so a new property
// goes where its group reads it, not at the end. The fourth column is null where the value needs
// no format note; text properties use it for syntax and length limits. Those limits are one less
// than the size of the buffer the value is read into, because the last byte holds the terminator.
// The string slots share one row: 0x400000 to 0x400017 is 0x18, that is 24 IDs, so the 32 rows
// here stand for 55 property IDs.
const PropertyRow kRows[] = {
    {ZELVO_PROPERTY_ID(PID_ELEMENT_HOST), PropertyType::UInt, "0", nullptr,
     "The host's `IElementHost`, as a pointer value."},
    {ZELVO_PROPERTY_ID(PID_ELEMENT_TREE), PropertyType::UInt, "0", nullptr,
     "The host's `IElementTree`, as a pointer value."},
    {ZELVO_PROPERTY_ID(PID_HOST_WINDOW), PropertyType::UInt, "0", nullptr,
     "The host's `IHostWindow`, as a pointer value."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_MANAGER), PropertyType::UInt, "0", nullptr,
     "The host's `ILayoutManager`, as a pointer value; a control may have none."},
    {ZELVO_PROPERTY_ID(PID_HOST_VALUE), PropertyType::UInt, "0", nullptr,
     "Handed to the control's layer and every visual element it attaches."},
    {ZELVO_PROPERTY_ID(PID_HOST_FLAG), PropertyType::Int, "1", nullptr,
     "Forwarded to the element host for the element; kept until `Create`."},
    {ZELVO_PROPERTY_ID(PID_LEFT), PropertyType::Int, "0", nullptr,
     "Moves the rectangle so that its left edge lies here, width kept."},
    {ZELVO_PROPERTY_ID(PID_TOP), PropertyType::Int, "0", nullptr,
     "Moves the rectangle so that its top edge lies here, height kept."},
    {ZELVO_PROPERTY_ID(PID_WIDTH), PropertyType::Int, "0", nullptr,
     "The rectangle's width from its left edge."},
    {ZELVO_PROPERTY_ID(PID_HEIGHT), PropertyType::Int, "0", nullptr,
     "The rectangle's height from its top edge."},
    {ZELVO_PROPERTY_ID(PID_VISIBLE), PropertyType::Int, "1", nullptr,
     "Shows (nonzero) or hides the control; a control never given it is shown at `Create`."},
    {ZELVO_PROPERTY_ID(PID_DISABLED), PropertyType::Int, "1", nullptr,
     "Nonzero disables the control, 0 enables it; kept until `Create`."},
    {ZELVO_PROPERTY_ID(PID_TREE_FLAG_A), PropertyType::Int, "1", nullptr,
     "Forwarded to the element tree for the element; kept until `Create`."},
    {ZELVO_PROPERTY_ID(PID_TREE_FLAG_B), PropertyType::Int, "1", nullptr,
     "Forwarded to the element tree for the element; kept until `Create`."},
    {ZELVO_PROPERTY_ID(PID_TOOLTIP), PropertyType::String, "empty", "plain text",
     "The tooltip text, used unchanged; empty removes the tooltip."},
    {ZELVO_PROPERTY_ID(PID_TOOLTIP_MARKUP), PropertyType::String, "empty",
     "text shown literally: `<`, `>`, space and `=` become entities, line breaks and tabs are "
     "removed, `&` stays",
     "The tooltip text inside `<font>` tags; used only when `PID_TOOLTIP` gives no text."},
    {ZELVO_PROPERTY_ID(PID_TOOLTIP_STYLE), PropertyType::Int, "0", nullptr,
     "The style the tooltip text is registered with; registers the current text again."},
    {ZELVO_PROPERTY_ID(PID_TAG_VALUE), PropertyType::Int, "0", nullptr,
     "A value the host reads back from the control."},
    {ZELVO_PROPERTY_ID(PID_STRING_SLOT_0), PropertyType::String, "empty",
     "at most 63 characters are kept",
     "The first of 24 string slots, IDs 0x400000 to 0x400017, each read back by index."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_A), PropertyType::Int, "1", nullptr,
     "A layout value for the host's layout manager; kept while there is none."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_B), PropertyType::Int, "1", nullptr,
     "A layout value for the host's layout manager; kept while there is none."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_C), PropertyType::Int, "1", nullptr,
     "A layout value for the host's layout manager; kept while there is none."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_D), PropertyType::Int, "1", nullptr,
     "A layout value for the host's layout manager; kept while there is none."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_QUAD_B), PropertyType::String, "none",
     "`a,b,c,d`, missing numbers 0; at most 1023 characters are read",
     "Four layout values for the host's layout manager; kept while there is none."},
    {ZELVO_PROPERTY_ID(PID_LAYOUT_QUAD_A), PropertyType::String, "none",
     "`a,b,c,d`, missing numbers 0; at most 1023 characters are read",
     "Four layout values for the host's layout manager; kept while there is none."},
    {ZELVO_PROPERTY_ID(PID_SHOW_FADE_MS), PropertyType::Int, "0", nullptr,
     "Fade duration in milliseconds when the control is shown; 0 shows it at once."},
    {ZELVO_PROPERTY_ID(PID_HIDE_FADE_MS), PropertyType::Int, "0", nullptr,
     "Fade duration in milliseconds when the control is hidden; 0 hides it at once."},
    {ZELVO_PROPERTY_ID(PID_INHERITED), PropertyType::Int, "0", nullptr,
     "A value handed down to every control in the subtree."},
    {ZELVO_PROPERTY_ID(PID_AUX_VALUE), PropertyType::Int, "0", nullptr, "Stored only."},
    {ZELVO_PROPERTY_ID(PID_PROPERTY_FILE), PropertyType::String, "none",
     "a name the host's property loader (341) reads; at most 259 characters are read",
     "Properties loaded from the file are applied as if given here; a file that names "
     "another file has that name ignored."},
    {ZELVO_PROPERTY_ID(PID_PERCENT), PropertyType::Int, "-1", nullptr,
     "A percentage from 1 to 100; any other value reads back as -1."},
    {ZELVO_PROPERTY_ID(PID_FADE_MAX_ALPHA), PropertyType::Byte, "255", nullptr,
     "The alpha a fade-in ends at and a fade-out starts from."},
};

}  // namespace

// The returned array has static storage, so the pointer stays valid for the whole run and the
// caller must not free it. There is no end marker row; a caller that walks the table needs the
// count.
const PropertyRow* ControlBasePropertyRows(int* count) {
  // A null `count` is allowed and merely skips the store. The number comes from the array's size,
  // so adding or removing a row needs no change here. The division works only because `kRows` is
  // still an array at this point; on the returned pointer it would give a wrong number.
  if (count != nullptr) *count = static_cast<int>(sizeof kRows / sizeof kRows[0]);
  return kRows;
}

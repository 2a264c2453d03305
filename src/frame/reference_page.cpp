/*
 * Builds the component reference as one Markdown string. RenderReferencePage fetches the component
 * tables and passes a single CPage through the Render functions, which only append, so the order
 * of the calls is the order of the page. The frame numbers in the card and number-display sections
 * are obtained by running CardFrame and the number layout on sample values, so they follow those
 * functions when they change. Much of the prose is fixed text and has to be kept in step by hand.
 */
#include "frame/reference_page.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "elements/card_frames.h"
#include "elements/number_layout.h"
#include "frame/property_table.h"
#include "zelvo/cards.h"
#include "zelvo/component_ids.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace {

// The card table gives each suit's faces as one run of frames, which holds only
// while the frames follow the ranks.
constexpr bool FacesRunInRankOrder() {
  // Each rank is compared with the one after it, so the inner loop stops one short of
  // CARD_RANK_LAST. Suits are checked separately: a jump in frames between two suits is allowed.
  for (int suit = CARD_SUIT_FIRST; suit <= CARD_SUIT_LAST; ++suit)
    for (int rank = CARD_RANK_FIRST; rank < CARD_RANK_LAST; ++rank)
      if (CardFrame(MakeCard(suit, rank + 1)) != CardFrame(MakeCard(suit, rank)) + 1) return false;
  return true;
}
// CardRun prints only the two ends of a suit's frames. If a renumbering left a gap between them
// the page would still read well and be wrong, so the build stops here instead.
static_assert(FacesRunInRankOrder(), "the card numbering table shows each suit as one run");

// The format must consume exactly one int. The longest plain decimal, -2147483648, takes 11
// characters of the 32, and snprintf would cut a longer result rather than overrun.
std::string Format(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Decimal(int value) { return Format("%d", value); }
// Lowercase and unpadded: 26 gives 0x1a. Where a fixed width matters, as for a packed card, the
// caller uses Format with its own pattern.
std::string Hex(int value) { return Format("0x%x", value); }

// Table cells cannot hold the column separator.
std::string Cell(const char* text) {
  // Puts a backslash before each separator, so a|b becomes a\|b and stays in one column. The text
  // must not be null, since the loop reads it at once; RenderRows therefore tests the optional
  // format itself and never passes it here.
  std::string cell;
  for (const char* at = text; *at != '\0'; ++at) {
    if (*at == '|') cell += '\\';
    cell += *at;
  }
  return cell;
}

// Built in place: GCC 12 at -O3 takes the joined temporaries for overlapping copies.
std::string Code(const char* text) {
  // Starts as a single backtick. Nothing in the text is escaped, so it has to be a plain
  // identifier or path without backticks, and it must not be null.
  std::string code(1, '`');
  code += text;
  code += '`';
  return code;
}

// The separator goes before each number except the first, so 3, 0 and 5 give "3, 0, 5" and an
// empty vector gives an empty string.
std::string List(const std::vector<int>& numbers) {
  std::string list;
  for (size_t i = 0; i < numbers.size(); ++i) list += (i == 0 ? "" : ", ") + Decimal(numbers[i]);
  return list;
}

// "3 to 7" for a run of consecutive numbers, else the numbers one by one.
std::string Run(const std::vector<int>& numbers) {
  // A single number does not count as a run, so 7 prints as "7" and not "7 to 7". An empty vector
  // fails the same test and goes to List, which keeps front() and back() below from being called
  // on nothing. Only ascending steps of one qualify: 3, 2, 1 is listed in full.
  bool consecutive = numbers.size() > 1;
  for (size_t i = 1; i < numbers.size(); ++i)
    if (numbers[i] != numbers[i - 1] + 1) consecutive = false;
  if (!consecutive) return List(numbers);
  return Decimal(numbers.front()) + " to " + Decimal(numbers.back());
}

// "926 card hand", from the component's table.
std::string Named(int componentId) {
  // An ID without a table still prints, as the bare number.
  const ComponentTable* table = FindComponentTable(componentId);
  return Decimal(componentId) + (table != nullptr ? std::string(" ") + table->name : "");
}

std::string CardRun(int suit, int firstRank, int lastRank) {
  return Decimal(CardFrame(MakeCard(suit, firstRank))) + " to " +
         Decimal(CardFrame(MakeCard(suit, lastRank)));
}

// The number display's frames for a value, left to right as the reader sees them.
std::vector<int> NumberFramesShown(int mode, int value, int digits, int leadingZeros) {
  const CNumberFormat format = {mode, value, digits, 0, leadingZeros};
  // The offsets are used here only to put the frames in order, so no real image width is needed.
  const int frameWidth = 1;
  std::vector<CNumberFrame> drawn;
  VisitNumberFrames(format, NumberPositions(format), NumberWidth(format, frameWidth), frameWidth,
                    [&drawn](const CNumberFrame& frame) { drawn.push_back(frame); });
  // The order in which the layout visits frames is not relied upon. NumberStripOf depends on this
  // sort: it takes front() as the sign and back() as the last digit.
  std::sort(drawn.begin(), drawn.end(),
            [](const CNumberFrame& a, const CNumberFrame& b) { return a.nOffset < b.nOffset; });
  std::vector<int> frames;
  for (const CNumberFrame& frame : drawn) frames.push_back(frame.nFrame);
  return frames;
}

// What each frame of one of the number display's strips shows, as its layout
// picks them: the digits are the last digit of 10 + d (or of -(10 + d)), the
// signs lead the values 10 and -10.
struct NumberStrip {
  // Indexed by digit: element 7 is the frame that shows a 7. The negative list works the same way
  // and stays empty for a mode without signs.
  std::vector<int> digits;
  std::vector<int> negativeDigits;
  int sign = -1;
  int negativeSign = -1;
  // One past the highest frame met while probing, so a strip whose highest frame is 9 counts 10.
  int frameCount = 0;
};

// Learns a strip's order by laying out sample values and looking at the frames chosen. Two-digit
// samples are needed for the digit 0 of a negative value: minus zero is just zero, while -10 is
// negative and ends in 0.
NumberStrip NumberStripOf(int mode) {
  NumberStrip strip;
  // Receives the whole list for a sample, not just its last frame, so the sign frames count
  // towards frameCount as well.
  auto note = [&](const std::vector<int>& frames) {
    for (int frame : frames) strip.frameCount = std::max(strip.frameCount, frame + 1);
  };
  for (int d = 0; d <= 9; ++d) {
    std::vector<int> frames = NumberFramesShown(mode, 10 + d, NUMBER_DIGITS_AUTOMATIC, 0);
    // The rightmost frame is the units digit: for d = 7 the sample is 17 and its last frame shows
    // the 7. The layout must draw at least one frame for each sample, because back() on an empty
    // list is undefined.
    strip.digits.push_back(frames.back());
    note(frames);
  }
  // Any other mode leaves here with both signs at -1 and no negative digits; RenderImageStrips
  // reads those fields only from the signed strip.
  if (mode != NUMBER_MODE_SIGNED) return strip;
  for (int d = 0; d <= 9; ++d) {
    std::vector<int> frames = NumberFramesShown(mode, -(10 + d), NUMBER_DIGITS_AUTOMATIC, 0);
    strip.negativeDigits.push_back(frames.back());
    note(frames);
  }
  strip.sign = NumberFramesShown(mode, 10, NUMBER_DIGITS_AUTOMATIC, 0).front();
  strip.negativeSign = NumberFramesShown(mode, -10, NUMBER_DIGITS_AUTOMATIC, 0).front();
  return strip;
}

// Collects the page as it is written. Line without an argument leaves a blank line, which Markdown
// needs to separate a heading or table from the paragraph before it.
class CPage {
 public:
  void Line(const std::string& text = "") { m_text += text + "\n"; }
  // The reference lives only as long as the page, so RenderReferencePage returns the text by
  // value.
  const std::string& Text() const { return m_text; }

 private:
  std::string m_text;
};

// Writes the title, the index of components and the rules common to all property sets. Only the
// index rows, the type names and the event property's number come from code; figures inside the
// sentences, such as the counts of interface operations, are literals to update by hand.
void RenderIntroduction(CPage& page, const ComponentTable* const* tables, int count) {
  page.Line("# Element components");
  page.Line();
  // An HTML comment that spans this line and the next, so the notice stays in the source and does
  // not show on the rendered page.
  page.Line("<!-- Generated from the components' property tables by zelvo_reference_page;");
  page.Line("     regenerate with `./zelvo docs`. -->");
  page.Line();
  page.Line("The module's drawable elements and the controls that show them. A host creates one");
  page.Line("with the module's `CreateComponent` (component ID, creator ID) and receives its");
  page.Line("`IComponent`; `ComponentAs<Interface>` from `zelvo/component_cast.h` turns that into");
  page.Line("the component's main interface (null for another component), and `InterfaceCast`");
  page.Line("reaches the data interface of the same object. An element's main interface begins");
  page.Line("with the seventeen operations of `IVisualElement` (`zelvo/host/visual_element.h`); a");
  page.Line("control's begins with `IComponent` and the 35 operations of `IVisualControl`");
  page.Line("(`zelvo/visual_control.h`).");
  page.Line();
  page.Line("| ID | Component | Main interface | Header | Properties |");
  page.Line("|---|---|---|---|---|");
  for (int i = 0; i < count; ++i) {
    const ComponentTable& t = *tables[i];
    // The count covers the component's own rows only; a control's common rows are not included, so
    // a control can show "none" and still read those. The std::string around "none" gives both
    // arms of the conditional one type.
    page.Line("| " + Decimal(t.componentId) + " | " + t.name + " | " + Code(t.mainInterface) +
              " | " + Code(t.header) + " | " +
              (t.propertyCount == 0 ? std::string("none") : Decimal(t.propertyCount)) + " |");
  }
  page.Line();
  page.Line("## Properties and events");
  page.Line();
  page.Line("Properties arrive in a host property set (`IPropertySet`, host component 282) handed");
  page.Line("to the operation named under each component. A component reads a property only when");
  page.Line("the set holds it with the listed type, that is when the `Has` operation of that type");
  page.Line(
      "answers for it; a value set with another type is ignored. A property the set does not");
  page.Line("hold keeps its current value; the default is what holds until it is first set. The");
  page.Line(
      "properties are read in the order listed, so a later one sees the effect of an earlier");
  page.Line("one of the same set. Colours are 32-bit values handed to the host unchanged; the");
  page.Line("reference host reads them as `0x00BBGGRR`, red in the low byte. The `PID_` constants");
  page.Line("are declared in `zelvo/property_ids.h`.");
  page.Line();
  page.Line("| Type | Set with | Read with |");
  page.Line("|---|---|---|");
  // Type names come from PropertyTypeName, so they match the Type column that RenderRows prints.
  // The std::string is needed because two character pointers cannot be added. A new PropertyType
  // needs its own row added here.
  page.Line("| " + std::string(PropertyTypeName(PropertyType::Int)) +
            " | `SetInt` | `HasInt`, `GetInt` |");
  page.Line("| " + std::string(PropertyTypeName(PropertyType::UInt)) +
            " | `SetUInt` | `HasUInt`, `GetUInt` |");
  page.Line("| " + std::string(PropertyTypeName(PropertyType::Byte)) +
            " | `SetByte` | `HasByte`, `GetByte` |");
  page.Line("| " + std::string(PropertyTypeName(PropertyType::Float)) +
            " | `SetFloat` | `HasFloat`, `GetFloat` |");
  page.Line("| " + std::string(PropertyTypeName(PropertyType::String)) +
            " | `SetString` | `HasString`, `GetString` |");
  page.Line();
  page.Line("An event is a fresh property set whose property " + Decimal(PID_EVENT_ID) +
            " (`PID_EVENT_ID`) holds its code.");
  page.Line("The elements send none: they tell the `IElementOwner` given to `SetOwner` when their");
  page.Line("visibility or their visible rectangle changes. A control sends its events to the");
  page.Line("host's element host for its element.");
}

// The rows every control reads, listed once; null when no table has them.
const ComponentTable* FirstControl(const ComponentTable* const* tables, int count) {
  // Having common rows is what marks a table as a control's. Only their presence matters here, so
  // no count is requested.
  for (int i = 0; i < count; ++i)
    if (CommonPropertyRows(*tables[i], nullptr) != nullptr) return tables[i];
  return nullptr;
}

// Serves both the common control rows and a component's own. Name, default and meaning must be
// non-null, while format may be null.
void RenderRows(CPage& page, const PropertyRow* rows, int count) {
  page.Line("| ID | Name | Type | Default | Meaning |");
  page.Line("|---|---|---|---|---|");
  for (int i = 0; i < count; ++i) {
    const PropertyRow& row = rows[i];
    page.Line("| " + Hex(row.id) + " | " + Code(row.name) + " | " + PropertyTypeName(row.type) +
              " | " + Cell(row.defaultValue) + " | " + Cell(row.meaning) + " |");
  }
  // A first pass over the rows, so that the "String formats" heading appears only when at least
  // one row will be listed under it.
  bool anyFormat = false;
  for (int i = 0; i < count; ++i) anyFormat = anyFormat || rows[i].format;
  if (!anyFormat) return;
  page.Line();
  page.Line("String formats:");
  page.Line();
  for (int i = 0; i < count; ++i) {
    const PropertyRow& row = rows[i];
    if (row.format != nullptr) page.Line("- " + Code(row.name) + ": " + row.format + ".");
  }
}

void RenderControlProperties(CPage& page, const ComponentTable& control) {
  // One control's common rows stand for those of every control, so this relies on all controls
  // sharing the same ones. The caller passes a table for which FirstControl found such rows.
  int count = 0;
  const PropertyRow* rows = CommonPropertyRows(control, &count);
  page.Line();
  page.Line("## Control properties");
  page.Line();
  page.Line("Every control reads these through its control base, in this order and before its");
  page.Line("own, from each set handed to its `ApplyProperties`. Properties that need the element");
  page.Line("or the layout manager wait until they exist (`Create`, a later set).");
  page.Line();
  RenderRows(page, rows, count);
}

void RenderLayout(CPage& page, const ComponentTable& t) {
  page.Line("### Layout");
  page.Line();
  page.Line("Byte offsets from the object's start, one pointer per interface.");
  page.Line();
  page.Line("| Offset | Interface |");
  page.Line("|---|---|");
  // With IComponent at offset 0 the main interface and the component share a pointer, so they
  // share one row. Otherwise IComponent has a pointer of its own and gets a separate row at the
  // end.
  if (t.componentOffset == 0) {
    page.Line("| 0 | " + Code(t.mainInterface) +
              ", the main interface, which begins with `IComponent`: what `CreateComponent` "
              "returns |");
    if (t.dataInterface != nullptr)
      page.Line("| " + Decimal(t.dataInterfaceOffset) + " | " + Code(t.dataInterface) +
                ", the data interface |");
    // Offset 0 belongs to the main interface, which is why 0 can stand for "no separate event
    // source" here.
    if (t.eventSourceOffset != 0)
      page.Line("| " + Decimal(t.eventSourceOffset) +
                " | `IEventSource`, listener registration |");
    return;
  }
  page.Line("| 0 | " + Code(t.mainInterface) + ", the main interface |");
  if (t.dataInterface != nullptr)
    page.Line("| " + Decimal(t.dataInterfaceOffset) + " | " + Code(t.dataInterface) +
              ", the data interface |");
  page.Line("| " + Decimal(t.componentOffset) +
            " | `IComponent`, what `CreateComponent` returns |");
}

void RenderProperties(CPage& page, const ComponentTable& t) {
  page.Line("### Properties");
  page.Line();
  // Either condition ends the section. Past this point applyOperation is known to be non-null,
  // which Code requires.
  if (t.applyOperation == nullptr || t.propertyCount == 0) {
    page.Line(std::string("None: the holder sets everything through ") + Code(t.mainInterface) +
              "'s operations.");
    return;
  }
  // A control refers back to the shared section instead of repeating its rows, and the wording
  // keeps the reading order: common properties first, then its own.
  if (CommonPropertyRows(t, nullptr) != nullptr)
    page.Line("Read by " + Code(t.applyOperation) +
              ": the control properties (see Control properties), then these.");
  else
    page.Line("Read by " + Code(t.applyOperation) + ".");
  page.Line();
  RenderRows(page, t.properties, t.propertyCount);
  if (t.handsSetTo == 0) return;
  page.Line();
  page.Line("The whole set goes on to the control's " + Named(t.handsSetTo) +
            ", which reads its own properties from it (see there).");
}

void RenderEvents(CPage& page, const ComponentTable& t) {
  page.Line("### Events");
  page.Line();
  // Returns before the header so that no table without rows is written.
  if (t.eventCount == 0) {
    page.Line("None.");
    return;
  }
  page.Line("| Code | Name | Meaning |");
  page.Line("|---|---|---|");
  for (int i = 0; i < t.eventCount; ++i) {
    const EventRow& row = t.events[i];
    page.Line("| " + Hex(row.code) + " | " + Code(row.name) + " | " + Cell(row.meaning) + " |");
  }
}

// The sections after the introduction each open with a blank line and none ends with one, which
// leaves exactly one between neighbours. The three helpers called here start directly with their
// heading, so this function writes the blank lines between them.
void RenderComponent(CPage& page, const ComponentTable& t) {
  page.Line();
  page.Line("## " + Decimal(t.componentId) + " " + t.name);
  page.Line();
  page.Line("Declared in " + Code(t.header) + ".");
  page.Line();
  RenderLayout(page, t);
  page.Line();
  RenderProperties(page, t);
  page.Line();
  RenderEvents(page, t);
  page.Line();
  page.Line("### Before drawing");
  page.Line();
  page.Line(t.beforeDrawing);
}

void RenderCardNumbering(CPage& page) {
  // The sample sentence below is computed from the last suit and rank. Its pattern pads to four
  // hex digits so that both bytes can be read: suit 3 with rank 13 would appear as 0x0d03, rank
  // first because the suit is in the low byte.
  const Card example = MakeCard(CARD_SUIT_LAST, CARD_RANK_LAST);
  page.Line();
  page.Line("## Card numbering");
  page.Line();
  page.Line("A card is two signed bytes, suit then rank (`Card` in `zelvo/cards.h`). Arrays hold");
  page.Line("them packed, two bytes per card; a single card travels in the low 16 bits of an");
  page.Line("`int`, suit in the low byte and rank in the next (`PackCard`, `UnpackCard`): suit " +
            Decimal(example.suit) + ", rank " + Decimal(example.rank) + " is " +
            Format("0x%04x", PackCard(example)) + ".");
  page.Line();
  page.Line("| Suit | Rank | Card | Faces frame | Extra image frame |");
  page.Line("|---|---|---|---|---|");
  // One row per suit, its frames given as a run. The last column stays empty because only the
  // jokers and the back have a frame in the extra image.
  for (int suit = CARD_SUIT_FIRST; suit <= CARD_SUIT_LAST; ++suit)
    page.Line("| " + Decimal(suit) + " | " + Decimal(CARD_RANK_FIRST) + " to " +
              Decimal(CARD_RANK_LAST) + " | a face card | " +
              CardRun(suit, CARD_RANK_FIRST, CARD_RANK_LAST) + ", in rank order | |");
  struct Special {
    int rank;
    const char* what;
  };
  const Special specials[] = {{CARD_RANK_FIRST_JOKER, "first joker"},
                              {CARD_RANK_SECOND_JOKER, "second joker"},
                              {CARD_RANK_BACK, "card back"}};
  for (const Special& s : specials) {
    // The jokers and the back are looked up with suit 0, the same 0 that is written literally in
    // the row. SpecialImageFrame then turns the faces frame into the matching frame of the extra
    // image.
    int frame = CardFrame(MakeCard(0, s.rank));
    page.Line("| 0 | " + Decimal(s.rank) + " | " + s.what + " | " + Decimal(frame) + " | " +
              Decimal(SpecialImageFrame(frame)) + " |");
  }
  // A suit one past the last serves as the sample of an invalid card, so the row shows whatever
  // frame CardFrame gives for one.
  page.Line("| any other | | not a card | " + Decimal(CardFrame(MakeCard(CARD_SUIT_LAST + 1, 1))) +
            " | |");
  page.Line();
  page.Line("The constants are `CARD_SUIT_FIRST` and `CARD_SUIT_LAST`, `CARD_RANK_FIRST` and");
  page.Line("`CARD_RANK_LAST`, `CARD_RANK_FIRST_JOKER`, `CARD_RANK_SECOND_JOKER` and");
  page.Line(
      "`CARD_RANK_BACK`; `CardFrame` gives a card's faces frame. While the card hand's extra");
  page.Line(
      "image has frames, the jokers and the back are drawn from it and the faces image needs");
  // The last face is the frame just before the first joker: a first joker at 52 would give "0 to
  // 51".
  page.Line("only frames 0 to " + Decimal(kFirstJokerFrame - 1) + ".");
}

void RenderImageStrips(CPage& page) {
  // Both strips are probed up front because the text compares their frame counts before describing
  // the signed one.
  const NumberStrip digits = NumberStripOf(NUMBER_MODE_DIGITS);
  const NumberStrip signs = NumberStripOf(NUMBER_MODE_SIGNED);
  page.Line();
  page.Line("## Image strips");
  page.Line();
  page.Line("Every picture an element draws comes from a host image (component 214) that holds");
  page.Line("frames of equal size side by side, left to right. The element selects a frame by its");
  page.Line(
      "index (`IImage::SelectFrame`, 0 for the leftmost) and takes its sizes from one frame.");
  page.Line("The reference host reads the frame count from the file name: `name@N.png` holds N");
  page.Line("frames, any other name one.");
  page.Line();
  page.Line("| Component | Image | Frames | Order |");
  page.Line("|---|---|---|---|");
  page.Line("| " + Named(ID_CARD_HAND) + " | faces, `PID_CARD_IMAGE` | " +
            Decimal(CARD_FRAME_COUNT) + " | see Card numbering |");
  page.Line("| " + Named(ID_CARD_HAND) + " | extra, `PID_CARD_EXTRA_IMAGE`, optional | " +
            Decimal(CARD_EXTRA_FRAME_COUNT) + " | first joker, second joker, back |");
  // The digit counter's 10 frames and their order are literal text, unlike the number display's
  // rows below, which use the probed counts.
  page.Line("| " + Named(ID_DIGIT_COUNTER) +
            " | digits, `IDigitCounter::SetImage` | 10 | frame d shows digit d |");
  page.Line("| " + Named(ID_NUMBER_DISPLAY) + " | digits, `PID_NUMBER_IMAGE` | " +
            Decimal(digits.frameCount) +
            " | frame d shows digit d; negative values are shown only with " +
            Decimal(signs.frameCount) + " frames |");
  page.Line("| " + Named(ID_NUMBER_DISPLAY) + " | signed digits, `PID_NUMBER_IMAGE` | " +
            Decimal(signs.frameCount) + " | below |");
  page.Line();
  page.Line("The number display's " + Decimal(signs.frameCount) + "-frame strip:");
  page.Line();
  page.Line("| Frame | Shows |");
  page.Line("|---|---|");
  // The rows follow meaning, not frame number. Run shortens the digits to "first to last" only if
  // their frames ascend one by one; any other arrangement is listed frame by frame, from digit 0
  // to digit 9.
  page.Line("| " + Decimal(signs.sign) + " | the sign of a value above zero |");
  page.Line("| " + Run(signs.digits) + " | digits 0 to 9 of a value of zero or above |");
  page.Line("| " + Decimal(signs.negativeSign) + " | the sign of a negative value |");
  page.Line("| " + Run(signs.negativeDigits) + " | digits 0 to 9 of a negative value |");
  page.Line();
  page.Line("The sign stands just before the most significant digit, or in the leftmost position");
  page.Line("when leading zeros are drawn; zero has no sign. With any frame count but " +
            Decimal(digits.frameCount) + " or " + Decimal(signs.frameCount) +
            " the display draws nothing");
  page.Line("but still takes its size from the image. Frames drawn, from left to right:");
  page.Line();
  struct Example {
    int mode;
    int value;
    int digits;
    int leadingZeros;
    const char* what;
  };
  // The description is written by hand and must agree with the four numbers before it, since
  // nothing compares them. The frames printed after it come from the layout.
  const Example examples[] = {
      {NUMBER_MODE_DIGITS, 305, NUMBER_DIGITS_AUTOMATIC, 0, "305, automatic positions"},
      {NUMBER_MODE_DIGITS, 0, 3, 1, "0 in 3 positions with leading zeros"},
      {NUMBER_MODE_SIGNED, -42, NUMBER_DIGITS_AUTOMATIC, 0, "-42, automatic positions"},
      {NUMBER_MODE_SIGNED, 42, 4, 1, "42 in 4 positions with leading zeros"},
  };
  for (const Example& e : examples) {
    // The strip size follows the example's mode. The first example prints 3, 0, 5 for 305, as
    // frame d shows digit d in the plain strip.
    const int frames = e.mode == NUMBER_MODE_SIGNED ? signs.frameCount : digits.frameCount;
    page.Line("- " + Decimal(frames) + " frames, " + e.what + ": " +
              List(NumberFramesShown(e.mode, e.value, e.digits, e.leadingZeros)) + ".");
  }
}

}  // namespace

std::string RenderReferencePage() {
  int count = 0;
  const ComponentTable* const* tables = AllComponentTables(&count);
  CPage page;
  RenderIntroduction(page, tables, count);
  // Null when no component is a control. No entry of the table list equals it then, so the shared
  // section is left out.
  const ComponentTable* firstControl = FirstControl(tables, count);
  for (int i = 0; i < count; ++i) {
    // The shared section comes just before the first control, ahead of the components whose text
    // refers to it.
    if (tables[i] == firstControl) RenderControlProperties(page, *firstControl);
    RenderComponent(page, *tables[i]);
  }
  RenderCardNumbering(page);
  RenderImageStrips(page);
  return page.Text();
}

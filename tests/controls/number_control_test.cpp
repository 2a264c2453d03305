// Component 1119 as a host drives it: what its companion is told and when, where
// the number display sits, what it paints, and what it gives back.
#include <algorithm>
#include <string>
#include <vector>

#include "number_control_fixture.h"
#include "refhost/host_properties.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// Drives number controls the way a host does and compares what reaches the companion, the
// container, the tree and the drawing surface. The usual path is PlacedControl to make and create
// a control, Show to attach it to the world, then a call whose effect is read back. Rectangles,
// digit widths and alignments are chosen so that a display's place can be worked out by hand: the
// container x is the control's left plus the display's offset. Bounds joins the rectangles of a
// flush into one, so the tests need not know how a repaint was split up.
RECT Bounds(const std::vector<RECT>& rects) {
  // UnionRect ignores an empty rectangle, so this start value does not stretch the result to the
  // origin. With no rectangles at all the result stays empty.
  RECT bounds{0, 0, 0, 0};
  for (const RECT& r : rects) UnionRect(&bounds, &bounds, &r);
  return bounds;
}

class NumberControlCompanionTest : public NumberControlTest {};

TEST_F(NumberControlCompanionTest, CreateTellsTheHandleThenTheParentAndAnswersTheParentsAnswer) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  // Fetched right after NewControl, while the newest companion is still the one this control
  // obtained.
  IRefHostCompanion* companion = NewestCompanion();
  ASSERT_NE(companion, nullptr);
  IPropertySet* set = PlacedSet(10, 5, 100, 20);
  control->ApplyProperties(set);
  // 7 differs from the 1 that Create answers elsewhere in these tests, so the result can be
  // recognised as the companion's.
  companion->SetAnswer(REFHOST_COMPANION_SET_PARENT, 7);

  EXPECT_EQ(control->Create(0, nullptr), 7);
  const std::vector<RefHostCompanionRecord> records = CompanionRecords(companion);
  // The set, then the properties the control kept until its element existed.
  EXPECT_EQ(
      CompanionKinds(companion),
      (std::vector<int>{REFHOST_COMPANION_APPLY_PROPERTIES, REFHOST_COMPANION_APPLY_PROPERTIES,
                        REFHOST_COMPANION_SET_HANDLE, REFHOST_COMPANION_SET_PARENT}));
  // The records are indexed from here on, so a wrong count must end the test first.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].properties, set);
  // The second record carries a set of the control's own, not the host's pointer a second time.
  EXPECT_NE(records[1].properties, set);
  EXPECT_NE(control->GetHandle(), 0);
  // The companion is given the same handle that the control reports, and gets it before it hears
  // of the parent.
  EXPECT_EQ(records[2].h, control->GetHandle());
  EXPECT_EQ(records[3].parent, nullptr);
  EXPECT_EQ(RectOf(control->GetHandle()), (RECT{10, 5, 110, 25}));
}

TEST_F(NumberControlCompanionTest, AChildTellsItsParentControl) {
  INumberControl* parent = PlacedControl(0, 0, 150, 40, 1, 10, 20, -1);
  INumberControl* child = NewControl();
  ASSERT_TRUE(parent && child);
  // Must come after the child is made; before that the newest companion would be the parent's.
  IRefHostCompanion* companion = NewestCompanion();
  child->ApplyProperties(PlacedSet(5, 5, 50, 20));
  companion->ClearRecords();
  ASSERT_EQ(child->Create(0, parent), 1);
  const std::vector<RefHostCompanionRecord> records = CompanionRecords(companion);
  // Create records other calls ahead of this one, so the test looks at the last record instead of
  // a fixed index.
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().kind, REFHOST_COMPANION_SET_PARENT);
  EXPECT_EQ(records.back().parent, parent);
  EXPECT_EQ(tree->GetParentHandle(child->GetHandle()), parent->GetHandle());
}

// A property file is applied through the control itself, so the companion's
// second record shows whether it heard of the outer set before the control
// began applying it.
TEST_F(NumberControlCompanionTest, TheCompanionHearsOfASetBeforeTheControlAppliesAnyOfIt) {
  INumberControl* control = NewControl();
  IRefHostCompanion* companion = NewestCompanion();
  ASSERT_TRUE(control && companion);
  // The line gives an id, a type and a value. The tag value of 3 checked at the end can come from
  // this file alone, since the outer set holds just the file's path.
  m_folder.WriteFile("tag.props", "0x10000a int 3\n");
  IPropertySet* set = NewSet();
  set->SetString(PID_PROPERTY_FILE, m_folder.PathOf("tag.props").c_str());

  EXPECT_EQ(control->ApplyProperties(set), 1);
  const std::vector<RefHostCompanionRecord> records = CompanionRecords(companion);
  // Two records mean that the file's set went through the control's ApplyProperties once, as a
  // nested call inside the outer one.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].properties, set) << "the outer set first";
  EXPECT_NE(records[1].properties, set) << "then the file's";
  EXPECT_EQ(Object(control).Control().GetTagValue(), 3);
}

TEST_F(NumberControlCompanionTest, SetRectWithTheCurrentRectangleDoesNothing) {
  INumberControl* control = PlacedControl(10, 5, 100, 20, 7, 10, 20, 0);
  IRefHostCompanion* companion = NewestCompanion();
  ASSERT_TRUE(control && companion);
  // Moved aside, the display shows whether a layout ran.
  Object(control).Control().SetElementOffset(Object(control).GetNumberDisplay(), 3, 0, 0, 0);
  Show(control);
  companion->ClearRecords();
  world->ClearRecords();
  RefHostContainerEntry before{};
  // Entry 0 is the control's layer and entry 1 its number display, the order in which they are
  // attached.
  ASSERT_EQ(world->GetContainerEntry(1, &before), 1);

  const RECT same{10, 5, 110, 25};
  // A nonzero answer marks the unchanged rectangle; a real change answers 0, as the next test
  // shows.
  EXPECT_NE(control->SetRect(&same), 0);
  EXPECT_TRUE(CompanionRecords(companion).empty());
  EXPECT_TRUE(Records().empty()) << "no rectangle event";
  RefHostContainerEntry after{};
  ASSERT_EQ(world->GetContainerEntry(1, &after), 1);
  // The display is left-aligned, so a layout would have put its offset back to 0 and changed x.
  EXPECT_EQ(after.x, before.x) << "no layout";
}

TEST_F(NumberControlCompanionTest, SetRectTellsTheCompanionTheNewRectangleAndLaysOut) {
  INumberControl* control = PlacedControl(10, 5, 100, 20, 7, 10, 20, -1);
  IRefHostCompanion* companion = NewestCompanion();
  ASSERT_TRUE(control && companion);
  companion->ClearRecords();
  const RECT wider{10, 5, 160, 25};
  // The control grows from 100 to 150 wide while its top-left corner stays, so any change in the
  // offset comes from the width.
  EXPECT_EQ(control->SetRect(&wider), 0) << "the size hook's answer";
  const std::vector<RefHostCompanionRecord> records = CompanionRecords(companion);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, REFHOST_COMPANION_SET_RECT);
  EXPECT_EQ(records[0].rect, wider);
  EXPECT_EQ(RectOf(control->GetHandle()), wider);
  // One digit is 10 wide, so the offset is 150 - 10 = 140; it was 100 - 10 = 90 before.
  EXPECT_EQ(Object(control).GetOffsetX(), 140) << "right-aligned in the new width";
}

TEST_F(NumberControlCompanionTest, FocusAndCaptureReachTheCompanionAndTheElementHost) {
  INumberControl* control = PlacedControl(0, 0, 50, 20, 1, 10, 20, -1);
  IRefHostCompanion* companion = NewestCompanion();
  ASSERT_TRUE(control && companion);
  companion->ClearRecords();
  // An answer of 5 shows that SetFocus returns the companion's value, while the check on the host
  // shows that the focus was moved as well.
  companion->SetAnswer(REFHOST_COMPANION_FOCUS, 5);
  EXPECT_EQ(control->SetFocus(), 5) << "the companion's answer";
  EXPECT_EQ(host->GetFocus(), control->GetHandle());
  control->SetCapture();
  EXPECT_EQ(host->GetCapture(), control->GetHandle());
  control->ReleaseCapture();
  EXPECT_EQ(host->GetCapture(), 0);
  // The exact list also proves that none of the three calls reaches the companion twice.
  EXPECT_EQ(CompanionKinds(companion),
            (std::vector<int>{REFHOST_COMPANION_FOCUS, REFHOST_COMPANION_CAPTURE,
                              REFHOST_COMPANION_RELEASE_CAPTURE}));
}

TEST_F(NumberControlCompanionTest, GetPropertiesBeforeCreateAnswers0AndLeavesTheSetAlone) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  IPropertySet* set = NewSet();
  // Three outcomes can be told apart later: 5 is untouched, -1 would be a missing property, and 0
  // is what the control writes once it is created.
  set->SetInt(PID_INHERITED, 5);
  EXPECT_EQ(control->GetProperties(set), 0);
  EXPECT_EQ(set->GetInt(PID_INHERITED, -1), 5);
  EXPECT_EQ(set->HasUInt(PID_REPORTED_HOST_WINDOW), 0);

  control->ApplyProperties(PlacedSet(0, 0, 10, 10));
  ASSERT_EQ(control->Create(0, nullptr), 1);
  EXPECT_EQ(control->GetProperties(set), 1);
  EXPECT_EQ(set->GetInt(PID_INHERITED, -1), 0);
  // The property is read as an unsigned int, so the window pointer is converted to that width
  // before the comparison.
  EXPECT_EQ(set->GetUInt(PID_REPORTED_HOST_WINDOW, 0),
            static_cast<unsigned>(reinterpret_cast<uintptr_t>(world->GetHostWindow())));
}

// Without a companion the control still works and answers for itself.
TEST_F(NumberControlCompanionTest, WithoutACompanionCreateAndSetParentAnswerTheControlsResult) {
  const int companions = m_client->CompanionCount();
  // The failure covers just the two NewControl calls. It is switched off again at once so that
  // later requests for a companion are not affected.
  m_client->FailComponent(ID_CONTROL_COMPANION, 1);
  INumberControl* parent = NewControl();
  INumberControl* control = NewControl();
  m_client->FailComponent(ID_CONTROL_COMPANION, 0);
  ASSERT_TRUE(parent && control);
  // An unchanged count proves that the controls really have no companion, without which the rest
  // would test the ordinary path.
  EXPECT_EQ(m_client->CompanionCount(), companions);
  // This failed Create does no lasting harm: the same control is created successfully below, once
  // it has been given its properties.
  EXPECT_EQ(control->Create(0, nullptr), 0) << "no element host yet";
  parent->ApplyProperties(PlacedSet(0, 0, 100, 50));
  ASSERT_EQ(parent->Create(0, nullptr), 1);
  control->ApplyProperties(PlacedSet(0, 0, 40, 20));
  EXPECT_EQ(control->Create(0, nullptr), 1);
  // The control already has an element here, so SetParent moves that element under the parent's in
  // the tree.
  EXPECT_EQ(control->SetParent(parent), 1);
  EXPECT_EQ(tree->GetParentHandle(control->GetHandle()), parent->GetHandle());
  const RECT moved{1, 2, 41, 22};
  EXPECT_EQ(control->SetRect(&moved), 0);
  EXPECT_EQ(RectOf(control->GetHandle()), moved);
}

// The expected x is the display's offset inside the control, not its place in the window. Right is
// width - 41, so 100 gives 59 and 30 gives -11. Centre is half of that in integer division: 59 / 2
// = 29, and -11 / 2 = -5, since C++ rounds toward zero. A display wider than its control therefore
// gets a negative offset and is not clamped to 0.
struct AlignCase {
  const char* name;
  int align;  // -1: never given
  int controlWidth;
  int expectedX;
};

// The display is 41 wide: one digit of a 41-pixel strip.
const AlignCase kAlignCases[] = {
    {"Left", 0, 100, 0},
    {"Centre", 1, 100, 29},
    {"Right", 2, 100, 59},
    {"SevenIsRight", 7, 100, 59},
    {"RightUnlessGiven", -1, 100, 59},
    {"WiderLeft", 0, 30, 0},
    {"WiderCentre", 1, 30, -5},
    {"WiderRight", 2, 30, -11},
};

// gtest finds this overload by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class NumberControlAlignTest : public NumberControlTest,
                               public ::testing::WithParamInterface<AlignCase> {};

TEST_P(NumberControlAlignTest, TheDisplaySitsWhereTheAlignmentSays) {
  const AlignCase& c = GetParam();
  INumberControl* control = PlacedControl(20, 10, c.controlWidth, 20, 7, 41, 20, c.align);
  ASSERT_NE(control, nullptr);
  // The expected offsets rest on this width, so a strip that was not loaded stops the test here
  // and not with a puzzling offset.
  ASSERT_EQ(Object(control).GetNumberDisplay()->GetWidth(), 41);
  EXPECT_EQ(Object(control).GetOffsetX(), c.expectedX);
  EXPECT_EQ(Object(control).GetOffsetY(), 0);

  Show(control);
  // The display is looked up by its pointer, so the check does not depend on its index in the
  // container.
  const int index = world->GetContainerIndex(Object(control).GetNumberDisplay());
  RefHostContainerEntry entry{};
  ASSERT_EQ(world->GetContainerEntry(index, &entry), 1);
  // For WiderRight this is 20 - 11 = 9, so the display starts to the left of its control.
  EXPECT_EQ(entry.x, 20 + c.expectedX) << "its place in the container";
  EXPECT_EQ(entry.y, 10);
}

// gtest builds the test names from this function; the names must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Alignments, NumberControlAlignTest, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

class NumberControlLayoutTest : public NumberControlTest {};

TEST_F(NumberControlLayoutTest, Message1LaysOutEvenBeforeAnyProperty) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  // The display learns its size behind the control's back: no layout yet.
  IPropertySet* digits = NewSet();
  digits->SetString(PID_NUMBER_IMAGE, Digits(41, 20).c_str());
  // Goes straight to the display, so the control is not told and keeps its old offset of 0 until a
  // message makes it lay out.
  Object(control).GetNumberDisplay()->ApplyProperties(digits);
  EXPECT_EQ(Object(control).GetOffsetX(), 0);

  IPropertySet* message = NewSet();
  message->SetInt(PID_MESSAGE_CODE, 2);
  // The answer is 1 for message 2, for message 1 and for a null set, so it does not tell whether a
  // layout ran; the offset does.
  EXPECT_EQ(Object(control).Control().HandleMessage(message), 1);
  EXPECT_EQ(Object(control).GetOffsetX(), 0) << "only message 1 lays out";
  message->SetInt(PID_MESSAGE_CODE, 1);
  EXPECT_EQ(Object(control).Control().HandleMessage(message), 1);
  // Right alignment gives 0 - 41 = -41, because the control has not been given a width.
  EXPECT_EQ(Object(control).GetOffsetX(), -41) << "right-aligned in a control 0 wide";
  EXPECT_EQ(Object(control).Control().HandleMessage(nullptr), 1);
}

TEST_F(NumberControlLayoutTest, Message1SetsTheElementsTreeFlagA) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  IPropertySet* set = PlacedSet(0, 0, 50, 20);
  // Starts the flag at 0, so that the 1 read at the end must come from the message.
  set->SetInt(PID_TREE_FLAG_A, 0);
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  // -1 is neither of the two flag values expected below, so a read that stored nothing would be
  // noticed.
  int flag = -1;
  ASSERT_EQ(world->GetElementValue(h, 2, &flag), 1);
  EXPECT_EQ(flag, 0);
  IPropertySet* message = NewSet();
  message->SetInt(PID_MESSAGE_CODE, 1);
  // Reaches the control through the host's lookup by handle, which works because the control has
  // been created.
  EXPECT_EQ(host->GetControlBase(h)->HandleMessage(message), 1);
  ASSERT_EQ(world->GetElementValue(h, 2, &flag), 1);
  EXPECT_EQ(flag, 1);
}

TEST_F(NumberControlLayoutTest, SetValueRepaintsTheDisplayInOneBatchLaidOutAnew) {
  INumberControl* control = PlacedControl(10, 5, 100, 20, 7, 10, 20, -1);
  ASSERT_NE(control, nullptr);
  Show(control);
  EXPECT_EQ(Object(control).GetOffsetX(), 90);
  const int flushes = world->GetFlushCount();

  control->SetValue(123);
  // Three digits are 30 wide, so the offset moves from 100 - 10 = 90 to 100 - 30 = 70.
  EXPECT_EQ(Object(control).GetOffsetX(), 70);
  EXPECT_EQ(world->GetFlushCount(), flushes + 1) << "one batch";
  std::vector<RECT> rects(64);
  // The call needs the full 64 entries to write into, and the resize then cuts the vector to the
  // number reported. The min keeps that from growing past the entries that were provided.
  rects.resize(static_cast<size_t>(std::min(64, world->GetLastFlushRects(rects.data(), 64))));
  // The old digit covered x 100 to 110 and the new ones cover 80 to 110, so both fit in 80 to 110
  // over the control's height.
  EXPECT_EQ(Bounds(rects), (RECT{80, 5, 110, 25})) << "the old digit's place and the new digits'";
  RefHostContainerEntry entry{};
  ASSERT_EQ(world->GetContainerEntry(world->GetContainerIndex(Object(control).GetNumberDisplay()),
                                     &entry),
            1);
  EXPECT_EQ(entry.x, 80);
}

TEST_F(NumberControlLayoutTest, AttachingPlacesTheControlsLayerThenItsDisplay) {
  INumberControl* control = PlacedControl(10, 5, 100, 20, 7, 10, 20, -1);
  ASSERT_NE(control, nullptr);
  Show(control);
  // The two entries are read by index below, so the count is checked first. The layer has to come
  // before the display for the digits to be painted over its fill.
  ASSERT_EQ(world->GetContainerCount(), 2);
  RefHostContainerEntry layer{}, number{};
  world->GetContainerEntry(0, &layer);
  world->GetContainerEntry(1, &number);
  EXPECT_EQ(layer.element, Object(control).Control().GetLayer());
  EXPECT_EQ(number.element, Object(control).GetNumberDisplay());
  EXPECT_EQ(layer.x, 10);
  // The control's left of 10 plus the offset of 90.
  EXPECT_EQ(number.x, 100) << "right-aligned once attached";
}

class NumberControlPaintTest : public NumberControlTest {
 protected:
  static constexpr unsigned kLayerColour = RefHostColour(0, 0, 200);
  // A control whose layer fills it with kLayerColour.
  INumberControl* FilledControl(int left, int top, int value, int align) {
    // The layer's colour goes in as a second set after the control is created, so these tests also
    // cover a layer property that arrives late.
    INumberControl* control = PlacedControl(left, top, 100, 20, value, 10, 20, align);
    if (control == nullptr) return nullptr;
    IPropertySet* fill = NewSet();
    fill->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
    fill->SetUInt(REFHOST_PID_LAYER_COLOR, kLayerColour);
    control->ApplyProperties(fill);
    return control;
  }
  // Surface pixels are compared with their alpha byte, so the fill colour needs its top byte set
  // before it can match.
  static unsigned Opaque(unsigned colour) { return colour | 0xff000000u; }
};

// The layer takes the control's properties; when they change what it shows, it
// is sized to the control and repainted.
TEST_F(NumberControlPaintTest, ALayerPropertySizesTheLayerToTheControlAndRepaintsIt) {
  INumberControl* control = PlacedControl(10, 5, 100, 20, 7, 10, 20, 0);
  ASSERT_NE(control, nullptr);
  ILayer* layer = Object(control).Control().GetLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->GetWidth(), 0) << "no layer property yet";
  Show(control);
  const RECT longer{10, 5, 150, 25};
  // The control is widened before the layer gets its first property, so the layer must take the
  // current width, 150 - 10 = 140, and not the original 100.
  control->SetRect(&longer);
  const int flushes = world->GetFlushCount();

  IPropertySet* fill = NewSet();
  fill->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
  fill->SetUInt(REFHOST_PID_LAYER_COLOR, kLayerColour);
  control->ApplyProperties(fill);
  EXPECT_EQ(layer->GetWidth(), 140);
  EXPECT_EQ(layer->GetHeight(), 20);
  // Sizing the layer, repainting it and repainting the display all fall into a single flush.
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
  std::vector<RECT> rects(64);
  rects.resize(static_cast<size_t>(std::min(64, world->GetLastFlushRects(rects.data(), 64))));
  EXPECT_EQ(Bounds(rects), longer);

  // An empty set still repaints the display. The flushed area is just its one digit, x 10 to 20,
  // which shows that the layer was left out.
  control->ApplyProperties(NewSet());
  EXPECT_EQ(world->GetFlushCount(), flushes + 2) << "the display is repainted";
  // The vector was cut to the last flush's count, so it must be brought back to 64 entries before
  // the next call writes into it.
  rects.resize(64);
  rects.resize(static_cast<size_t>(std::min(64, world->GetLastFlushRects(rects.data(), 64))));
  EXPECT_EQ(Bounds(rects), (RECT{10, 5, 20, 25})) << "but not the unchanged layer";
}

TEST_F(NumberControlPaintTest, DrawPaintsTheLayerThenTheDisplayAtItsOffset) {
  INumberControl* control = FilledControl(10, 5, 7, 1);
  ASSERT_NE(control, nullptr);
  // The display draws only within the clip, which it has once it is shown.
  Show(control);
  SurfacePtr surface = NewSurface(120, 40);
  ASSERT_NE(surface, nullptr);
  // The position given to Draw is used as it is: the fill starts at (5, 10) although the control's
  // element sits at (10, 5).
  control->Draw(surface.get(), 5, 10);

  std::vector<RefHostDrawOp> ops(static_cast<size_t>(surface->GetOpCount()));
  for (size_t i = 0; i < ops.size(); ++i) surface->GetOp(static_cast<int>(i), &ops[i]);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, REFHOST_OP_FILL);
  EXPECT_EQ(ops[0].requested, (RECT{5, 10, 105, 30}));
  EXPECT_EQ(ops[1].kind, REFHOST_OP_IMAGE);
  EXPECT_EQ(ops[1].frame, 7);
  // Centring one digit gives the offset (100 - 10) / 2 = 45, which is added to the x passed to
  // Draw.
  EXPECT_EQ(ops[1].x, 5 + 45);
  EXPECT_EQ(ops[1].y, 10);
  EXPECT_EQ(surface->GetPixel(5, 10), Opaque(kLayerColour));
  // The digit covers x 50 to 59, so the pixels at 49 and 60 on either side must still show the
  // layer.
  EXPECT_EQ(surface->GetPixel(49, 20), Opaque(kLayerColour));
  EXPECT_EQ(surface->GetPixel(50, 20), SolidFrameColour(7));
  EXPECT_EQ(surface->GetPixel(59, 29), SolidFrameColour(7));
  EXPECT_EQ(surface->GetPixel(60, 20), Opaque(kLayerColour));

  // The family's Draw, which the number control replaces, is the layer alone.
  surface->ClearOps();
  // The qualified name calls the base version directly and bypasses the override; the same
  // arguments as above make the two results comparable.
  Object(control).ControlLayer::Draw(surface.get(), 5, 10);
  ASSERT_EQ(surface->GetOpCount(), 1);
  RefHostDrawOp op{};
  surface->GetOp(0, &op);
  EXPECT_EQ(op.kind, REFHOST_OP_FILL);
  EXPECT_EQ(op.requested, (RECT{5, 10, 105, 30}));
}

TEST_F(NumberControlPaintTest, TheWorldPaintsTheDigitsWhereTheAlignmentSays) {
  INumberControl* control = FilledControl(10, 5, 42, -1);
  ASSERT_NE(control, nullptr);
  Show(control);
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  ASSERT_NE(surface, nullptr);
  ASSERT_GT(world->Paint(surface.get()), 0);
  EXPECT_EQ(surface->GetPixel(10, 5), Opaque(kLayerColour));
  EXPECT_EQ(surface->GetPixel(89, 10), Opaque(kLayerColour));
  // Two digits are 20 wide, so the offset is 80: the 4 starts at 10 + 80 = 90 and the 2 at 100.
  // The pixel at 89 is the layer's last before them.
  EXPECT_EQ(surface->GetPixel(90, 10), SolidFrameColour(4));
  EXPECT_EQ(surface->GetPixel(100, 10), SolidFrameColour(2));
  EXPECT_EQ(surface->GetPixel(109, 24), SolidFrameColour(2));
  EXPECT_EQ(surface->GetPixel(110, 10), RefHostPixel(0, 0, 0, 255)) << "the background";

  // Centred after the fact: the world repaints the digits' new place.
  IPropertySet* centre = NewSet();
  centre->SetByte(PID_H_ALIGN, 1);
  control->ApplyProperties(centre);
  ASSERT_GT(world->Paint(surface.get()), 0);
  // Centred, the offset is (100 - 20) / 2 = 40, so the digits start at 50 and 60. The pixel at
  // 100, where the 2 used to be, must show the layer again.
  EXPECT_EQ(surface->GetPixel(50, 10), SolidFrameColour(4));
  EXPECT_EQ(surface->GetPixel(60, 10), SolidFrameColour(2));
  EXPECT_EQ(surface->GetPixel(100, 10), Opaque(kLayerColour));
}

// Moved and narrowed, the control's elements move with its element and the
// display is aligned again in the new width.
TEST_F(NumberControlPaintTest, TheDigitsFollowTheControlWhenTheHostMovesIt) {
  INumberControl* control = FilledControl(10, 5, 42, -1);
  ASSERT_NE(control, nullptr);
  Show(control);
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  // This first paint puts the digits at the old place on the surface. The same surface is painted
  // again below, so the last check proves that they were cleared.
  ASSERT_GT(world->Paint(surface.get()), 0);
  const RECT moved{30, 50, 80, 70};
  control->SetRect(&moved);
  // The new width is 50, so the offset is 50 - 20 = 30 and the digits start at 30 + 30 = 60.
  EXPECT_EQ(Object(control).GetOffsetX(), 30);
  ASSERT_GT(world->Paint(surface.get()), 0);
  EXPECT_EQ(surface->GetPixel(30, 50), Opaque(kLayerColour));
  EXPECT_EQ(surface->GetPixel(60, 55), SolidFrameColour(4));
  EXPECT_EQ(surface->GetPixel(70, 55), SolidFrameColour(2));
  EXPECT_EQ(surface->GetPixel(79, 69), SolidFrameColour(2));
  EXPECT_EQ(surface->GetPixel(90, 10), RefHostPixel(0, 0, 0, 255)) << "the old place";
}

// A host that cannot make the display still gets a working control: its layer
// alone, with nothing to lay out.
TEST_F(NumberControlPaintTest, WithoutADisplayTheControlShowsItsLayerAlone) {
  // The display is requested while the control is being made, so the failure is needed just around
  // FilledControl.
  m_client->FailComponent(ID_NUMBER_DISPLAY, 1);
  INumberControl* control = FilledControl(10, 5, 42, 1);
  m_client->FailComponent(ID_NUMBER_DISPLAY, 0);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(Object(control).GetNumberDisplay(), nullptr);
  Show(control);
  EXPECT_EQ(world->GetContainerCount(), 1);
  const int flushes = world->GetFlushCount();
  control->SetValue(7);
  EXPECT_EQ(world->GetFlushCount(), flushes) << "nothing to repaint";
  // Centring would give a positive offset if there were a display; without one the offset stays at
  // its initial 0.
  EXPECT_EQ(Object(control).GetOffsetX(), 0);
  SurfacePtr surface = NewSurface(120, 40);
  control->Draw(surface.get(), 0, 0);
  EXPECT_EQ(surface->GetOpCount(), 1) << "the layer's fill";
}

class NumberControlReleaseTest : public NumberControlTest {};

TEST_F(NumberControlReleaseTest, ReleasingGivesBackEveryHostComponentItObtained) {
  IPropertySet* set = PlacedSet(0, 0, 60, 20);
  // The image path is what makes the display obtain an ID_IMAGE component, one of the four counted
  // below.
  set->SetString(PID_NUMBER_IMAGE, Digits(10, 20).c_str());
  const int sets = m_client->LiveCount(ID_PROPERTY_SET);
  // Both counts are taken after the test's own set exists and before the control does, so the
  // differences belong to the control.
  const int live = m_client->LiveCount(-1);
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int ids[] = {ID_CONTROL_COMPANION, ID_LAYER, ID_CONTROL_ATTACHMENT, ID_IMAGE};
  for (int id : ids) EXPECT_EQ(m_client->LiveCount(id), 1) << "host component " << id;
  EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), sets + 2) << "the pending and the event set";
  // The control is released inside the test because the counts have to be read afterwards, before
  // the fixture's own cleanup.
  ReleaseControl(control);
  for (int id : ids) EXPECT_EQ(m_client->LiveCount(id), 0) << "host component " << id;
  // The total over all component ids also catches a leaked kind that the list above does not name,
  // including the two property sets.
  EXPECT_EQ(m_client->LiveCount(-1), live);
}

// The number control keeps its own Uninitialise, but its elements must not
// stay in the container to be painted once they are freed.
TEST_F(NumberControlReleaseTest, AReleasedControlLeavesNothingInTheContainer) {
  INumberControl* control = PlacedControl(10, 5, 100, 20, 42, 10, 20, -1);
  INumberControl* other = PlacedControl(10, 40, 100, 20, 3, 10, 20, 0);
  ASSERT_TRUE(control && other);
  Show(control);
  Show(other);
  // Each control contributes a layer and a display. Releasing the first must remove its pair and
  // leave the other's two entries.
  ASSERT_EQ(world->GetContainerCount(), 4);
  ReleaseControl(control);
  ASSERT_EQ(world->GetContainerCount(), 2);
  RefHostContainerEntry entry{};
  // Once the first pair is gone the other control's display has moved up from index 3 to index 1.
  world->GetContainerEntry(1, &entry);
  EXPECT_EQ(entry.element, Object(other).GetNumberDisplay());
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  // Invalidates the whole window, so the released control's area is painted from what the
  // container still holds.
  world->InvalidateWindow(nullptr);
  ASSERT_GT(world->Paint(surface.get()), 0);
  // The released control showed its 2 from x = 100 on; with its elements gone the background must
  // appear there.
  EXPECT_EQ(surface->GetPixel(100, 10), RefHostPixel(0, 0, 0, 255)) << "the released digits";
  EXPECT_EQ(surface->GetPixel(10, 40), SolidFrameColour(3));
}

TEST_F(NumberControlReleaseTest, TheObjectBeginsWithItsInterfaceAndIComponentAndKeepsItsSlots) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  CNumberControl& object = Object(control);
  const void* start = &object;
  // Equal addresses mean that both interfaces start at offset 0, so one address serves for the
  // object, its own interface and IComponent. Another base placed ahead of them would break this.
  EXPECT_EQ(static_cast<const void*>(static_cast<INumberControl*>(&object)), start);
  EXPECT_EQ(static_cast<const void*>(static_cast<IComponent*>(&object)), start);
  EXPECT_EQ(ComponentFromInterface(control), static_cast<IComponent*>(&object));
  EXPECT_EQ(control->GetComponentID(), 1119);
  // No layer may add a virtual function ahead of the interface's slots.
  EXPECT_SLOT(CNumberControl, Release, 2);
  // The slots are checked on the concrete class here, which catches a shift caused by its bases
  // that the interfaces' own slot tests cannot see.
  EXPECT_SLOT(CNumberControl, Create, 5);
  EXPECT_SLOT(CNumberControl, SetRect, 17);
  EXPECT_SLOT(CNumberControl, PostNotify, 39);
  EXPECT_SLOT(CNumberControl, SetValue, 40);
  EXPECT_SLOT(CNumberControl, Uninitialise, 41);
  EXPECT_SLOT(CNumberControl, GetConfigPath, 42);
}

// The size is what the control is told, and may be less than the real buffer. When copied is false
// the buffer must keep its old text.
struct ConfigPathCase {
  const char* name;
  const char* argument;  // null: the configuration path is expected
  int size;
  bool copied;
};

TEST_F(NumberControlReleaseTest, GetConfigPathCopiesTheNameOrTheConfigurationPathWhenItFits) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  const std::string configPath = m_folder.PathOf("Zelvo.ini");
  const ConfigPathCase cases[] = {
      {"empty name", "", 260, true},
      {"null name", nullptr, 260, true},
      {"a name", "other.ini", 260, true},
      {"too long", "six.ab", 4, false},
  };
  for (const ConfigPathCase& c : cases) {
    // The buffer really holds 260 characters even when the control is told 4, so a copy that
    // ignored the limit would show as changed text and not overwrite other memory.
    char buffer[260] = "untouched";
    control->GetConfigPath(c.argument, buffer, c.size);
    // The size decides first. "six.ab" needs seven characters with its terminator, so with a size
    // of 4 nothing is copied, not even a shortened name; an empty or null name selects the
    // configuration path.
    const std::string expected = !c.copied                                          ? "untouched"
                                 : (c.argument == nullptr || c.argument[0] == '\0') ? configPath
                                                                                    : c.argument;
    EXPECT_EQ(std::string(buffer), expected) << c.name;
  }
}

}  // namespace
}  // namespace zelvo_test

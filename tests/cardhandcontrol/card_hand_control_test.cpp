// Component 925 as a host drives it: its properties and card list, the hand
// kept placed through the card-list operations, the mouse from the reference
// world's window (click and band toggling through the capture), what reaches the
// screen, and what it gives back.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "card_hand_control_fixture.h"
#include "frame/live_component_table.h"
#include "host_hooks.h"
#include "refhost/recording_listener.h"

namespace zelvo_test {
namespace {

// Control at (10, 20), 120 x 60, three cards centred: the hand at (35, 0) in the
// control, (45, 20) in the window; the cards' centres in the window.
constexpr int kLeft = 10, kTop = 20, kWidth = 120, kHeight = 60;
// A three-card row is 20 + 2 * 15 = 50 wide, and (120 - 50) / 2 = 35.
constexpr int kHandX = 35;
// With the hand's corner at (45, 20), these are (5, 30), (20, 30) and (40, 30) in the hand. Each x
// falls in the strip its card leaves uncovered, and y 30 lies on an unselected card, which spans
// 15 to 45, but just below a raised one, which spans 0 to 30.
constexpr POINT kCard1{50, 50}, kCard2{65, 50}, kCard3{85, 50};
constexpr Card kC1{1, 1}, kC2{1, 2}, kC3{1, 3};

// Tests built on this fixture send the mouse through the reference world, so window coordinates,
// capture and message routing are exercised along with the control.
class CardHandControlWindowTest : public CardHandControlTest {
 protected:
  // A failed creation comes back as null and is not shown, so each test must assert the result
  // before using it.
  ICardHandControl* ShownControl(const char* list = kThreeCards) {
    ICardHandControl* control = PlacedControl(kLeft, kTop, kWidth, kHeight, list);
    if (control != nullptr) Show(control);
    return control;
  }
  void Click(POINT p) {
    world->MouseDown(p.x, p.y, REFHOST_BUTTON_LEFT);
    world->MouseUp(p.x, p.y, REFHOST_BUTTON_LEFT);
  }
  // One move to the end point comes before the release, so the control sees the band's final
  // extent while the button is still down.
  void Drag(POINT from, POINT to) {
    world->MouseDown(from.x, from.y, REFHOST_BUTTON_LEFT);
    world->MouseMove(to.x, to.y);
    world->MouseUp(to.x, to.y, REFHOST_BUTTON_LEFT);
  }
  // Keeps the order in which the world recorded the events. Earlier records count too, so a test
  // that expects an exact number clears them first.
  std::vector<RefHostRecord> RecordsOf(int kind) {
    std::vector<RefHostRecord> out;
    for (const RefHostRecord& r : Records())
      if (r.kind == kind) out.push_back(r);
    return out;
  }
};

TEST_F(CardHandControlTest, TheCardListReplacesTheCardsInOrder) {
  ICardHandControl* control = PlacedControl(0, 0, 100, 50, "[4,13]");
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(Cards(control), (std::vector<Card>{{4, 13}}));
  IPropertySet* set = NewSet();
  set->SetString(PID_CARD_LIST, "[1,12];[2,3]");
  control->ApplyProperties(set);
  EXPECT_EQ(Cards(control), (std::vector<Card>{{1, 12}, {2, 3}}));
  EXPECT_TRUE(Selected(control).empty());

  set->SetString(PID_CARD_LIST, "");
  control->ApplyProperties(set);
  EXPECT_TRUE(Cards(control).empty()) << "an empty list only clears";
  // A malformed list is not refused as a whole. Numbers that cannot be read come out as 0, so the
  // unfinished "[3" still gives a card with 3 as its first value and 0 as its second.
  set->SetString(PID_CARD_LIST, "x;;[3");
  control->ApplyProperties(set);
  EXPECT_EQ(Cards(control), (std::vector<Card>{{0, 0}, {3, 0}})) << "what could be read";
}

TEST_F(CardHandControlTest, PropertiesAlignAnchorAndColourTheBand) {
  ICardHandControl* control = PlacedControl(0, 0, 300, 80, kThreeCards);
  ASSERT_NE(control, nullptr);
  int offset[2] = {-1, -1};
  EXPECT_EQ(control->GetHandOffset(offset), offset);
  EXPECT_EQ(offset[0], 125) << "centred: (300 - 50) / 2";
  EXPECT_EQ(Object(control).GetHandAlign(), CARD_HAND_ALIGN_CENTRE);

  IPropertySet* set = NewSet();
  // An anchor is where the hand's middle should lie: 290 - 25 = 265, but a 50 wide hand in a 300
  // wide control can start no further right than 250.
  set->SetUInt(PID_CARD_ANCHOR_X, 290);
  set->SetUInt(PID_CARD_ANCHOR_Y, 0);
  control->ApplyProperties(set);
  control->GetHandOffset(offset);
  EXPECT_EQ(offset[0], 250) << "265 held inside the control";

  // Both anchors must be taken back before the alignment decides the place again. The end
  // alignment also gives 300 - 50 = 250, the same as the clamped anchor, so the check of
  // GetHandAlign is what tells the two apart.
  set->SetUInt(PID_CARD_ANCHOR_X, static_cast<unsigned>(CARD_HAND_ANCHOR_NONE));
  set->SetUInt(PID_CARD_ANCHOR_Y, static_cast<unsigned>(CARD_HAND_ANCHOR_NONE));
  set->SetByte(PID_H_ALIGN, CARD_HAND_ALIGN_END);
  set->SetUInt(PID_CARD_BAND_COLOR, 0x123456);
  control->ApplyProperties(set);
  control->GetHandOffset(offset);
  EXPECT_EQ(offset[0], 250);
  EXPECT_EQ(offset[1], 0);
  EXPECT_EQ(Object(control).GetHandAlign(), CARD_HAND_ALIGN_END);
  EXPECT_EQ(control->GetHandOffset(nullptr), nullptr);

  // The anchor given through the interface, and an int H_ALIGN (not read).
  const int anchor[2] = {20, CARD_HAND_ANCHOR_NONE};
  // Centring alone would give 125, so the 0 expected below shows that the anchor wins over the
  // alignment.
  control->SetHandAlign(CARD_HAND_ALIGN_CENTRE);
  control->SetHandAnchor(anchor);
  control->GetHandOffset(offset);
  EXPECT_EQ(offset[0], 0) << "20 - 25 held at the left edge";
  // Without this the set would still hold the byte alignment and the anchors from the earlier
  // steps, and the int value would not be tested alone.
  set->Clear();
  set->SetInt(PID_H_ALIGN, CARD_HAND_ALIGN_NONE);
  control->ApplyProperties(set);
  EXPECT_EQ(Object(control).GetHandAlign(), CARD_HAND_ALIGN_CENTRE);
}

// The offsets x and y are relative to the control. A row is aligned along x and a column along y:
// a 60 high column in 40 pixels gets (40 - 60) / 2 = -10 when centred and 40 - 60 = -20 at the
// end. A row is held at the left edge instead, so 50 in 30 pixels gives 0 and not -10.
struct PlacedCase {
  const char* name;
  int align;
  int horizontal;
  int controlWidth, controlHeight;
  int x, y;
};

// Three cards: a row 50 x 45, a column 20 x 60.
const PlacedCase kPlacedCases[] = {
    {"CentredRow", 1, 1, 120, 60, 35, 0},      {"RowAtTheEnd", 2, 1, 120, 60, 70, 0},
    {"RowAtTheCorner", 0, 1, 120, 60, 0, 0},   {"CentredColumn", 1, 0, 120, 40, 0, -10},
    {"ColumnAtTheEnd", 2, 0, 120, 40, 0, -20}, {"RowWiderThanTheControl", 1, 1, 30, 60, 0, 0},
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

class CardHandControlPlacedTest : public CardHandControlTest,
                                  public ::testing::WithParamInterface<PlacedCase> {};

// The offset is checked twice: as the control reports it, and as the place of the hand's element
// in the container, which adds the control's corner (10, 20). The second check fails if the offset
// is computed but not passed on to the shown element.
TEST_P(CardHandControlPlacedTest, TheShownHandSitsAtItsOffsetInTheContainer) {
  const PlacedCase& c = GetParam();
  ICardHandControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  IPropertySet* set = PlacedSet(10, 20, c.controlWidth, c.controlHeight);
  set->SetInt(PID_CARD_HORIZONTAL, c.horizontal);
  set->SetString(PID_CARD_LIST, kThreeCards);
  set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(c.align));
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  Show(control);
  int offset[2] = {-1, -1};
  control->GetHandOffset(offset);
  EXPECT_EQ(offset[0], c.x);
  EXPECT_EQ(offset[1], c.y);
  EXPECT_EQ(ContainerPlace(Object(control).GetHandView()), (POINT{10 + c.x, 20 + c.y}));
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, CardHandControlPlacedTest, ::testing::ValuesIn(kPlacedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each step changes the hand's size through the card interface, and the centred place must follow
// without the control's properties being applied again. The steps build on each other, so their
// order matters.
TEST_F(CardHandControlWindowTest, CardOperationsThatResizeTheHandPlaceItAgain) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  ICardHand* cards = CardHandOf(control);
  IVisualElement* hand = Object(control).GetHandView();
  const int flushes = world->GetFlushCount();
  // The fourth card makes the row 20 + 3 * 15 = 65 wide. The spare 55 pixels halve to 27 in
  // integer division.
  cards->AddCard(PackCard(MakeCard(2, 2)));
  EXPECT_EQ(hand->GetWidth(), 65);
  EXPECT_EQ(ContainerPlace(hand), (POINT{kLeft + 27, kTop})) << "(120 - 65) / 2";
  EXPECT_EQ(world->GetFlushCount(), flushes + 1) << "one batch";
  // No card has position 9, so the answer is 0 and the four cards stay for the removal by value
  // that follows.
  EXPECT_EQ(cards->RemoveCardAt(9), 0);
  EXPECT_EQ(cards->RemoveCard(PackCard(MakeCard(2, 2))), 1);
  EXPECT_EQ(ContainerPlace(hand), (POINT{kLeft + kHandX, kTop}));
  const Card two[] = {{3, 1}, {3, 2}};
  cards->SetCards(two, 2);
  EXPECT_EQ(ContainerPlace(hand), (POINT{kLeft + 42, kTop})) << "(120 - 35) / 2";
  // Two cards 30 apart are 20 + 30 = 50 wide, as three were at 15, so the hand returns to offset
  // 35.
  cards->SetSpacing(30);
  EXPECT_EQ(ContainerPlace(hand), (POINT{kLeft + 35, kTop}));
  cards->SetRaise(5);
  EXPECT_EQ(hand->GetHeight(), 35);
  // Positions count from 1, so this selects {3, 1}. Its removal leaves one card 20 wide, placed at
  // (120 - 20) / 2 = 50.
  EXPECT_EQ(cards->ToggleSelectAt(1), 1);
  cards->RemoveSelected();
  EXPECT_EQ(Cards(control), (std::vector<Card>{{3, 2}}));
  EXPECT_EQ(ContainerPlace(hand), (POINT{kLeft + 50, kTop}));
  cards->ClearCards();
  EXPECT_TRUE(Cards(control).empty());
  // The width of 1 gives (120 - 1) / 2 = 59 in integer division.
  EXPECT_EQ(ContainerPlace(hand), (POINT{kLeft + 59, kTop})) << "an empty row is 1 wide";
}

// The expected flush count is raised inside each check, so every selection call must cause exactly
// one flush, not merely at least one.
TEST_F(CardHandControlWindowTest, SelectionChangesRepaintTheHandAndOthersPassUntouched) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  ICardHand* cards = CardHandOf(control);
  int flushes = world->GetFlushCount();
  EXPECT_EQ(cards->ToggleSelect(PackCard(kC2)), 1);
  EXPECT_EQ(world->GetFlushCount(), ++flushes);
  EXPECT_EQ(cards->ToggleSelect(PackCard(MakeCard(4, 4))), 0);
  EXPECT_EQ(world->GetFlushCount(), ++flushes) << "repainted all the same";
  cards->ClearSelection();
  EXPECT_EQ(world->GetFlushCount(), ++flushes);
  EXPECT_TRUE(Selected(control).empty());

  // These calls reach the hand, as the getters show, but cause no flush by themselves.
  cards->SetGap(1, 40);
  cards->RemoveGap(-1);
  cards->SetForwardOrder(0);
  EXPECT_EQ(cards->GetForwardOrder(), 0);
  cards->SetHorizontal(0);
  EXPECT_EQ(cards->GetHorizontal(), 0);
  EXPECT_EQ(world->GetFlushCount(), flushes) << "no repaint";
  // The hand is now a column, whose x offset would be 0; the old 35 shows that the direction
  // change alone does not place it again.
  int offset[2];
  control->GetHandOffset(offset);
  EXPECT_EQ(offset[0], kHandX) << "and no new place";
  // A null buffer with room for 0 cards is allowed and asks only for the number of cards.
  EXPECT_EQ(cards->GetCards(nullptr, 0), 3);
}

// The road of one request: a press and a release on a card in the window toggle
// it, and the window repaints it raised.
TEST_F(CardHandControlWindowTest, AClickOnACardInTheWindowRaisesItOnTheScreen) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  ASSERT_GT(world->Paint(surface.get()), 0);
  // Window (90, 60) is (45, 40) in the hand, inside card 3 while it spans y 15 to 45. Window (90,
  // 22) is y 2 in the hand, which only a raised card covers. The two pixels must therefore swap
  // their results after the click.
  EXPECT_EQ(surface->GetPixel(90, 60), SolidFrameColour(2)) << "card 3, down";
  EXPECT_NE(surface->GetPixel(90, 22), SolidFrameColour(2));

  Click(kCard3);
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC3}));
  ASSERT_GT(world->Paint(surface.get()), 0);
  EXPECT_EQ(surface->GetPixel(90, 22), SolidFrameColour(2)) << "card 3, raised";
  EXPECT_NE(surface->GetPixel(90, 60), SolidFrameColour(2));
  EXPECT_EQ(surface->GetPixel(70, 60), SolidFrameColour(1)) << "card 2 where card 3 lay";

  // The usual point for card 3 has y 30 in the hand, just under the raised card. Window y 40 is y
  // 20 in the hand and hits it.
  Click(POINT{kCard3.x, 40});
  EXPECT_TRUE(Selected(control).empty()) << "a click on the raised card toggles it back";
}

TEST_F(CardHandControlWindowTest, ThePressTakesTheCaptureAndTheReleaseGivesItBack) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  IRefHostCompanion* companion = NewestCompanion();
  ASSERT_NE(companion, nullptr);
  const int h = control->GetHandle();
  // Creating and showing the control may leave records behind; clearing both lists lets the checks
  // below expect exactly one capture and one release.
  world->ClearRecords();
  companion->ClearRecords();

  EXPECT_EQ(world->MouseDown(kCard1.x, kCard1.y, REFHOST_BUTTON_LEFT), 0);
  EXPECT_EQ(host->GetCapture(), h);
  EXPECT_EQ(Object(control).IsDragging(), 1);
  // Point (0, 0) is outside the control, whose corner is (10, 20), so only the capture can make
  // the control the target there.
  EXPECT_EQ(world->MouseTarget(0, 0), h) << "the capture holds the pointer";
  // This point is outside the control as well, which ends at (130, 80). The release arrives only
  // because of the capture.
  world->MouseUp(190, 95, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(host->GetCapture(), 0);
  EXPECT_EQ(Object(control).IsDragging(), 0);
  const std::vector<RefHostRecord> captures = RecordsOf(REFHOST_RECORD_CAPTURE);
  ASSERT_EQ(captures.size(), 2u);
  EXPECT_EQ(captures[0].h, h);
  EXPECT_EQ(captures[1].h, 0);
  std::vector<int> kinds;
  for (int i = 0; i < companion->GetRecordCount(); ++i) {
    RefHostCompanionRecord record{};
    companion->GetRecord(i, &record);
    kinds.push_back(record.kind);
  }
  EXPECT_EQ(kinds,
            (std::vector<int>{REFHOST_COMPANION_CAPTURE, REFHOST_COMPANION_RELEASE_CAPTURE}));
  // The release away from the press ends a band, which reaches every card.
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC1, kC2, kC3}));
}

// Card 2 is selected beforehand and must stay so: had the band touched it, the release would have
// toggled it back and left only cards 1 and 3 selected.
TEST_F(CardHandControlWindowTest, ADragShowsTheBandOverTheCardsItTouchesAndTogglesThemAll) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  IFillElement* band = Object(control).GetBand();
  ASSERT_NE(band, nullptr);
  // Raised, card 2 lies above the band's line (hand y 30) and is not touched.
  ASSERT_EQ(CardHandOf(control)->ToggleSelectAt(2), 1);
  world->MouseDown(kCard1.x, kCard1.y, REFHOST_BUTTON_LEFT);
  // The band now reaches card 2's column, but that card spans y 0 to 30 and the line lies at 30,
  // so card 1 is the only card touched.
  world->MouseMove(kCard2.x, kCard2.y);
  EXPECT_EQ(band->GetWidth(), 0) << "fewer than two cards: an empty band";
  world->MouseMove(kCard3.x, kCard3.y);
  EXPECT_EQ(band->IsVisible(), 1);
  // The strips of cards 1 and 3, {0, 15, 15, 45} and {30, 15, 50, 45}.
  EXPECT_EQ(band->GetWidth(), 50);
  EXPECT_EQ(band->GetHeight(), 30);
  // The two strips together span (0, 15) to (50, 45) in the hand, so the band starts 15 below the
  // hand's top, at (45, 35) in the window.
  EXPECT_EQ(ContainerPlace(band), (POINT{kLeft + kHandX, kTop + 15}));
  EXPECT_EQ(world->GetContainerIndex(band),
            world->GetContainerIndex(Object(control).GetHandView()) + 1)
      << "over the hand";
  world->MouseUp(kCard3.x, kCard3.y, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(band->IsVisible(), 0);
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC1, kC2, kC3}));
}

// Whether the release is a click depends on where it happens, not on the moves before it. Cards 2
// and 3 were both under the band on the way, yet only card 2 is toggled.
TEST_F(CardHandControlWindowTest, ADragBackToItsPressPointIsAClickAndHidesTheBand) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  IFillElement* band = Object(control).GetBand();
  world->MouseDown(kCard2.x, kCard2.y, REFHOST_BUTTON_LEFT);
  world->MouseMove(kCard3.x, kCard3.y);
  ASSERT_EQ(band->IsVisible(), 1);
  world->MouseMove(kCard2.x, kCard2.y);
  world->MouseUp(kCard2.x, kCard2.y, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC2}));
  EXPECT_EQ(band->IsVisible(), 0);
}

TEST_F(CardHandControlWindowTest, AReleaseThatNoPressPrecededTogglesNothing) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  // Card 3 is under (85, 40) raised or not. A band from there to the right
  // toggles it alone and leaves its point behind as the last press point.
  const POINT onCard3{85, 40};
  world->MouseUp(onCard3.x, onCard3.y, REFHOST_BUTTON_LEFT);
  EXPECT_TRUE(Selected(control).empty()) << "before any press";
  Drag(onCard3, POINT{190, 40});
  ASSERT_EQ(Selected(control), (std::vector<Card>{kC3}));
  // This release hits exactly the stored press point, so comparing points alone would take it for
  // a click and clear the selection. The drag must also be under way.
  world->MouseUp(onCard3.x, onCard3.y, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC3})) << "the old press point is no click";
  EXPECT_EQ(host->GetCapture(), 0);
}

// The direction changes between press and release. The column ignores the release, so both the
// drag and the capture remain until the hand is a row again; the next release at the press point
// then counts as the click on card 3.
TEST_F(CardHandControlWindowTest, AColumnIgnoresTheMouseAndARowDragStaysArmedThroughIt) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  ICardHand* cards = CardHandOf(control);
  world->MouseDown(kCard3.x, kCard3.y, REFHOST_BUTTON_LEFT);
  cards->SetHorizontal(0);
  world->MouseUp(kCard3.x, kCard3.y, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(Object(control).IsDragging(), 1);
  EXPECT_EQ(host->GetCapture(), control->GetHandle()) << "a column does not let go either";
  cards->SetHorizontal(1);
  world->MouseUp(kCard3.x, kCard3.y, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(Object(control).IsDragging(), 0);
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC3}));
  EXPECT_EQ(host->GetCapture(), 0);
}

// The control exists and has its cards but has not been shown, so the first click changes neither
// selection nor capture. The same click after Show works, which proves that the point itself was
// right.
TEST_F(CardHandControlWindowTest, MessagesWaitUntilTheControlIsShown) {
  ICardHandControl* control = PlacedControl(kLeft, kTop, kWidth, kHeight, kThreeCards);
  ASSERT_NE(control, nullptr);
  Click(kCard3);
  EXPECT_TRUE(Selected(control).empty()) << "no tracker yet";
  EXPECT_EQ(host->GetCapture(), 0);
  Show(control);
  Click(kCard3);
  EXPECT_EQ(Selected(control), (std::vector<Card>{kC3}));
}

// The press is given in control coordinates, where the hand starts at x 35, so 40, 55 and 75 press
// cards 1, 2 and 3. The packed point holds x in its low and y in its high 16 bits, both signed:
// 0x80000028 is x 40, y -32768.
struct LimitCase {
  const char* name;
  int pressX, pressY;     // control coordinates
  unsigned releasePoint;  // the release's packed point
  std::vector<Card> selected;
};

// Sign-extended, 0xFFFF and 0x8000 lie left of the hand and reach every card
// from the press back to the first; read unsigned they would lie far right.
const LimitCase kLimitCases[] = {
    {"MinusOne", 75, 30, 0x001EFFFFu, {kC1, kC2, kC3}},
    {"SmallestX", 75, 30, 0x001E8000u, {kC1, kC2, kC3}},
    {"LargestX", 40, 30, 0x001E7FFFu, {kC1, kC2, kC3}},
    {"SmallestY", 40, 30, 0x80000028u, {kC1}},
    {"LargestY", 55, 30, 0x7FFF0037u, {kC2}},
};

// Gives failure messages the case's name, as for the placed cases.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class CardHandControlLimitTest : public CardHandControlWindowTest,
                                 public ::testing::WithParamInterface<LimitCase> {
 protected:
  // Hands the message straight to the control base, so the packed 32-bit point arrives exactly as
  // the case gives it. m_base must be set before the first call.
  int Send(int code, unsigned point) {
    IPropertySet* message = NewSet();
    message->SetInt(PID_MESSAGE_CODE, code);
    message->SetUInt(PID_MESSAGE_PARAM1, 0);
    message->SetUInt(PID_MESSAGE_PARAM2, point);
    return m_base->HandleMessage(message);
  }
  IControlBase* m_base = nullptr;
};

TEST_P(CardHandControlLimitTest, ABandToACoordinateAtThe16BitLimitsTogglesWhatItReaches) {
  const LimitCase& c = GetParam();
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  m_base = host->GetControlBase(control->GetHandle());
  ASSERT_NE(m_base, nullptr);
  // Packs the press the same way as the release: (75, 30) becomes 0x001E004B.
  const unsigned press = static_cast<unsigned>(c.pressX) | (static_cast<unsigned>(c.pressY) << 16);
  EXPECT_EQ(Send(0x201, press), 0);
  // The release point is sent twice, with the code for a move and then for a release, so the band
  // has already reached its limit when it ends.
  EXPECT_EQ(Send(0x200, c.releasePoint), 0);
  EXPECT_EQ(Send(0x202, c.releasePoint), 0);
  EXPECT_EQ(Selected(control), c.selected);
}

// Runs the test once for each row, named after the row.
INSTANTIATE_TEST_SUITE_P(Limits, CardHandControlLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardHandControlWindowTest, ListenersAreRegisteredButNeverCalled) {
  auto create = GetProcAs<PFN_RefHostCreateListener>(m_session.Module(), "RefHostCreateListener");
  auto destroy =
      GetProcAs<PFN_RefHostDestroyListener>(m_session.Module(), "RefHostDestroyListener");
  ASSERT_TRUE(create && destroy);
  IRefHostListener* listener = create();
  ICardHandControl* control = ShownControl();
  ASSERT_TRUE(listener && control);
  IEventSource* source = EventSourceOf(control);
  // A null listener is ignored, and the second call for the same listener replaces its cookie. One
  // entry with cookie 2 must therefore be left of the three calls.
  source->Advise(nullptr, 1);
  source->Advise(AsEventListener(listener), 1);
  source->Advise(AsEventListener(listener), 2);
  EXPECT_EQ(Object(control).Listeners().size(), 1u);
  EXPECT_EQ(Object(control).Listeners().begin()->second, 2);
  Click(kCard1);
  Drag(kCard1, kCard3);
  CardHandOf(control)->ClearCards();
  EXPECT_EQ(listener->GetCallCount(), 0);
  EXPECT_EQ(source->Unadvise(AsEventListener(listener)), 1);
  EXPECT_EQ(source->Unadvise(AsEventListener(listener)), 0);
  // Advised once more so that the control goes while a listener is still registered; the last
  // check would prove nothing with an empty registry.
  source->Advise(AsEventListener(listener), 3);
  control->Release(0);
  // Takes the control off the fixture's list, which would otherwise release it a second time at
  // the end.
  Forget(control);
  EXPECT_EQ(listener->GetCallCount(), 0) << "nor when the control goes";
  destroy(listener);
}

// The world's tracker, but one repaint releases the control: a host that
// destroys a control from inside a callback of the mouse handling.
class CReleasingTracker final : public IUpdateTracker {
 public:
  // The inner tracker is only borrowed and must outlive this object.
  explicit CReleasingTracker(IUpdateTracker* inner) : m_inner(inner) {}
  IComponent* releaseOnRepaint = nullptr;
  int BeginUpdate() override { return m_inner->BeginUpdate(); }
  void ReservedUpdateTracker1() override {}
  int InvalidateElement(IVisualElement* element) override {
    // The real repaint request goes first, while the element certainly still exists; after the
    // release nothing but the stored answer is used.
    const int answer = m_inner->InvalidateElement(element);
    if (IComponent* component = releaseOnRepaint) {
      // Cleared before the call, so that a repaint raised by the release itself does not release
      // the control again.
      releaseOnRepaint = nullptr;
      component->Release(0);
    }
    return answer;
  }
  int EndUpdate() override { return m_inner->EndUpdate(); }

 private:
  IUpdateTracker* m_inner;
};

// Checks that a release in the middle of the click takes the elements and the capture away, and
// that the control is gone once the mouse call has returned.
TEST_F(CardHandControlWindowTest, AReleaseFromInsideTheMouseHandlingWaitsForItsEnd) {
  ICardHandControl* control = PlacedControl(kLeft, kTop, kWidth, kHeight, kThreeCards);
  ASSERT_NE(control, nullptr);
  const int companions = m_client->LiveCount(ID_CONTROL_COMPANION);
  const int h = control->GetHandle();
  CReleasingTracker tracker(world->GetUpdateTracker());
  IControlBase* base = host->GetControlBase(h);
  ASSERT_NE(base, nullptr);
  // The control is attached by hand instead of through Show, because the repaints must pass
  // through the test's tracker.
  base->SetContainer(world->GetContainer(), &tracker);
  RECT place{kLeft, kTop, kLeft + kWidth, kTop + kHeight};
  base->AttachToContainer(&place);
  ASSERT_GT(world->GetContainerCount(), 0);

  world->MouseDown(kCard3.x, kCard3.y, REFHOST_BUTTON_LEFT);
  // Armed only after the press, so the release happens during the mouse-up handling and not
  // earlier.
  tracker.releaseOnRepaint = ComponentFromInterface(control);
  Forget(control);
  // The click's repaint releases the control; the hook ends on a live object.
  EXPECT_EQ(world->MouseUp(kCard3.x, kCard3.y, REFHOST_BUTTON_LEFT), 0);
  EXPECT_EQ(tracker.releaseOnRepaint, nullptr) << "the release ran";
  EXPECT_EQ(world->GetContainerCount(), 0) << "its elements left the container at once";
  EXPECT_EQ(host->GetCapture(), 0);
  EXPECT_EQ(m_client->LiveCount(ID_CONTROL_COMPANION), companions - 1) << "and it is gone";
  // Its element stays, with a control base that no longer exists.
  EXPECT_EQ(world->DestroyElement(h), 1);
}

TEST_F(CardHandControlWindowTest, ReleasingGivesBackEveryHostComponentItObtained) {
  IPropertySet* set = PlacedSet(0, 0, 100, 50);
  set->SetString(PID_CARD_LIST, kThreeCards);
  // Counted after the property set was made and before the control exists, so the set is in both
  // totals and any difference at the end comes from the control.
  const int live = m_client->LiveCount(-1);
  ICardHandControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  world->AttachControls(control->GetHandle());
  // The control's companion, layer and attachment; the band and the hand's mark
  // overlay; the hand's two images.
  const std::pair<int, int> held[] = {{ID_CONTROL_COMPANION, 1},
                                      {ID_LAYER, 1},
                                      {ID_CONTROL_ATTACHMENT, 1},
                                      {ID_FILL_ELEMENT, 2},
                                      {ID_IMAGE, 2}};
  for (const auto& [id, count] : held)
    EXPECT_EQ(m_client->LiveCount(id), count) << "host component " << id;
  // The hand starts at x (100 - 50) / 2 = 25, so this click misses every card while still sending
  // a press and a release to the control.
  Click(POINT{5, 40});
  control->Release(0);
  Forget(control);
  for (const auto& [id, count] : held)
    EXPECT_EQ(m_client->LiveCount(id), 0) << "host component " << id;
  EXPECT_EQ(m_client->LiveCount(-1), live);
  EXPECT_EQ(world->GetContainerCount(), 0);
}

TEST_F(CardHandControlTest, WithoutAHandTheControlStillWorksAndDrawsNothing) {
  // The failure is switched on only while the control is created, so later requests for a card
  // hand are not affected.
  m_client->FailComponent(ID_CARD_HAND, 1);
  ICardHandControl* control = PlacedControl(0, 0, 100, 50, kThreeCards);
  m_client->FailComponent(ID_CARD_HAND, 0);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(Object(control).GetHandView(), nullptr);
  ICardHand* cards = CardHandOf(control);
  // A call that adds a card must be accepted without a hand, and the count stays 0 because there
  // is nowhere to keep it.
  cards->AddCard(PackCard(kC1));
  EXPECT_EQ(cards->GetCards(nullptr, 0), 0);
  EXPECT_EQ(cards->ToggleSelectAt(1), 0);
  world->AttachControls(control->GetHandle());
  world->MouseDown(20, 20, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(host->GetCapture(), 0) << "no hand, no row";
  SurfacePtr surface = NewSurface(100, 50);
  control->Draw(reinterpret_cast<IDrawSurface*>(surface.get()), 0, 0);
  // Zero operations means that drawing did not touch the surface at all, which is stricter than
  // comparing pixels.
  EXPECT_EQ(surface->GetOpCount(), 0);
}

// The new faces come through the card interface after the control is shown, so the hand must
// measure itself again from the image and not keep 20 x 30.
TEST_F(CardHandControlWindowTest, NewFacesReachTheHandAndSizeIt) {
  ICardHandControl* control = ShownControl();
  ASSERT_NE(control, nullptr);
  IVisualElement* hand = Object(control).GetHandView();
  ASSERT_EQ(hand->GetWidth(), 50);
  const std::string larger = WriteStripPng(m_folder, "large@55.png", 55, 30, 40, &SolidFramePixel);
  CardHandOf(control)->SetImages(larger.c_str(), nullptr);
  EXPECT_EQ(hand->GetWidth(), 60) << "30 + 2 * 15";
  EXPECT_EQ(hand->GetHeight(), 55) << "40 + 15";
}

// Every card operation of a control whose hand could not be had answers 0 and
// touches neither the caller's buffer nor the screen.
TEST_F(CardHandControlWindowTest, WithoutAHandEveryCardOperationAnswersNothing) {
  m_client->FailComponent(ID_CARD_HAND, 1);
  ICardHandControl* control = ShownControl();
  m_client->FailComponent(ID_CARD_HAND, 0);
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(Object(control).GetHandView(), nullptr);
  ICardHand* cards = CardHandOf(control);
  // The value {7, 7} is a marker: an operation that writes even an empty card into the buffer
  // changes it and fails the check.
  Card out[2] = {{7, 7}, {7, 7}};
  const Card two[] = {{3, 1}, {3, 2}};
  // Calls without a result use the comma operator to answer 0, so that one loop can check all of
  // them; for the others the 0 is the operation's own answer.
  struct Case {
    const char* name;
    std::function<int()> call;
  };
  const Case cases[] = {
      {"SetImages", [&] { return cards->SetImages("a.png", "b.png"), 0; }},
      {"SetRaise", [&] { return cards->SetRaise(5), 0; }},
      {"SetSpacing", [&] { return cards->SetSpacing(30), 0; }},
      {"SetHorizontal", [&] { return cards->SetHorizontal(1), 0; }},
      {"GetHorizontal", [&] { return cards->GetHorizontal(); }},
      {"SetForwardOrder", [&] { return cards->SetForwardOrder(1), 0; }},
      {"GetForwardOrder", [&] { return cards->GetForwardOrder(); }},
      {"SetCards", [&] { return cards->SetCards(two, 2), 0; }},
      {"RemoveCardAt", [&] { return cards->RemoveCardAt(1); }},
      {"RemoveCard", [&] { return cards->RemoveCard(PackCard(kC1)); }},
      {"ToggleSelectAt", [&] { return cards->ToggleSelectAt(1); }},
      {"ToggleSelect", [&] { return cards->ToggleSelect(PackCard(kC1)); }},
      {"RemoveSelected", [&] { return cards->RemoveSelected(), 0; }},
      {"ClearCards", [&] { return cards->ClearCards(), 0; }},
      {"GetSelectedCards", [&] { return cards->GetSelectedCards(out, 2); }},
      {"GetCards", [&] { return cards->GetCards(out, 2); }},
      {"SetGap", [&] { return cards->SetGap(1, 40), 0; }},
      {"RemoveGap", [&] { return cards->RemoveGap(1), 0; }},
      {"ClearSelection", [&] { return cards->ClearSelection(), 0; }},
  };
  const int flushes = world->GetFlushCount();
  for (const Case& c : cases) {
    // Adds the operation's name to any failure inside the loop, where the line number alone would
    // not tell which call failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(world->GetFlushCount(), flushes) << "nothing to repaint";
    EXPECT_EQ(out[0], (Card{7, 7}));
    EXPECT_EQ(out[1], (Card{7, 7}));
  }
}

// A card operation repaints the hand before and after the change; the host
// may release the control from the first, and the change still finds it.
TEST_F(CardHandControlTest, ReleasedFromACardOperationsRepaintItGoesWhenTheOperationReturns) {
  ICardHandControl* control = PlacedControl(10, 10, 100, 50, kThreeCards);
  ASSERT_NE(control, nullptr);
  CHookedTracker tracker(world->GetUpdateTracker());
  ASSERT_TRUE(AttachThrough(host, tree, world->GetContainer(), &tracker, control->GetHandle()));
  // Taken after the control is attached, so the release is the only expected change to the count.
  const size_t before = LiveComponentCount();
  size_t inside = 0;
  // Runs inside AddCard, from the repaint it asks for. The count taken right after Release must
  // still include the control, because the operation in progress keeps it alive; freeing it there
  // would leave AddCard working on a deleted object.
  tracker.invalidate.armed = [&] {
    Forget(control);
    control->Release(0);
    inside = LiveComponentCount();
  };
  CardHandOf(control)->AddCard(PackCard(MakeCard(2, 5)));
  // Proves that a repaint reached the hook; otherwise the release would not have run.
  ASSERT_GT(tracker.invalidate.calls, 0);
  EXPECT_EQ(inside, before) << "freed inside its own operation";
  // The postponed deletion has happened by the time AddCard returns, and it accounts for exactly
  // one component.
  EXPECT_EQ(LiveComponentCount(), before - 1);
}

}  // namespace
}  // namespace zelvo_test

// The card hand (926) as a host sees it: through its view, its data interface and
// its relay, drawing with the reference host's images and fill.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "elements/card_hand.h"
#include "elements/card_marks.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/host/relay_target.h"
#include "host/zelvo_ptr.h"
#include "recording_owner.h"
#include "slot_of.h"

// Card lives in the global namespace, so its comparison and printing do too.
static bool operator==(const Card& a, const Card& b) {
  return a.suit == b.suit && a.rank == b.rank;
}
// The casts make the two bytes print as numbers; a char-sized field streamed directly would come
// out as a character.
static void PrintTo(const Card& card, std::ostream* os) {
  *os << "(" << static_cast<int>(card.suit) << ", " << static_cast<int>(card.rank) << ")";
}

namespace zelvo_test {
namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kRaise = 15;  // the default raise and spacing
constexpr unsigned kDefaultMarkColour = 0xE0FF;
constexpr int kMarkAlpha = 64;

// For suits 1 to 4 and ranks 1 to 13 the frame is (suit - 1) * 13 + (rank - 1), so kD gives 3 * 13
// + 12 = 51.
constexpr Card kA = {1, 1};   // frame 0
constexpr Card kB = {2, 2};   // frame 14
constexpr Card kC = {3, 3};   // frame 28
constexpr Card kD = {4, 13};  // frame 51
// Suit 0 holds the special cards. This one is frame 52 of the faces image, or frame 0 of an extra
// image that has frames.
constexpr Card kJoker = {0, 14};
// Frame 54 of the faces image, or frame 2 of an extra image that has frames.
constexpr Card kBack = {0, 0};
// Preset into output cards, so that a call which must not write can be told from one that wrote a
// plausible card.
constexpr Card kUntouched = {77, 77};
// The same idea for rectangles: it differs from the all-zero rectangle that GetBandRect writes
// when a band touches fewer than two cards.
constexpr RECT kLeftAlone = {-7, -7, -7, -7};

// A default-constructed pointer creates its own property set and tests false if that failed. The
// set is released when the pointer leaves scope, which the live counts in these tests rely on.
typedef TZelvoPtr<IPropertySet, ID_PROPERTY_SET> CPropertiesPtr;

// One image operation reduced to what the tests compare. The equality and PrintTo below let
// googletest compare whole vectors of these and print readable differences.
struct DrawnCard {
  std::string image;  // "faces", "specials" or the name the op carries
  int frame;
  int x;
  int y;
};
bool operator==(const DrawnCard& a, const DrawnCard& b) {
  return a.image == b.image && a.frame == b.frame && a.x == b.x && a.y == b.y;
}
void PrintTo(const DrawnCard& d, std::ostream* os) {
  *os << d.image << " frame " << d.frame << " at (" << d.x << ", " << d.y << ")";
}

// One fill operation. The rectangle is the one asked of the host, so it shows how far the hand
// itself cut the overlay.
struct Overlay {
  RECT rect;
  unsigned colour;
  int alpha;
};
bool operator==(const Overlay& a, const Overlay& b) {
  return a.rect == b.rect && a.colour == b.colour && a.alpha == b.alpha;
}
// std::hex stays set on the stream, so std::dec has to come back before the alpha is written.
void PrintTo(const Overlay& o, std::ostream* os) {
  *os << "fill " << o.rect << " colour 0x" << std::hex << o.colour << std::dec << " alpha "
      << o.alpha;
}

// Gives each test a hand with the faces image loaded and a 400 by 300 surface that records its
// drawing operations. The helpers deal, read back, mark and draw, then turn the recorded
// operations into comparable values. Recorded operations pile up across draws, so a test that
// draws repeatedly calls ClearOps between its cases.
class CardHandTest : public ElementTest {
 protected:
  // The card pictures are large enough to be worth writing once for all tests.
  static void SetUpTestSuite() {
    // CardHandMissingTest inherits this pair of functions, so googletest runs it once for each
    // suite. The folder must therefore be created afresh here and deleted at the end of each
    // suite.
    s_pictures = new TestFolder;
    // 55 frames: 52 for the suits, two for suit 0 with ranks 14 and 15, and one for {0, 0}.
    s_faces =
        WriteStripPng(*s_pictures, "cards@55.png", 55, kCardWidth, kCardHeight, &SolidFramePixel);
    // Three frames, in the order {0, 14}, {0, 15}, {0, 0}.
    s_specials =
        WriteStripPng(*s_pictures, "specials@3.png", 3, kCardWidth, kCardHeight, &SolidFramePixel);
  }
  static void TearDownTestSuite() {
    delete s_pictures;
    s_pictures = nullptr;
  }

  void SetUp() override {
    ElementTest::SetUp();
    m_view = NewHand();
    ASSERT_NE(m_view, nullptr);
    // A second interface of the same object, not a second object. Releasing m_view ends this
    // pointer's use as well.
    m_hand = InterfaceCast<ICardHand>(m_view);
    m_surface = NewSurface(400, 300);
    ASSERT_TRUE(m_surface);
  }
  void TearDown() override {
    // The marked cards outlive every hand; no test leaves its marks to the next.
    ReplaceMarkedCards(nullptr);
    ElementTest::TearDown();
  }

  // Returns null if the host cannot create the hand, so callers check it first. The null second
  // path leaves the extra image unloaded, and all frames then come from the faces.
  ICardHandView* NewHand() {
    ICardHandView* view = Create<ICardHandView>(ID_CARD_HAND);
    if (view != nullptr) InterfaceCast<ICardHand>(view)->SetImages(s_faces.c_str(), nullptr);
    return view;
  }

  // Replaces the cards held, and their selection with them. The vector dies when this returns, so
  // the hand has to keep its own copies.
  static void Deal(ICardHand* hand, std::vector<Card> cards) {
    hand->SetCards(cards.data(), static_cast<int>(cards.size()));
  }
  // Asks twice: with no buffer GetCards still returns the number held, which sizes the vector for
  // the second call. For an empty hand both calls pass a maximum of 0.
  static std::vector<Card> CardsOf(ICardHand* hand) {
    std::vector<Card> cards(static_cast<size_t>(hand->GetCards(nullptr, 0)));
    hand->GetCards(cards.data(), static_cast<int>(cards.size()));
    return cards;
  }
  // Works like CardsOf. The cards come in hand order, not in the order they were selected.
  static std::vector<Card> SelectedOf(ICardHand* hand) {
    std::vector<Card> cards(static_cast<size_t>(hand->GetSelectedCards(nullptr, 0)));
    hand->GetSelectedCards(cards.data(), static_cast<int>(cards.size()));
    return cards;
  }

  // Marks cards for every hand, as a holder does.
  static void Mark(ICardHandView* view, const char* list) {
    // ASSERT_TRUE returns from this helper alone, so a failure here is recorded while the calling
    // test goes on.
    CPropertiesPtr properties;
    ASSERT_TRUE(properties);
    properties->SetString(PID_CARD_MARKED, list);
    view->ApplyProperties(properties.Get());
  }

  // Goes through DrawClipped, which ignores visibility, with a clip as large as the surface. The
  // result is 1 when the hand could draw and 0 when it could not.
  int DrawAt(ICardHandView* view, int x, int y) {
    return view->DrawClipped(m_surface.get(), x, y, &m_whole);
  }

  // Keeps the recording order, which is also the painting order: a later card lies over an earlier
  // one.
  std::vector<DrawnCard> DrawnImages() {
    std::vector<DrawnCard> drawn;
    for (const RefHostDrawOp& op : Ops(m_surface.get()))
      if (op.kind == REFHOST_OP_IMAGE) drawn.push_back({ImageOf(op), op.frame, op.x, op.y});
    return drawn;
  }
  std::vector<Overlay> Overlays() {
    std::vector<Overlay> fills;
    for (const RefHostDrawOp& op : Ops(m_surface.get()))
      if (op.kind == REFHOST_OP_FILL) fills.push_back({op.requested, op.colour, op.alpha});
    return fills;
  }
  // Shows how faces and overlays interleave, which the two filtered lists above cannot.
  std::vector<int> OpKinds() {
    std::vector<int> kinds;
    for (const RefHostDrawOp& op : Ops(m_surface.get())) kinds.push_back(op.kind);
    return kinds;
  }

  // The operation stores the name in a fixed array, so a long path may arrive cut short. Both
  // paths are cut to the same length before comparing: an array of 64 bytes would leave 63
  // characters and the terminator.
  std::string ImageOf(const RefHostDrawOp& op) const {
    const std::string name = op.name;
    const size_t kept = sizeof(op.name) - 1;
    if (name == s_faces.substr(0, kept)) return "faces";
    if (name == s_specials.substr(0, kept)) return "specials";
    return name;
  }

  static TestFolder* s_pictures;
  static std::string s_faces;
  static std::string s_specials;

  // m_view and m_hand are two interfaces of the one hand under test.
  ICardHandView* m_view = nullptr;
  ICardHand* m_hand = nullptr;
  SurfacePtr m_surface;
  const RECT m_whole = {0, 0, 400, 300};
};

TestFolder* CardHandTest::s_pictures = nullptr;
std::string CardHandTest::s_faces;
std::string CardHandTest::s_specials;

// Checks the object's memory layout. With 8-byte pointers the view lies at offset 0, the data
// interface at 8 and IComponent at 16. Reordering the base classes of CCardHand would move them
// and break a host that relies on these places.
TEST_F(CardHandTest, TheHostFindsTheViewTheDataInterfaceAndIComponentInThatOrder) {
  IComponent* component = ComponentFromInterface(m_view);
  // The downcast goes through the template base in two steps. Each static_cast adjusts the
  // address, so the offsets below are measured from the start of the whole object.
  auto* object = static_cast<CCardHand*>(static_cast<TComponentBase<CCardHand>*>(component));
  const char* start = reinterpret_cast<const char*>(object);
  const std::ptrdiff_t pointer = static_cast<std::ptrdiff_t>(sizeof(void*));
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<ICardHandView*>(object)) - start, 0);
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<ICardHand*>(object)) - start, pointer);
  EXPECT_EQ(reinterpret_cast<const char*>(static_cast<IComponent*>(object)) - start, 2 * pointer);
  EXPECT_EQ(InterfaceFromComponent<ICardHandView>(component), static_cast<ICardHandView*>(object));
  // Converting to the view and back must give the same component pointer, although the two
  // addresses differ by two pointers.
  EXPECT_EQ(ComponentFromInterface(InterfaceFromComponent<ICardHandView>(component)), component);
  EXPECT_EQ(InterfaceCast<ICardHand>(m_view), static_cast<ICardHand*>(object));
  EXPECT_EQ(component->GetComponentID(), ID_CARD_HAND);
}

TEST(CardHandSlots, TheViewIsAVisualElementFollowedByTheHandsOwnOperationsAndTheTail) {
  // The size of one pointer means a table of functions and no data members, as a binary interface
  // needs.
  EXPECT_EQ(sizeof(ICardHandView), sizeof(void*));
  EXPECT_SLOT(ICardHandView, DrawClipped, 0);
  EXPECT_SLOT(ICardHandView, Draw, 1);
  EXPECT_SLOT(ICardHandView, GetWidth, 2);
  EXPECT_SLOT(ICardHandView, GetHeight, 3);
  EXPECT_SLOT(ICardHandView, ReservedQuery1, 4);
  EXPECT_SLOT(ICardHandView, GetAlpha, 5);
  EXPECT_SLOT(ICardHandView, SetAlpha, 6);
  EXPECT_SLOT(ICardHandView, IsVisible, 7);
  EXPECT_SLOT(ICardHandView, SetVisible, 8);
  EXPECT_SLOT(ICardHandView, SetParentVisible, 9);
  EXPECT_SLOT(ICardHandView, ReservedQuery2, 10);
  EXPECT_SLOT(ICardHandView, SetOwner, 11);
  EXPECT_SLOT(ICardHandView, SetClipRect, 12);
  EXPECT_SLOT(ICardHandView, GetClipRect, 13);
  EXPECT_SLOT(ICardHandView, SetTag, 14);
  EXPECT_SLOT(ICardHandView, GetTag, 15);
  EXPECT_SLOT(ICardHandView, SetHostValue, 16);
  EXPECT_SLOT(ICardHandView, ApplyProperties, 17);
  // The card operations take slots 18 to 20, between ApplyProperties and the closing four.
  // Inserting or reordering a virtual function above would shift each slot after it, and a host
  // calling by slot would reach the wrong function.
  EXPECT_SLOT(ICardHandView, HitTestCard, 18);
  EXPECT_SLOT(ICardHandView, GetBandRect, 19);
  EXPECT_SLOT(ICardHandView, ToggleBand, 20);
  EXPECT_SLOT(ICardHandView, Uninitialise, 21);
  EXPECT_SLOT(ICardHandView, GetConfigPath, 22);
  EXPECT_SLOT(ICardHandView, OnOwnerChanged, 23);
  EXPECT_SLOT(ICardHandView, OnVisibilityChanged, 24);
}

// A host calls these by position too, so the declaration order is part of the contract. The slots
// run from 0 to 19 without a hole.
TEST(CardHandSlots, TheDataInterfaceHoldsTheTwentyCardListOperations) {
  EXPECT_EQ(sizeof(ICardHand), sizeof(void*));
  EXPECT_SLOT(ICardHand, SetImages, 0);
  EXPECT_SLOT(ICardHand, SetRaise, 1);
  EXPECT_SLOT(ICardHand, SetSpacing, 2);
  EXPECT_SLOT(ICardHand, SetHorizontal, 3);
  EXPECT_SLOT(ICardHand, GetHorizontal, 4);
  EXPECT_SLOT(ICardHand, SetForwardOrder, 5);
  EXPECT_SLOT(ICardHand, GetForwardOrder, 6);
  EXPECT_SLOT(ICardHand, AddCard, 7);
  EXPECT_SLOT(ICardHand, RemoveCardAt, 8);
  EXPECT_SLOT(ICardHand, RemoveCard, 9);
  EXPECT_SLOT(ICardHand, SetCards, 10);
  EXPECT_SLOT(ICardHand, ToggleSelectAt, 11);
  EXPECT_SLOT(ICardHand, ToggleSelect, 12);
  EXPECT_SLOT(ICardHand, RemoveSelected, 13);
  EXPECT_SLOT(ICardHand, ClearCards, 14);
  EXPECT_SLOT(ICardHand, GetSelectedCards, 15);
  EXPECT_SLOT(ICardHand, GetCards, 16);
  EXPECT_SLOT(ICardHand, SetGap, 17);
  EXPECT_SLOT(ICardHand, RemoveGap, 18);
  EXPECT_SLOT(ICardHand, ClearSelection, 19);
}

TEST(CardHandSlots, TheRelayHasSevenOperations) {
  EXPECT_EQ(sizeof(IOwnerRelay), sizeof(void*));
  EXPECT_SLOT(IOwnerRelay, Relay0, 0);
  EXPECT_SLOT(IOwnerRelay, Relay1, 1);
  EXPECT_SLOT(IOwnerRelay, Relay2, 2);
  EXPECT_SLOT(IOwnerRelay, Relay3, 3);
  EXPECT_SLOT(IOwnerRelay, Relay4, 4);
  EXPECT_SLOT(IOwnerRelay, Relay5, 5);
  EXPECT_SLOT(IOwnerRelay, Relay6, 6);
}

TEST(CardValue, ACardTravelsAsSuitInTheLowByteAndRankInTheNext) {
  // Rank 13 is 0x0D in the second byte and suit 4 is 0x04 in the lowest.
  EXPECT_EQ(PackCard(Card{4, 13}), 0x0D04);
  // Negative values keep just their low eight bits: -1 becomes 0xFF and -2 becomes 0xFE. Without
  // that masking, the sign bits of the suit would spill over the rank.
  EXPECT_EQ(PackCard(Card{-1, -2}), 0xFEFF);
  EXPECT_EQ(UnpackCard(0x7A5A0D04), (Card{4, 13})) << "the upper bits mean nothing";
  // The extremes of a signed byte survive the round trip, so unpacking has to restore the sign.
  EXPECT_EQ(UnpackCard(PackCard(Card{-128, 127})), (Card{-128, 127}));
}

TEST_F(CardHandTest, ANewHandKeepsItsDefaultSizeUntilItsFirstLayout) {
  // Created directly rather than by NewHand, because SetImages would already run a layout and
  // replace the default size.
  ICardHandView* fresh = Create<ICardHandView>(ID_CARD_HAND);
  ASSERT_NE(fresh, nullptr);
  // The defaults equal one card, 71 by 96, plus 15 each way. A layout of an empty row would give a
  // width of 1 instead.
  EXPECT_EQ(fresh->GetWidth(), 86);
  EXPECT_EQ(fresh->GetHeight(), 111);
  EXPECT_EQ(InterfaceCast<ICardHand>(fresh)->GetHorizontal(), 1);
  EXPECT_EQ(InterfaceCast<ICardHand>(fresh)->GetForwardOrder(), 1);
  EXPECT_EQ(InterfaceCast<ICardHand>(fresh)->GetCards(nullptr, 0), 0);
  // The hand accepts the call but stays opaque: the alpha reads 255 afterwards.
  fresh->SetAlpha(100);
  EXPECT_EQ(fresh->GetAlpha(), 255);
}

// Suits 1 to 4 fill frames 0 to 51, suit 0 has three frames of its own, and any other pair tested
// here falls back to frame 0. Suit and rank must be checked separately, not just the computed
// frame: {5, 1} would compute to 52, {1, 14} to 13 and {4, -13} to 25, all of them existing frames
// of other cards.
TEST_F(CardHandTest, EachCardShowsItsFrameOfTheFacesImage) {
  struct Case {
    Card card;
    int frame;
  };
  const Case cases[] = {{{1, 1}, 0},   {{1, 13}, 12}, {{2, 1}, 13},  {{4, 13}, 51},
                        {{0, 14}, 52}, {{0, 15}, 53}, {{0, 0}, 54},  {{5, 1}, 0},
                        {{1, 0}, 0},   {{1, 14}, 0},  {{0, 1}, 0},   {{0, 16}, 0},
                        {{-1, 5}, 0},  {{4, -13}, 0}, {{0, -14}, 0}, {{-128, 127}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.card));
    Deal(m_hand, {c.card});
    m_surface->ClearOps();
    EXPECT_EQ(DrawAt(m_view, 0, 0), 1);
    // An unselected card in a row lies 15 below the top of the hand, which leaves room for it to
    // rise when selected.
    EXPECT_EQ(DrawnImages(), (std::vector<DrawnCard>{{"faces", c.frame, 0, kRaise}}));
  }
}

// Once the extra image has frames, suit 0 with ranks 14, 15 and 0 uses its frames 0, 1 and 2.
// Ordinary and unknown cards keep using the faces. An image that failed to load has no frames, so
// it counts as absent.
TEST_F(CardHandTest, AnExtraImageWithFramesShowsTheJokersAndTheBack) {
  struct Case {
    const char* extra;  // loaded as the extra image; null for none
    Card card;
    DrawnCard drawn;
  };
  // No file is written under this name, so loading it fails.
  const std::string missing = m_folder.PathOf("missing@3.png");
  const Case cases[] = {
      {"specials", kBack, {"specials", 2, 0, kRaise}},
      {"specials", kJoker, {"specials", 0, 0, kRaise}},
      {"specials", Card{0, 15}, {"specials", 1, 0, kRaise}},
      {"specials", kD, {"faces", 51, 0, kRaise}},
      {"specials", Card{9, 9}, {"faces", 0, 0, kRaise}},
      {"missing", kBack, {"faces", 54, 0, kRaise}},
      {nullptr, kBack, {"faces", 54, 0, kRaise}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.extra ? c.extra : "no extra") + " " +
                 ::testing::PrintToString(c.card));
    // Each case needs a fresh hand: a null path keeps the image already loaded, so a reused hand
    // would still hold the previous case's extra image.
    ICardHandView* view = NewHand();
    ASSERT_NE(view, nullptr);
    if (c.extra != nullptr)
      InterfaceCast<ICardHand>(view)->SetImages(
          nullptr, std::string(c.extra) == "specials" ? s_specials.c_str() : missing.c_str());
    Deal(InterfaceCast<ICardHand>(view), {c.card});
    m_surface->ClearOps();
    DrawAt(view, 0, 0);
    EXPECT_EQ(DrawnImages(), (std::vector<DrawnCard>{c.drawn}));
    Release(view);
  }
}

// Along the hand, the size is the sum of the steps between neighbouring cards plus one whole card.
// Across it, a row adds the raise to the card height, while a column is just one card wide. Three
// cards 15 apart in a row give 15 + 15 + 71 = 101 by 96 + 15 = 111.
TEST_F(CardHandTest, LayoutSizesTheHandFromTheCardsTheGapsAndTheRaise) {
  struct Case {
    const char* name;
    int horizontal;
    int count;  // cards dealt
    int spacing;
    int raise;
    // Each pair is a position and a gap. Position n lies between card n and card n + 1, counted
    // from one, so {1, 30} makes a row of three 30 + 15 + 71 = 116 wide. With three cards,
    // positions 1 and 2 matter and 0, 3 and -1 have no effect.
    std::vector<std::pair<int, int>> gaps;
    // In the wrapping case two steps of INT_MAX come to -2 in 32 bits, and -2 + 71 = 69. The sum
    // must wrap without signed overflow, which is undefined in C++.
    int width;
    int height;
  };
  const Case cases[] = {
      {"EmptyRow", 1, 0, 15, 15, {}, 1, kCardHeight + 15},
      {"EmptyColumn", 0, 0, 15, 15, {}, kCardWidth, 1},
      {"OneCard", 1, 1, 15, 15, {}, kCardWidth, kCardHeight + 15},
      {"ThreeCards", 1, 3, 15, 15, {}, 101, 111},
      {"ThreeCardsInAColumn", 0, 3, 15, 15, {}, kCardWidth, 30 + kCardHeight},
      {"AGapReplacesTheSpacing", 1, 3, 15, 15, {{1, 30}}, 116, 111},
      {"AGapInAColumn", 0, 3, 15, 15, {{2, 40}}, kCardWidth, 55 + kCardHeight},
      {"GapsOutsideTheHandCountForNothing", 1, 3, 15, 15, {{0, 50}, {3, 50}, {-1, 50}}, 101, 111},
      {"NegativeSpacingAndRaise", 1, 3, -10, -5, {}, 51, 91},
      {"SpacingWrapsLikeTheHost", 1, 3, INT_MAX, 0, {}, 69, kCardHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gaps outlive SetCards, so those of the previous case have to be removed first.
    m_hand->RemoveGap(-1);
    for (auto [position, gap] : c.gaps) m_hand->SetGap(position, gap);
    m_hand->SetRaise(c.raise);
    m_hand->SetSpacing(c.spacing);
    m_hand->SetHorizontal(c.horizontal);
    // Deal comes last because SetGap does not lay out. The layout it runs sees the gaps, raise,
    // spacing and orientation together.
    Deal(m_hand, std::vector<Card>(static_cast<size_t>(c.count), kA));
    EXPECT_EQ(m_view->GetWidth(), c.width);
    EXPECT_EQ(m_view->GetHeight(), c.height);
  }
}

TEST_F(CardHandTest, GapChangesWaitForTheNextLayout) {
  Deal(m_hand, {kA, kB, kC});
  ASSERT_EQ(m_view->GetWidth(), 101);
  m_hand->SetGap(1, 30);
  EXPECT_EQ(m_view->GetWidth(), 101);
  // Setting the raise to its present value changes nothing by itself but still runs a layout,
  // which picks up the pending gap: 30 + 15 + 71 = 116.
  m_hand->SetRaise(kRaise);
  EXPECT_EQ(m_view->GetWidth(), 116);
  m_hand->SetGap(2, 40);
  m_hand->RemoveGap(-1);
  m_hand->SetRaise(kRaise);
  EXPECT_EQ(m_view->GetWidth(), 101) << "-1 removes every gap";
  m_hand->SetGap(1, 30);
  m_hand->SetGap(2, 40);
  m_hand->RemoveGap(1);
  // Position 7 has no gap. Removing it must leave the gap at position 2 in place, which the width
  // of 15 + 40 + 71 = 126 confirms.
  m_hand->RemoveGap(7);
  m_hand->SetRaise(kRaise);
  EXPECT_EQ(m_view->GetWidth(), 15 + 40 + kCardWidth);
}

// A change to the cards or the look runs one layout and tells the owner once, even when nothing
// was altered, as when removing a card that is not there. Selection and gap changes, and the
// queries, send no notice.
TEST_F(CardHandTest, ListAndLookChangesLayOutAndAnnounceSelectionAndGapChangesDoNot) {
  struct Case {
    const char* name;
    std::function<void(ICardHand*, ICardHandView*)> change;
    bool laysOut;
  };
  Card out[4];
  const Card three[] = {kA, kB, kC};
  // The cases share one hand and run in order, each starting from what the last one left: AddCard
  // makes the fourth card that RemoveCardAt then takes away. Moving a case can change what later
  // ones do.
  const Case cases[] = {
      {"SetImages", [](ICardHand* h, ICardHandView*) { h->SetImages(nullptr, nullptr); }, true},
      {"SetRaise", [](ICardHand* h, ICardHandView*) { h->SetRaise(3); }, true},
      {"SetSpacing", [](ICardHand* h, ICardHandView*) { h->SetSpacing(20); }, true},
      {"SetHorizontal", [](ICardHand* h, ICardHandView*) { h->SetHorizontal(1); }, true},
      {"SetForwardOrder", [](ICardHand* h, ICardHandView*) { h->SetForwardOrder(1); }, true},
      {"AddCard", [](ICardHand* h, ICardHandView*) { h->AddCard(PackCard(kD)); }, true},
      {"RemoveCardAt", [](ICardHand* h, ICardHandView*) { h->RemoveCardAt(4); }, true},
      {"RemoveCardAtNowhere", [](ICardHand* h, ICardHandView*) { h->RemoveCardAt(9); }, true},
      {"RemoveCard", [](ICardHand* h, ICardHandView*) { h->RemoveCard(PackCard(kC)); }, true},
      {"RemoveCardAbsent", [](ICardHand* h, ICardHandView*) { h->RemoveCard(PackCard(kD)); }, true},
      {"SetCards", [&](ICardHand* h, ICardHandView*) { h->SetCards(three, 3); }, true},
      {"ToggleSelectAt", [](ICardHand* h, ICardHandView*) { h->ToggleSelectAt(1); }, false},
      {"ToggleSelect", [](ICardHand* h, ICardHandView*) { h->ToggleSelect(PackCard(kB)); }, false},
      {"ToggleBand", [](ICardHand*, ICardHandView* v) { v->ToggleBand(5, 20, 40, 30); }, false},
      {"ClearSelection", [](ICardHand* h, ICardHandView*) { h->ClearSelection(); }, false},
      {"SetGap", [](ICardHand* h, ICardHandView*) { h->SetGap(1, 40); }, false},
      {"RemoveGap", [](ICardHand* h, ICardHandView*) { h->RemoveGap(-1); }, false},
      {"GetCards", [&](ICardHand* h, ICardHandView*) { h->GetCards(out, 4); }, false},
      {"HitTestCard", [&](ICardHand*, ICardHandView* v) { v->HitTestCard(5, 20, out); }, false},
      {"ToggleSelectAgain", [](ICardHand* h, ICardHandView*) { h->ToggleSelectAt(1); }, false},
      {"RemoveSelected", [](ICardHand* h, ICardHandView*) { h->RemoveSelected(); }, true},
      {"ClearCards", [](ICardHand* h, ICardHandView*) { h->ClearCards(); }, true},
  };
  Deal(m_hand, {kA, kB, kC});
  RecordingOwner owner;
  // Attached after the deal, so that the deal's own notice is not recorded.
  m_view->SetOwner(&owner, nullptr);
  const RECT clip = {0, 0, 1000, 1000};
  // The clip is far larger than the hand, so the visible rectangle reported is the whole hand.
  m_view->SetClipRect(&clip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner.rects.clear();
    c.change(m_hand, m_view);
    if (!c.laysOut) {
      EXPECT_EQ(owner.rects.size(), 0u);
      continue;
    }
    ASSERT_EQ(owner.rects.size(), 1u);
    EXPECT_EQ(owner.rects[0].element, static_cast<IVisualElement*>(m_view));
    EXPECT_EQ(owner.rects[0].visible, (RECT{0, 0, m_view->GetWidth(), m_view->GetHeight()}));
  }
  EXPECT_EQ(owner.visibility.size(), 0u);
}

// A selected card in a row is drawn 15 higher than its neighbours, while in a column selection
// moves nothing. Reversing the order keeps the places and reverses the drawing, so the first card
// ends up on top.
TEST_F(CardHandTest, CardsArePlacedByOrientationOrderAndSelection) {
  struct Case {
    const char* name;
    int horizontal;
    int forward;
    // The steps of 15 and 25 put the cards at offsets 0, 15 and 40, so a row drawn at x 10 has
    // them at 10, 25 and 50. Its selected card stays at y 20 and the others drop to 35. A column
    // has the same offsets downwards: 20, 35 and 60.
    std::vector<DrawnCard> drawn;  // in drawing order
  };
  // Spacing 15, then a gap of 25; the second card selected; drawn at (10, 20).
  const Case cases[] = {
      {"ForwardRow", 1, 1, {{"faces", 0, 10, 35}, {"faces", 14, 25, 20}, {"faces", 28, 50, 35}}},
      {"ForwardColumn", 0, 1, {{"faces", 0, 10, 20}, {"faces", 14, 10, 35}, {"faces", 28, 10, 60}}},
      {"ReversedRowFromTheFarEdge",
       1,
       0,
       {{"faces", 28, 50, 35}, {"faces", 14, 25, 20}, {"faces", 0, 10, 35}}},
      {"ReversedColumnFromTheFarEdge",
       0,
       0,
       {{"faces", 28, 10, 60}, {"faces", 14, 10, 35}, {"faces", 0, 10, 20}}},
  };
  Deal(m_hand, {kA, kB, kC});
  // SetGap does not lay out by itself; SetHorizontal in the loop does it before the first draw.
  m_hand->SetGap(2, 25);
  m_hand->ToggleSelectAt(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_hand->SetHorizontal(c.horizontal);
    m_hand->SetForwardOrder(c.forward);
    m_surface->ClearOps();
    EXPECT_EQ(DrawAt(m_view, 10, 20), 1);
    EXPECT_EQ(DrawnImages(), c.drawn);
  }
}

// Each face and overlay gets the part of its card's rectangle that lies inside the clip. The first
// card covers x 10 to 81 and y 35 to 131, which the clip cuts to {10, 40, 60, 80}.
TEST_F(CardHandTest, EachCardIsClippedToItsOwnRectangleWithinTheClip) {
  Deal(m_hand, {kA, kB, kC});
  m_hand->ToggleSelectAt(2);
  Mark(m_view, "[1,1]");
  // The clip is in surface coordinates, like the drawing position, and not relative to the hand.
  const RECT clip = {0, 40, 60, 80};
  EXPECT_EQ(m_view->DrawClipped(m_surface.get(), 10, 20, &clip), 1);
  // The first card's face and its overlay, then the second and third faces.
  EXPECT_EQ(OpKinds(), (std::vector<int>{REFHOST_OP_IMAGE, REFHOST_OP_FILL, REFHOST_OP_IMAGE,
                                         REFHOST_OP_IMAGE}));
  EXPECT_EQ(Overlays(), (std::vector<Overlay>{{{10, 40, 60, 80}, kDefaultMarkColour, kMarkAlpha}}));
  std::vector<RECT> faces;
  for (const RefHostDrawOp& op : Ops(m_surface.get()))
    if (op.kind == REFHOST_OP_IMAGE) faces.push_back(op.clip);
  // The left edges are the cards' own, 10, 25 and 40. The right, top and bottom edges come from
  // the clip, because all three cards reach beyond it there, the raised one too.
  EXPECT_EQ(faces, (std::vector<RECT>{{10, 40, 60, 80}, {25, 40, 60, 80}, {40, 40, 60, 80}}));
  EXPECT_EQ(m_surface->GetPixel(55, 60), SolidFrameColour(28)) << "the last card lies on top";
  EXPECT_EQ(m_surface->GetPixel(55, 85), 0u) << "nothing is painted outside the clip";
}

// The marked list is shared by all hands, so setting it through one view changes what the other
// draws. An overlay follows its own card's face at once, before the next card, so that a later
// card covers the overlay as well as the face.
TEST_F(CardHandTest, MarkedCardsCarryTheOverlayInEveryHand) {
  ICardHandView* other = NewHand();
  ASSERT_NE(other, nullptr);
  Deal(m_hand, {kD, kB, kJoker});
  Deal(InterfaceCast<ICardHand>(other), {kJoker, kA});
  Mark(m_view, "[4,13];[0,14]");

  DrawAt(m_view, 0, 0);
  DrawAt(other, 0, 150);
  EXPECT_EQ(OpKinds(), (std::vector<int>{REFHOST_OP_IMAGE, REFHOST_OP_FILL, REFHOST_OP_IMAGE,
                                         REFHOST_OP_IMAGE, REFHOST_OP_FILL, REFHOST_OP_IMAGE,
                                         REFHOST_OP_FILL, REFHOST_OP_IMAGE}));
  EXPECT_EQ(Overlays(), (std::vector<Overlay>{
                            {{0, kRaise, kCardWidth, kRaise + kCardHeight}, 0xE0FF, kMarkAlpha},
                            {{30, kRaise, 30 + kCardWidth, kRaise + kCardHeight}, 0xE0FF, 64},
                            {{0, 165, kCardWidth, 165 + kCardHeight}, 0xE0FF, kMarkAlpha}}));
  EXPECT_NE(m_surface->GetPixel(5, 50), SolidFrameColour(51)) << "the overlay shows";
  // The first card's overlay spans x 0 to 71, but the second face is painted after it and hides it
  // from x 15 on.
  EXPECT_EQ(m_surface->GetPixel(20, 50), SolidFrameColour(14)) << "an unmarked card stays clean";

  // Any hand's list replaces the one set, even a list without a single card.
  for (const char* none : {"", ";;"}) {
    SCOPED_TRACE(std::string("list \"") + none + "\"");
    // Marks the second card first, so that the empty list has something to take away.
    Mark(m_view, "[2,2]");
    Mark(other, none);
    m_surface->ClearOps();
    DrawAt(m_view, 0, 0);
    DrawAt(other, 0, 150);
    EXPECT_EQ(Overlays(), std::vector<Overlay>{});
  }
}

// The colour belongs to one hand, while the marked list belongs to all. The other hand therefore
// gains the mark but shows it in the default colour.
TEST_F(CardHandTest, TheMarkColourChangesTheColourButNotTheAlpha) {
  ICardHandView* other = NewHand();
  ASSERT_NE(other, nullptr);
  Deal(m_hand, {kA});
  Deal(InterfaceCast<ICardHand>(other), {kA});
  {
    // The inner scope releases this set before the count below, so a count of 0 also means that
    // the hand kept no set of its own after recolouring its overlay.
    CPropertiesPtr properties;
    ASSERT_TRUE(properties);
    properties->SetUInt(PID_CARD_MARK_COLOR, 0x123456);
    properties->SetString(PID_CARD_MARKED, "[1,1]");
    m_view->ApplyProperties(properties.Get());
  }
  EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), 0) << "the colour's set is given back";
  DrawAt(m_view, 0, 0);
  DrawAt(other, 100, 0);
  const RECT first = {0, kRaise, kCardWidth, kRaise + kCardHeight};
  const RECT second = {100, kRaise, 100 + kCardWidth, kRaise + kCardHeight};
  EXPECT_EQ(Overlays(), (std::vector<Overlay>{{first, 0x123456, kMarkAlpha},
                                              {second, kDefaultMarkColour, kMarkAlpha}}))
      << "each hand has its own overlay";
}

// Sees the hand as each layout announces itself: size, orientation, and whether
// (and in which colour) it would draw an overlay over its first card.
class SnapshotOwner : public RecordingOwner {
 public:
  struct Snapshot {
    int width;
    int height;
    int horizontal;
    int forward;
    unsigned overlay;  // 0: none drawn
  };
  explicit SnapshotOwner(IRefHostSurface* surface) : m_pSurface(surface) {}

  // Draws the hand from inside its own notice. This works because the hand has its new size and
  // places ready before it calls the owner; a notice sent earlier would record stale values here.
  int OnRectChanged(IVisualElement* element, const RECT* visibleRect) override {
    // A downcast that holds because this owner is attached to card hands alone.
    auto* view = static_cast<ICardHandView*>(element);
    const RECT whole = {0, 0, 400, 300};
    m_pSurface->ClearOps();
    view->DrawClipped(m_pSurface, 0, 0, &whole);
    unsigned overlay = 0;
    RefHostDrawOp op;
    // GetOp returns 0 past the last operation, which ends the loop. If several fills were drawn,
    // the last colour stays.
    for (int i = 0; m_pSurface->GetOp(i, &op); ++i)
      if (op.kind == REFHOST_OP_FILL) overlay = op.colour;
    snapshots.push_back({view->GetWidth(), view->GetHeight(), InterfaceCast<ICardHand>(view)->GetHorizontal(),
                         InterfaceCast<ICardHand>(view)->GetForwardOrder(), overlay});
    return RecordingOwner::OnRectChanged(element, visibleRect);
  }

  std::vector<Snapshot> snapshots;

 private:
  IRefHostSurface* m_pSurface;
};
bool operator==(const SnapshotOwner::Snapshot& a, const SnapshotOwner::Snapshot& b) {
  return a.width == b.width && a.height == b.height && a.horizontal == b.horizontal &&
         a.forward == b.forward && a.overlay == b.overlay;
}
void PrintTo(const SnapshotOwner::Snapshot& s, std::ostream* os) {
  *os << s.width << " x " << s.height << (s.horizontal ? " row" : " column")
      << (s.forward ? " forward" : " reversed") << " overlay 0x" << std::hex << s.overlay;
}

// The order is image, extra image, mark colour, marked list, raise, spacing, orientation, card
// order. Colour and list run no layout, so eight properties give six snapshots, and the overlay
// first appears in the third, with the new raise.
TEST_F(CardHandTest, PropertiesApplyInTheirFixedOrder) {
  // Not made by NewHand, because the faces must arrive through the property set.
  ICardHandView* view = Create<ICardHandView>(ID_CARD_HAND);
  ASSERT_NE(view, nullptr);
  ICardHand* hand = InterfaceCast<ICardHand>(view);
  Deal(hand, {kA, kB});  // before any image: cards of no size
  SnapshotOwner owner(m_surface.get());
  view->SetOwner(&owner, nullptr);
  CPropertiesPtr properties;
  ASSERT_TRUE(properties);
  // Set in reverse, so the set's own order cannot pass for the hand's.
  properties->SetInt(PID_CARD_FORWARD, 0);
  properties->SetInt(PID_CARD_HORIZONTAL, 0);
  properties->SetUInt(PID_CARD_SPACING, 20);
  properties->SetUInt(PID_CARD_RAISE, 5);
  properties->SetString(PID_CARD_MARKED, "[1,1]");
  properties->SetUInt(PID_CARD_MARK_COLOR, 0x00AA00);
  properties->SetString(PID_CARD_EXTRA_IMAGE, s_specials.c_str());
  properties->SetString(PID_CARD_IMAGE, s_faces.c_str());
  view->ApplyProperties(properties.Get());
  typedef SnapshotOwner::Snapshot S;
  // The width starts as 15 + 71 and becomes 20 + 71 with the new spacing. Raise 5 brings the
  // height from 96 + 15 to 96 + 5. Turning to a column then gives 71 by 20 + 96, where the raise
  // no longer counts.
  EXPECT_EQ(owner.snapshots, (std::vector<S>{{15 + kCardWidth, kCardHeight + 15, 1, 1, 0},
                                             {15 + kCardWidth, kCardHeight + 15, 1, 1, 0},
                                             {15 + kCardWidth, kCardHeight + 5, 1, 1, 0x00AA00},
                                             {20 + kCardWidth, kCardHeight + 5, 1, 1, 0x00AA00},
                                             {kCardWidth, 20 + kCardHeight, 0, 1, 0x00AA00},
                                             {kCardWidth, 20 + kCardHeight, 0, 0, 0x00AA00}}));
}

// Raise, spacing and mark colour are read as unsigned, orientation and order as signed, the list
// and the images as strings. Each is stored here with another type and must be ignored without a
// conversion or a layout.
TEST_F(CardHandTest, APropertyIsAppliedOnlyWhenPresentWithItsOwnType) {
  Deal(m_hand, {kA, kB});
  // Without a mark set beforehand, a list or colour wrongly applied below would leave nothing to
  // notice.
  Mark(m_view, "[1,1]");
  RecordingOwner owner;
  m_view->SetOwner(&owner, nullptr);
  CPropertiesPtr properties;
  ASSERT_TRUE(properties);
  properties->SetInt(PID_CARD_RAISE, 40);
  properties->SetInt(PID_CARD_SPACING, 40);
  properties->SetUInt(PID_CARD_HORIZONTAL, 0);
  properties->SetUInt(PID_CARD_FORWARD, 0);
  properties->SetUInt(PID_CARD_MARKED, 0);
  properties->SetInt(PID_CARD_MARK_COLOR, 0x123456);
  properties->SetUInt(PID_CARD_IMAGE, 1);
  m_view->ApplyProperties(properties.Get());
  // A null set is accepted and changes nothing.
  m_view->ApplyProperties(nullptr);
  EXPECT_EQ(owner.rects.size(), 0u);
  EXPECT_EQ(m_view->GetWidth(), 15 + kCardWidth);
  EXPECT_EQ(m_view->GetHeight(), kRaise + kCardHeight);
  EXPECT_EQ(m_hand->GetHorizontal(), 1);
  EXPECT_EQ(m_hand->GetForwardOrder(), 1);
  DrawAt(m_view, 0, 0);
  EXPECT_EQ(Overlays(),
            (std::vector<Overlay>{{{0, kRaise, kCardWidth, kRaise + kCardHeight}, 0xE0FF, 64}}))
      << "marks and colour as before";
}

// Where cards overlap, the later one wins, as it is painted on top. Left and top edges belong to a
// card, right and bottom edges do not: the last card spans 30 to 101, so x 100 hits and 101
// misses. A miss leaves the output card as it was.
TEST_F(CardHandTest, HitTestFindsTheTopmostCardUnderThePoint) {
  struct Case {
    int x;
    int y;
    int hit;
    Card card;
  };
  // Three cards 15 apart, the second selected (its top at 0, the others at 15).
  const Case cases[] = {
      {0, 15, 1, kA},
      {0, 14, 0, kUntouched},
      {14, 110, 1, kA},
      {14, 111, 0, kUntouched},
      {15, 0, 1, kB},
      {20, 100, 1, kA},  // below the raised card, the first one shows
      {35, 50, 1, kC},
      {100, 50, 1, kC},
      {101, 50, 0, kUntouched},
      {-1, 50, 0, kUntouched},
      {INT_MIN, INT_MAX, 0, kUntouched},
      {INT_MAX, INT_MIN, 0, kUntouched},
  };
  Deal(m_hand, {kA, kB, kC});
  m_hand->ToggleSelectAt(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    Card out = kUntouched;
    EXPECT_EQ(m_view->HitTestCard(c.x, c.y, &out), c.hit);
    EXPECT_EQ(out, c.card);
  }
  EXPECT_EQ(m_view->HitTestCard(35, 50, nullptr), 1) << "a hit needs nowhere to write";
}

// Columns and reversed hands answer no hit, write no band rectangle and toggle nothing. The point
// (35, 50) lies on a card in each of these layouts, so the refusal comes from the orientation or
// order and not from a miss.
TEST_F(CardHandTest, OnlyAForwardRowPicksCards) {
  struct Case {
    int horizontal;
    int forward;
  };
  Deal(m_hand, {kA, kB, kC});
  for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "horizontal " << c.horizontal << " forward " << c.forward);
    m_hand->SetHorizontal(c.horizontal);
    m_hand->SetForwardOrder(c.forward);
    Card out = kUntouched;
    EXPECT_EQ(m_view->HitTestCard(35, 50, &out), 0);
    EXPECT_EQ(out, kUntouched);
    RECT band = kLeftAlone;
    m_view->GetBandRect(5, 20, 40, 30, &band);
    EXPECT_EQ(band, kLeftAlone);
    m_view->ToggleBand(5, 20, 40, 30);
    EXPECT_EQ(SelectedOf(m_hand), std::vector<Card>{});
  }
}

// A card's strip is the part not covered by the next card. A band touching at least two strips
// yields the smallest rectangle around them; the corners may come in any order.
TEST_F(CardHandTest, TheBandRectangleCoversTheStripsOfTheCardsItTouches) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    // All zeros when the band starts inside the hand but touches one card or none. When the start
    // point lies outside the 101 by 111 hand nothing is written, and the right and bottom edges
    // already count as outside.
    RECT expected;
  };
  // Three unselected cards 15 apart: strips {0, 15, 15, 111}, {15, 15, 30, 111}
  // and the whole last card {30, 15, 101, 111}.
  const Case cases[] = {
      {"OneCardIsNoBand", 5, 20, 10, 30, {0, 0, 0, 0}},
      {"TwoCards", 5, 20, 20, 30, {0, 15, 30, 111}},
      {"ThreeCards", 5, 20, 90, 30, {0, 15, 101, 111}},
      {"CornersInEitherOrder", 20, 30, 5, 20, {0, 15, 30, 111}},
      {"ALineGrowsToAPixel", 5, 50, 40, 50, {0, 15, 101, 111}},
      {"AboveTheCards", 5, 2, 40, 10, {0, 0, 0, 0}},
      {"EndFarAwayOneCard", 5, 20, INT_MIN, INT_MAX, {0, 0, 0, 0}},
      {"EndFarAwayAllCards", 5, 20, INT_MAX, INT_MIN, {0, 15, 101, 111}},
      {"StartOnTheRightEdge", 101, 20, 5, 20, kLeftAlone},
      {"StartOnTheBottomEdge", 20, 111, 5, 20, kLeftAlone},
      {"StartLeftOfTheHand", -1, 20, 40, 30, kLeftAlone},
  };
  Deal(m_hand, {kA, kB, kC});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RECT band = kLeftAlone;
    m_view->GetBandRect(c.x1, c.y1, c.x2, c.y2, &band);
    EXPECT_EQ(band, c.expected);
  }
  // A null rectangle is accepted; the call then has nowhere to write and just returns.
  m_view->GetBandRect(5, 20, 40, 30, nullptr);
  EXPECT_EQ(SelectedOf(m_hand), std::vector<Card>{}) << "measuring a band selects nothing";
}

// Unlike GetBandRect, a single touched card is enough here. A start point outside the hand toggles
// nothing.
TEST_F(CardHandTest, ToggleBandFlipsEveryCardWhoseStripTheBandTouches) {
  struct Case {
    const char* name;
    std::vector<int> selectedBefore;  // positions
    int x1, y1, x2, y2;
    std::vector<Card> selectedAfter;
    // False for the raised card: its strip begins at y 0, so a band from y 2 to 5 touches and
    // lowers it. The strip then begins at 15, and the same band finds nothing the second time.
    bool restores;  // the same band again gives the selection back
  };
  const Case cases[] = {
      {"TwoCards", {}, 5, 20, 20, 30, {kA, kB}, true},
      {"APointTogglesTheCardUnderIt", {}, 29, 20, 29, 20, {kB}, true},
      // Lowered, the card leaves the band.
      {"ARaisedCardsStripIsRaised", {2}, 20, 2, 25, 5, {}, false},
      {"FlipsBothWays", {1}, 5, 20, 20, 30, {kB}, true},
      {"StartOutsideTheHand", {3}, 120, 20, 5, 20, {kC}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new deal also drops the selection left by the previous case.
    Deal(m_hand, {kA, kB, kC});
    for (int position : c.selectedBefore) m_hand->ToggleSelectAt(position);
    const std::vector<Card> before = SelectedOf(m_hand);
    m_view->ToggleBand(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(SelectedOf(m_hand), c.selectedAfter);
    m_view->ToggleBand(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(SelectedOf(m_hand), c.restores ? before : c.selectedAfter);
  }
}

// Both operations return 1 when the position names a card and 0 otherwise. The range has to be
// checked before the position becomes a zero-based index, since subtracting one from INT_MIN would
// overflow.
TEST_F(CardHandTest, PositionsCountFromOneAndOthersChangeNothing) {
  struct Case {
    int position;
    int result;
    std::vector<Card> afterRemove;
  };
  const Case cases[] = {{1, 1, {kB, kC}},           {3, 1, {kA, kB}},
                        {2, 1, {kA, kC}},           {0, 0, {kA, kB, kC}},
                        {4, 0, {kA, kB, kC}},       {-1, 0, {kA, kB, kC}},
                        {INT_MIN, 0, {kA, kB, kC}}, {INT_MAX, 0, {kA, kB, kC}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Deal(m_hand, {kA, kB, kC});
    EXPECT_EQ(m_hand->ToggleSelectAt(c.position), c.result);
    // One card is selected after a valid position and none after any other, so the expected count
    // equals the expected result.
    EXPECT_EQ(SelectedOf(m_hand).size(), static_cast<size_t>(c.result));
    EXPECT_EQ(m_hand->RemoveCardAt(c.position), c.result);
    EXPECT_EQ(CardsOf(m_hand), c.afterRemove);
  }
}

// Cards are matched by value, and of two equal ones the first is taken. The hand holds kA twice,
// so toggling and then removing it both act on the card at position 1.
TEST_F(CardHandTest, CardOperationsTakeTheFirstEqualCard) {
  Deal(m_hand, {kA, kB, kA});
  EXPECT_EQ(m_hand->ToggleSelect(PackCard(kA) | 0x7FFF0000), 1) << "only 16 bits name the card";
  EXPECT_EQ(m_hand->ToggleSelect(PackCard(kD)), 0);
  EXPECT_EQ(m_hand->RemoveCard(PackCard(kA)), 1);
  EXPECT_EQ(CardsOf(m_hand), (std::vector<Card>{kB, kA}));
  EXPECT_EQ(SelectedOf(m_hand), std::vector<Card>{}) << "the selected first card went";
  EXPECT_EQ(m_hand->RemoveCard(PackCard(kD)), 0);
  // The high bits must be dropped when adding as well, and the negative suit must come back as -3.
  m_hand->AddCard(PackCard(Card{-3, 100}) | static_cast<int>(0xA5A50000u));
  EXPECT_EQ(CardsOf(m_hand), (std::vector<Card>{kB, kA, Card{-3, 100}}));
}

// The cards are toggled as fourth, then second, yet come back as second, fourth, because the
// selection is a flag on each card and not a separate list.
TEST_F(CardHandTest, SelectionIsKeptInHandOrderUntilClearedOrRemoved) {
  Deal(m_hand, {kA, kB, kC, kD});
  m_hand->ToggleSelectAt(4);
  m_hand->ToggleSelect(PackCard(kB));
  EXPECT_EQ(SelectedOf(m_hand), (std::vector<Card>{kB, kD}));
  m_hand->ClearSelection();
  EXPECT_EQ(SelectedOf(m_hand), std::vector<Card>{});
  m_hand->ToggleSelectAt(1);
  m_hand->ToggleSelectAt(3);
  m_hand->RemoveSelected();
  EXPECT_EQ(CardsOf(m_hand), (std::vector<Card>{kB, kD}));
  // Removing the selected cards runs a layout, so the width is that of two cards: 15 + 71.
  EXPECT_EQ(m_view->GetWidth(), 15 + kCardWidth);
  m_hand->AddCard(PackCard(kA));
  EXPECT_EQ(SelectedOf(m_hand), std::vector<Card>{}) << "new cards come unselected";
  m_hand->ClearCards();
  EXPECT_EQ(m_hand->GetCards(nullptr, 0), 0);
}

// The return value is the number of matching cards, whatever was copied. A maximum of zero or
// less, or a null buffer, copies nothing, which lets a caller ask for the size first.
TEST_F(CardHandTest, CopiesNeverExceedMaxOrTheBuffer) {
  struct Case {
    int max;
    bool buffer;
    size_t copied;
  };
  const Case cases[] = {{0, true, 0},       {-5, true, 0}, {INT_MIN, true, 0},
                        {1, true, 1},       {3, true, 3},  {8, true, 4},
                        {INT_MAX, true, 4}, {5, false, 0}, {INT_MAX, false, 0}};
  Deal(m_hand, {kA, kB, kC, kD});
  // Selecting all four cards makes both functions return the same cards, so one table serves for
  // both.
  m_hand->ToggleSelectAt(1);
  m_hand->ToggleSelectAt(2);
  m_hand->ToggleSelectAt(3);
  m_hand->ToggleSelectAt(4);
  const std::vector<Card> all = {kA, kB, kC, kD};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "max " << c.max << (c.buffer ? "" : " without a buffer"));
    for (int selected = 0; selected < 2; ++selected) {
      // Twice as long as the hand, so that a write beyond the expected cards shows as a changed
      // kUntouched entry and stays inside the vector.
      std::vector<Card> out(8, kUntouched);
      Card* buffer = c.buffer ? out.data() : nullptr;
      int count =
          selected ? m_hand->GetSelectedCards(buffer, c.max) : m_hand->GetCards(buffer, c.max);
      EXPECT_EQ(count, 4);
      std::vector<Card> expected(all.begin(), all.begin() + static_cast<long>(c.copied));
      expected.resize(8, kUntouched);
      EXPECT_EQ(out, expected) << (selected ? "GetSelectedCards" : "GetCards");
    }
  }
}

// A null array or a count of zero or less empties the hand, and a count above kMaxCards is cut to
// it.
TEST_F(CardHandTest, SetCardsTakesNothingFromBadArgumentsAndAtMostTheLimit) {
  // Exactly as long as the limit, so that reading any further for the huge count would run past
  // the end of the array.
  std::vector<Card> many(static_cast<size_t>(CCardHand::kMaxCards), kB);
  struct Case {
    const char* name;
    const Card* cards;
    int count;
    int held;
  };
  const Case cases[] = {
      {"Two", many.data(), 2, 2},
      {"None", many.data(), 0, 0},
      {"NegativeCount", many.data(), -3, 0},
      {"NoArray", nullptr, 5, 0},
      {"NoArrayHugeCount", nullptr, INT_MAX, 0},
      {"AbsurdCountReadsOnlyUpToTheLimit", many.data(), INT_MAX, CCardHand::kMaxCards},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with one selected card, so that a call which left the old cards or their
    // selection behind would be noticed.
    Deal(m_hand, {kA});
    m_hand->ToggleSelectAt(1);
    m_hand->SetCards(c.cards, c.count);
    EXPECT_EQ(m_hand->GetCards(nullptr, 0), c.held);
    EXPECT_EQ(m_hand->GetSelectedCards(nullptr, 0), 0);
  }
  // The last case above left the hand full, so this card is dropped without a word and cannot be
  // found for removal below.
  m_hand->AddCard(PackCard(kC));
  EXPECT_EQ(m_hand->GetCards(nullptr, 0), CCardHand::kMaxCards) << "a full hand takes no more";
  EXPECT_EQ(m_hand->RemoveCard(PackCard(kC)), 0);
}

TEST_F(CardHandTest, DrawClippedIgnoresVisibilityWhichOnlyDrawHonours) {
  Deal(m_hand, {kA});
  const RECT all = {0, 0, 400, 300};
  // A clip covering the surface leaves invisibility as the reason why Draw paints nothing.
  m_view->SetClipRect(&all);
  m_view->SetVisible(0);
  // Returns 1 although nothing is painted: being hidden does not count as a failure.
  EXPECT_EQ(m_view->Draw(m_surface.get(), 0, 0), 1);
  EXPECT_EQ(DrawnImages(), std::vector<DrawnCard>{});
  EXPECT_EQ(DrawAt(m_view, 0, 0), 1);
  EXPECT_EQ(DrawnImages(), (std::vector<DrawnCard>{{"faces", 0, 0, kRaise}}));
}

// Both missing arguments are answered with 0. The card is marked so that the operation count
// covers the overlay too.
TEST_F(CardHandTest, DrawClippedWithoutASurfaceOrAClipDrawsNothing) {
  Deal(m_hand, {kA});
  Mark(m_view, "[1,1]");
  EXPECT_EQ(m_view->DrawClipped(nullptr, 0, 0, &m_whole), 0);
  EXPECT_EQ(m_view->DrawClipped(m_surface.get(), 0, 0, nullptr), 0);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
}

// Records which slot was reached and returns a different number from each query, so that two
// forwarders swapped by mistake give a wrong result or a wrong order of calls.
class FakeRelayTarget : public IRelayTarget {
 public:
  int RelayQuery0() override { return Note(0, 10); }
  int RelayQuery1(int a) override {
    argument = a;
    return Note(1, 11);
  }
  int RelayQuery2(IVisualElement* e) override {
    element = e;
    return Note(2, 12);
  }
  int RelayQuery3() override { return Note(3, 13); }
  void RelayNotify4() override { Note(4, 0); }
  void RelayNotify5() override { Note(5, 0); }
  void RelayNotify6() override { Note(6, 0); }

  std::vector<int> calls;
  int argument = 0;
  IVisualElement* element = nullptr;

 private:
  int Note(int slot, int result) {
    calls.push_back(slot);
    return result;
  }
};

// Without a target the queries answer 0 and the notifications do nothing. The target is the second
// argument of SetOwner and works without an owner.
TEST_F(CardHandTest, TheRelayForwardsToTheTargetAndNamesTheHandItself) {
  auto* object =
      static_cast<CCardHand*>(static_cast<TComponentBase<CCardHand>*>(ComponentFromInterface(m_view)));
  IOwnerRelay* relay = static_cast<IOwnerRelay*>(object);
  EXPECT_EQ(relay->Relay0(), 0);
  EXPECT_EQ(relay->Relay1(5), 0);
  EXPECT_EQ(relay->Relay2(5), 0);
  EXPECT_EQ(relay->Relay3(), 0);
  relay->Relay4();
  relay->Relay5();
  relay->Relay6();

  FakeRelayTarget target;
  m_view->SetOwner(nullptr, &target);
  EXPECT_EQ(relay->Relay0(), 10);
  EXPECT_EQ(relay->Relay1(7), 11);
  // The argument is not passed on: the target receives the hand's own visual element in its place,
  // as the last check shows.
  EXPECT_EQ(relay->Relay2(1234), 12);
  EXPECT_EQ(relay->Relay3(), 13);
  relay->Relay4();
  relay->Relay5();
  relay->Relay6();
  EXPECT_EQ(target.calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(target.argument, 7);
  EXPECT_EQ(target.element, static_cast<IVisualElement*>(m_view));
}

// The list is split at semicolons and empty pieces are skipped. A piece that cannot be read still
// gives an entry, with 0 for each number not reached.
TEST(CardMarkList, TokensAreReadAsTwoTwoCharacterNumbersInBrackets) {
  struct Case {
    const char* text;
    std::vector<Card> cards;
  };
  // White space before a number is skipped, and the number then takes at most two characters, a
  // sign included. A comma must follow at once or the rank stays 0: "[123,4]" reads 12, meets the
  // 3 and gives {12, 0}, and "[-12,3]" gives {-1, 0}. Text after the second number is ignored, so
  // the closing bracket may be missing.
  const Case cases[] = {
      {nullptr, {}},
      {"", {}},
      {";;;", {}},
      {"[1,13];[0,14]", {{1, 13}, {0, 14}}},
      {";[1,2];;[3,4];", {{1, 2}, {3, 4}}},
      {"[1,2]", {{1, 2}}},
      {"[1,2", {{1, 2}}},
      {"[7]", {{7, 0}}},
      {"1,2", {{0, 0}}},
      {" [1,2]", {{0, 0}}},
      {" ", {{0, 0}}},
      {"[ 1,\t\n2]", {{1, 2}}},
      {"[\v1,\f2];[\r3,4]", {{1, 2}, {3, 4}}},
      {"[ ", {{0, 0}}},
      {"[5, ", {{5, 0}}},
      {"[1 ,2]", {{1, 0}}},
      {"[123,4]", {{12, 0}}},
      {"[1,234]", {{1, 23}}},
      {"[-5,+7]", {{-5, 7}}},
      {"[-12,3]", {{-1, 0}}},
      {"[99,-9]", {{99, -9}}},
      {"[-,5]", {{0, 0}}},
      {"[+,5]", {{0, 0}}},
      {"[x,5]", {{0, 0}}},
      {"[,5]", {{0, 0}}},
      {"[4,x]", {{4, 0}}},
      {"[1,2]junk;[3,4]", {{1, 2}, {3, 4}}},
      {"[\xff,1];[2,\x80]", {{0, 0}, {2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : "null");
    std::vector<Card> cards;
    for (const CardEntry& entry : ParseMarkedCards(c.text)) {
      // Parsed entries share their type with the cards of a hand, but a marked card carries no
      // selection.
      EXPECT_EQ(entry.selected, 0);
      cards.push_back(entry.card);
    }
    EXPECT_EQ(cards, c.cards);
  }
}

// What the hand does when the host could not give it one of its components.
class CardHandMissingTest : public CardHandTest {
 protected:
  // The host's counts then belong to the hand under test alone.
  void SetUp() override {
    CardHandTest::SetUp();
    // The hand made by the base class holds two images and a fill, which would otherwise add to
    // the live counts. Both pointers are cleared because they named that one object.
    Release(m_view);
    m_view = nullptr;
    m_hand = nullptr;
  }

  // A hand made while the host fails as `fail` says, then undone.
  ICardHandView* HandWithout(const std::function<void()>& fail) {
    // The failure has to be in place before Create, since the hand obtains its images, fill and
    // property set while it is made. Reset follows at once so that later creations succeed, and
    // SetImages does not bring a missing image back.
    fail();
    ICardHandView* view = Create<ICardHandView>(ID_CARD_HAND);
    m_client->Reset();
    if (view != nullptr) InterfaceCast<ICardHand>(view)->SetImages(s_faces.c_str(), s_specials.c_str());
    return view;
  }

  // Every operation, with ordinary arguments: none may fail for want of a host part.
  void ExerciseEverything(ICardHandView* view) {
    ICardHand* hand = InterfaceCast<ICardHand>(view);
    Deal(hand, {kA, kBack, kJoker});
    hand->AddCard(PackCard(kD));
    hand->ToggleSelectAt(2);
    hand->SetGap(1, 30);
    Card out[4];
    RECT band = kLeftAlone;
    view->HitTestCard(5, 20, out);
    view->GetBandRect(5, 20, 50, 30, &band);
    view->ToggleBand(5, 20, 50, 30);
    CPropertiesPtr properties;
    if (properties) {
      properties->SetUInt(PID_CARD_MARK_COLOR, 0x00FF00);
      properties->SetString(PID_CARD_MARKED, "[1,1];[4,13]");
      properties->SetUInt(PID_CARD_SPACING, 12);
      view->ApplyProperties(properties.Get());
    }
    view->DrawClipped(m_surface.get(), 0, 0, &m_whole);
    view->Draw(m_surface.get(), 0, 0);
    hand->GetSelectedCards(out, 4);
    hand->RemoveSelected();
    hand->RemoveGap(-1);
    hand->ClearCards();
  }
};

TEST_F(CardHandMissingTest, WithoutTheFacesCardsHaveNoSizeAndNothingIsDrawn) {
  // The faces are the first component a hand asks for and the extra image is the second, so these
  // numbers choose which of the two is missing.
  ICardHandView* view = HandWithout([&] { m_client->FailNthCreation(1); });
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 1);
  Deal(InterfaceCast<ICardHand>(view), {kA, kB, kJoker});
  // The cards count as zero wide and high, which leaves two steps of 15 across and the raise of 15
  // down.
  EXPECT_EQ(view->GetWidth(), 30) << "the gaps alone";
  EXPECT_EQ(view->GetHeight(), kRaise);
  // The result is 0 for the whole hand, even though the extra image is loaded and has a frame for
  // the joker.
  EXPECT_EQ(view->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
  Card out = kUntouched;
  EXPECT_EQ(view->HitTestCard(5, 5, &out), 0);
  RECT band = kLeftAlone;
  // The start point lies inside the 30 by 15 hand, so the rectangle is written, as zeros, and not
  // left alone.
  view->GetBandRect(1, 1, 29, 10, &band);
  EXPECT_EQ(band, (RECT{0, 0, 0, 0})) << "no card has a strip to touch";
}

TEST_F(CardHandMissingTest, WithoutTheExtraImageEveryFrameComesFromTheFaces) {
  ICardHandView* view = HandWithout([&] { m_client->FailNthCreation(2); });
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 1);
  Deal(InterfaceCast<ICardHand>(view), {kBack, kJoker});
  DrawAt(view, 0, 0);
  EXPECT_EQ(DrawnImages(),
            (std::vector<DrawnCard>{{"faces", 54, 0, kRaise}, {"faces", 52, 15, kRaise}}));
}

// The fill is configured through a property set while the hand is made. Losing either one costs
// just the overlay: the faces are still drawn and the call still returns 1.
TEST_F(CardHandMissingTest, WithoutTheFillOrItsSetUpMarkedCardsShowWithoutOverlay) {
  struct Case {
    const char* name;
    int failing;
  };
  for (const Case& c : {Case{"NoFill", ID_FILL_ELEMENT}, Case{"NoPropertySet", ID_PROPERTY_SET}}) {
    SCOPED_TRACE(c.name);
    ICardHandView* view = HandWithout([&] { m_client->FailComponent(c.failing, 1); });
    ASSERT_NE(view, nullptr);
    Deal(InterfaceCast<ICardHand>(view), {kA, kB});
    // The marks themselves are set, because Reset has already run and this call gets its own
    // property set.
    Mark(view, "[1,1];[2,2]");
    m_surface->ClearOps();
    EXPECT_EQ(DrawAt(view, 0, 0), 1);
    EXPECT_EQ(DrawnImages(),
              (std::vector<DrawnCard>{{"faces", 0, 0, kRaise}, {"faces", 14, 15, kRaise}}));
    EXPECT_EQ(Overlays(), std::vector<Overlay>{});
    Release(view);
  }
}

// Whichever component is missing, the hand itself is still created and accepts the whole sequence
// of operations.
TEST_F(CardHandMissingTest, AHandWithoutAnyHostComponentStillAnswersEverything) {
  struct Case {
    const char* name;
    std::function<void()> fail;
  };
  const Case cases[] = {
      {"NoFaces", [&] { m_client->FailNthCreation(1); }},
      {"NoExtraImage", [&] { m_client->FailNthCreation(2); }},
      {"NoFill", [&] { m_client->FailComponent(ID_FILL_ELEMENT, 1); }},
      {"NoPropertySet", [&] { m_client->FailComponent(ID_PROPERTY_SET, 1); }},
      {"NoHostAtAll",
       [&] {
         m_client->FailComponent(ID_IMAGE, 1);
         m_client->FailComponent(ID_FILL_ELEMENT, 1);
         m_client->FailComponent(ID_PROPERTY_SET, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ICardHandView* view = HandWithout(c.fail);
    ASSERT_NE(view, nullptr);
    ExerciseEverything(view);
    EXPECT_EQ(InterfaceCast<ICardHand>(view)->GetCards(nullptr, 0), 0);
    // Released before the next case, so that one hand at a time holds host components.
    Release(view);
  }
}

TEST_F(CardHandTest, ReleasingAHandGivesBackEveryHostComponentItObtained) {
  // One image for the faces and one for the extra pictures: the hand obtains both although NewHand
  // loads just the first.
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 2);
  EXPECT_EQ(m_client->LiveCount(ID_FILL_ELEMENT), 1);
  EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), 0) << "the overlay's set went at once";
  Deal(m_hand, {kA});
  Mark(m_view, "[1,1]");
  DrawAt(m_view, 0, 0);
  // Both m_view and m_hand are invalid from here on, so the checks below ask the client alone.
  Release(m_view);
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 0);
  EXPECT_EQ(m_client->LiveCount(ID_FILL_ELEMENT), 0);
  EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), 0);
}

}  // namespace
}  // namespace zelvo_test

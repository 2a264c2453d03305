// The number display (1120) as a host sees it: how it sizes itself, which frames
// of its image it draws where, and how it copes with odd numbers and a missing
// image.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "element_fixture.h"
#include "elements/number_display.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"
#include "recording_owner.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// Drives a number display through its interface and reads the outcome from two places: the size it
// reports and the image requests logged by the surface. Apply carries a Settings into a fresh
// property set and hands that to the display; DrawnFrames and FramesAndClips then turn the log
// into lists that can be compared. The log grows until ClearOps, so a test that draws in rounds
// clears it between them. Once the display has an image component and settings, its width is
// positions * (frame width + spacing) - spacing. A RecordingOwner collects the announced visible
// rectangles where a test needs them.
constexpr int kFrameWidth = 10;
constexpr int kFrameHeight = 16;
// All bits set, or -1 when read as signed. It asks for as many positions as the value needs,
// unlike 0xFFFFFFFE and its neighbours, which count as explicit negative positions.
constexpr unsigned kAutomatic = 0xFFFFFFFF;
// Neither zero nor equal to kOriginY, so a lost origin or swapped axes would show in the expected
// positions.
constexpr int kOriginX = 5;
constexpr int kOriginY = 7;

// Filled by position in the tests. Spacing comes before leadingZeros here, while NumberCase has
// them the other way round.
struct Settings {
  std::string image;  // empty: not set
  int value;
  unsigned digits;
  unsigned spacing;
  int leadingZeros;
};

class NumberDisplayTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_display = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
    ASSERT_NE(m_display, nullptr);
    m_surface = NewSurface(300, 100);
    ASSERT_TRUE(m_surface);
  }

  // The test owns the sets it makes this way; ComponentReleaser gives each back when its holder
  // goes out of scope.
  typedef std::unique_ptr<IComponent, ComponentReleaser> SetHolder;
  SetHolder NewSet() { return SetHolder(m_client->CreateComponent(ID_PROPERTY_SET, 0)); }
  // The pointer is borrowed from the holder and is good only while the holder lives.
  static IPropertySet* Props(const SetHolder& set) {
    return InterfaceFromComponent<IPropertySet>(set.get());
  }

  std::string Image(int frames) { return Strip("frames", frames, kFrameWidth, kFrameHeight); }

  // The setter types matter: value and leading zeros go in as int, digits and spacing as unsigned,
  // because a property of another type is ignored. The set is released on return, so nothing may
  // keep using p afterwards.
  void Apply(INumberDisplay* display, const Settings& s) {
    SetHolder set = NewSet();
    IPropertySet* p = Props(set);
    // An empty path leaves the property out of the set instead of setting it to an empty string.
    if (!s.image.empty()) p->SetString(PID_NUMBER_IMAGE, s.image.c_str());
    p->SetInt(PID_NUMBER_VALUE, s.value);
    p->SetUInt(PID_NUMBER_DIGITS, s.digits);
    p->SetUInt(PID_NUMBER_SPACING, s.spacing);
    p->SetInt(PID_NUMBER_LEADING_ZEROS, s.leadingZeros);
    display->ApplyProperties(p);
  }

  // In drawing order.
  std::vector<Drawn> DrawnFrames() { return DrawnImages(m_surface.get()); }

  struct FrameClip {
    int frame;
    RECT clip;
    bool operator==(const FrameClip& o) const { return frame == o.frame && clip == o.clip; }
    friend void PrintTo(const FrameClip& f, std::ostream* os) {
      *os << "frame " << f.frame << " clipped to " << f.clip;
    }
  };
  // Fills and other requests are skipped, but an image request whose clip is empty stays in the
  // list, so the index still matches the drawing order.
  std::vector<FrameClip> FramesAndClips() {
    std::vector<FrameClip> drawn;
    for (const RefHostDrawOp& op : Ops(m_surface.get()))
      if (op.kind == REFHOST_OP_IMAGE) drawn.push_back({op.frame, op.clip});
    return drawn;
  }

  INumberDisplay* m_display = nullptr;
  SurfacePtr m_surface;
  const RECT m_whole = {0, 0, 300, 100};
};

// ---- Layout the host relies on ---------------------------------------------

TEST_F(NumberDisplayTest, TheHostFindsTheMainInterfaceOnePointerBeforeIComponent) {
  IComponent* component = ComponentFromInterface(m_display);
  // The two static casts step down through TComponentBase, so the compiler works out the real
  // offset of the IComponent part. The checks below compare that with the single pointer a host
  // steps over without knowing the class.
  auto* object =
      static_cast<CNumberDisplay*>(static_cast<TComponentBase<CNumberDisplay>*>(component));
  EXPECT_EQ(static_cast<void*>(static_cast<INumberDisplay*>(object)), static_cast<void*>(object));
  EXPECT_EQ(reinterpret_cast<char*>(component) - reinterpret_cast<char*>(object),
            static_cast<std::ptrdiff_t>(sizeof(void*)));
  EXPECT_EQ(InterfaceFromComponent<INumberDisplay>(component), m_display);
  EXPECT_EQ(component->GetComponentID(), ID_NUMBER_DISPLAY);
}

TEST(NumberDisplaySlots, INumberDisplay) {
  // One pointer in size means a single virtual table and no data. The slots below are positions in
  // that table: inserting or reordering a virtual method shifts the ones after it and breaks
  // callers built against the old order.
  EXPECT_EQ(sizeof(INumberDisplay), sizeof(void*));
  EXPECT_SLOT(INumberDisplay, DrawClipped, 0);
  EXPECT_SLOT(INumberDisplay, GetHeight, 3);
  EXPECT_SLOT(INumberDisplay, SetAlpha, 6);
  EXPECT_SLOT(INumberDisplay, SetHostValue, 16);
  EXPECT_SLOT(INumberDisplay, SetValue, 17);
  EXPECT_SLOT(INumberDisplay, ApplyProperties, 18);
  EXPECT_SLOT(INumberDisplay, Uninitialise, 19);
  EXPECT_SLOT(INumberDisplay, GetConfigPath, 20);
  EXPECT_SLOT(INumberDisplay, OnOwnerChanged, 21);
  EXPECT_SLOT(INumberDisplay, OnVisibilityChanged, 22);
}

// ---- Values -----------------------------------------------------------------

struct NumberCase {
  const char* name;
  // Ten frames are the digits 0 to 9. Of 22 frames, 0 is the plus sign and 1 to 10 the digits of a
  // positive number or zero; 11 is the minus sign and 12 to 21 the digits of a negative one. So
  // -42 is drawn with frames 11, 12 + 4 = 16 and 12 + 2 = 14.
  int frames;  // of the image
  int value;
  unsigned digits;
  int leadingZeros;
  unsigned spacing;
  int width;
  // Listed as a reader sees them, without the origin; the test adds the origin and reverses the
  // order.
  std::vector<std::pair<int, int>> framesFromTheLeft;  // frame, offset in the element
};
// Found by the test framework through the argument's type, so a failure shows the case's name
// instead of its raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberDisplayValueTest : public NumberDisplayTest,
                               public ::testing::WithParamInterface<NumberCase> {};

// For 305 with spacing 2 the step is 12 and the width 3 * 12 - 2 = 34. The offsets 0, 12 and 24
// become x = 5, 17 and 29, and the requests are expected as frames 5, 0, 3, starting at the right.
TEST_P(NumberDisplayValueTest, SizesItselfAndDrawsRightToLeft) {
  const NumberCase& c = GetParam();
  Apply(m_display, {Image(c.frames), c.value, c.digits, c.spacing, c.leadingZeros});
  EXPECT_EQ(m_display->GetWidth(), c.width);
  EXPECT_EQ(m_display->GetHeight(), kFrameHeight);
  // The result is 1 even for cases that expect no frame at all: with an image of 10 or 22 frames,
  // having nothing to show is not a failure.
  EXPECT_EQ(m_display->DrawClipped(m_surface.get(), kOriginX, kOriginY, &m_whole), 1);
  std::vector<Drawn> expected;
  for (auto [frame, offset] : c.framesFromTheLeft)
    expected.push_back({frame, kOriginX + offset, kOriginY});
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(DrawnFrames(), expected);
}

// A digit count does not include the sign: 42 with 4 digits in signed mode takes 5 positions, 5 *
// 12 - 2 = 58 wide. Zero has no sign, so 4 digits stay 4 positions. Negative counts go through the
// same sums: 0xFFFFFFFB is -5, giving -5 * 12 - 2 = -62, and with -2 positions the lone zero sits
// one frame left of the width, at -26 - 10 = -36. In digits mode a negative value has no frames
// for its digits, yet they still take up room.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberDisplayValueTest,
    ::testing::Values(
        NumberCase{"Digits", 10, 305, kAutomatic, 0, 2, 34, {{3, 0}, {0, 12}, {5, 24}}},
        NumberCase{"DigitsWithLeadingZeros",
                  10,
                  305,
                  5,
                  1,
                  2,
                  58,
                  {{0, 0}, {0, 12}, {3, 24}, {0, 36}, {5, 48}}},
        NumberCase{"DigitsWithoutLeadingZeros", 10, 305, 5, 0, 2, 58, {{3, 24}, {0, 36}, {5, 48}}},
        NumberCase{"ZeroIsOneFrameWhateverThePositions", 10, 0, 3, 1, 2, 34, {{0, 24}}},
        NumberCase{"TooManyDigitsShowTheLowest", 10, 987, 2, 0, 0, 20, {{8, 0}, {7, 10}}},
        NumberCase{"NegativeDigitsAreNotDrawn", 10, -42, kAutomatic, 0, 0, 20, {}},
        NumberCase{"NegativeWithZerosShowsOnlyTheZeros", 10, -5, 3, 1, 0, 30, {{0, 0}, {0, 10}}},
        NumberCase{"LargestInt",
                  10,
                  INT_MAX,
                  kAutomatic,
                  0,
                  0,
                  100,
                  {{2, 0},
                   {1, 10},
                   {4, 20},
                   {7, 30},
                   {4, 40},
                   {8, 50},
                   {3, 60},
                   {6, 70},
                   {4, 80},
                   {7, 90}}},
        NumberCase{
            "NegativeSpacing", 10, 305, kAutomatic, 0, 0xFFFFFFFE, 26, {{3, 0}, {0, 8}, {5, 16}}},
        NumberCase{"NoPositions", 10, 5, 0, 1, 2, -2, {}},
        // An explicit negative count draws no digit yet still enters the width.
        NumberCase{"NegativePositionsGiveANegativeWidth", 10, 5, 0xFFFFFFFB, 1, 2, -62, {}},
        NumberCase{"ZeroWithNegativePositionsSitsLeftOfTheElement",
                  10,
                  0,
                  0xFFFFFFFE,
                  0,
                  2,
                  -26,
                  {{0, -36}}},
        NumberCase{"SignedZeroWithNegativePositions", 22, 0, 0xFFFFFFFD, 0, 0, -30, {{1, -40}}},
        NumberCase{"SignedNegativePositionsDrawNoSign", 22, -7, 0xFFFFFFFD, 1, 0, -20, {}},
        NumberCase{"SignedNegative", 22, -42, kAutomatic, 0, 2, 34, {{11, 0}, {16, 12}, {14, 24}}},
        NumberCase{"SignedWithLeadingZeros",
                  22,
                  42,
                  4,
                  1,
                  2,
                  58,
                  {{0, 0}, {1, 12}, {1, 24}, {5, 36}, {3, 48}}},
        NumberCase{"SignedWithoutLeadingZeros", 22, 42, 4, 0, 2, 58, {{0, 24}, {5, 36}, {3, 48}}},
        NumberCase{"SignedZero", 22, 0, kAutomatic, 0, 2, 10, {{1, 0}}},
        NumberCase{"SignedZeroTakesNoSignPosition", 22, 0, 4, 1, 0, 40, {{1, 30}}},
        NumberCase{"SignedPositionsRunOutBeforeTheSign",
                  22,
                  1234,
                  2,
                  0,
                  0,
                  30,
                  {{3, 0}, {4, 10}, {5, 20}}},
        NumberCase{"SignedSmallestInt",
                  22,
                  INT_MIN,
                  kAutomatic,
                  0,
                  0,
                  110,
                  {{11, 0},
                   {14, 10},
                   {13, 20},
                   {16, 30},
                   {19, 40},
                   {16, 50},
                   {20, 60},
                   {15, 70},
                   {18, 80},
                   {16, 90},
                   {20, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NumberDisplayTest, TheFrameCountChoosesTheMode) {
  struct Case {
    const char* name;
    int frames;  // 0: a file that does not exist
    int drawn;   // DrawClipped's result
    int width;
    int height;
  };
  // Frame counts other than 10 and 22 keep the size but refuse to draw. Without a file the frame
  // size is zero and only the gaps remain, 3 * 2 - 2 = 4. The last row returns to ten frames to
  // show that a failed image does not stick.
  const Case cases[] = {
      {"digits", 10, 1, 34, kFrameHeight},
      {"signed", 22, 1, 46, kFrameHeight},
      {"twelve frames", 12, 0, 34, kFrameHeight},
      {"one frame", 1, 0, 34, kFrameHeight},
      {"no file", 0, 0, 4, 0},
      {"digits again", 10, 1, 34, kFrameHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_surface->ClearOps();
    std::string image = c.frames > 0 ? Image(c.frames) : m_folder.PathOf("missing@10.png");
    Apply(m_display, {image, 305, kAutomatic, 2, 0});
    EXPECT_EQ(m_display->GetWidth(), c.width);
    EXPECT_EQ(m_display->GetHeight(), c.height);
    EXPECT_EQ(m_display->DrawClipped(m_surface.get(), 0, 0, &m_whole), c.drawn);
    // 305 gives three requests, and signed mode adds one for the plus sign.
    EXPECT_EQ(DrawnFrames().size(), c.drawn ? 3u + (c.frames == 22) : 0u);
  }
}

TEST_F(NumberDisplayTest, SetValueKeepsTheModeResizesAndAlwaysAnnounces) {
  RecordingOwner owner;
  m_display->SetOwner(&owner, nullptr);
  // Far larger than the display gets here, so the announced visible rectangle equals its full
  // size.
  const RECT clip = {0, 0, 1000, 1000};
  m_display->SetClipRect(&clip);
  // The image and the value have not been set yet, so the display still has no size.
  EXPECT_EQ(m_display->GetWidth(), 0);
  EXPECT_EQ(m_display->GetHeight(), 0);
  Apply(m_display, {Image(22), 0, kAutomatic, 2, 0});
  struct Step {
    int value;
    RECT visible;
    std::vector<int> frames;  // in drawing order
  };
  // The second -7 changes nothing but must be announced all the same. In signed mode -7 takes two
  // positions, 2 * 12 - 2 = 22, drawn as frame 12 + 7 = 19 and then the minus sign 11; 123 takes
  // four, 46 wide; 0 takes one.
  const Step steps[] = {{-7, {0, 0, 22, 16}, {19, 11}},
                        {-7, {0, 0, 22, 16}, {19, 11}},
                        {123, {0, 0, 46, 16}, {4, 3, 2, 0}},
                        {0, {0, 0, 10, 16}, {1}}};
  // Drops what was announced while setting up, so the loop counts only the SetValue calls.
  owner.rects.clear();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.value);
    m_surface->ClearOps();
    size_t before = owner.rects.size();
    m_display->SetValue(s.value);
    ASSERT_EQ(owner.rects.size(), before + 1);
    EXPECT_EQ(owner.rects.back().element, static_cast<IVisualElement*>(m_display));
    EXPECT_EQ(owner.rects.back().visible, s.visible);
    m_display->DrawClipped(m_surface.get(), 0, 0, &m_whole);
    std::vector<int> frames;
    for (const Drawn& d : DrawnFrames()) frames.push_back(d.frame);
    EXPECT_EQ(frames, s.frames);
  }
}

TEST_F(NumberDisplayTest, PropertiesOfTheWrongTypeAreIgnored) {
  Apply(m_display, {Image(10), 305, kAutomatic, 2, 0});
  ASSERT_EQ(m_display->GetWidth(), 34);
  struct Case {
    const char* name;
    void (*fill)(IPropertySet*);
    int width;
  };
  // The rows build on each other, since a property missing from a set keeps its earlier value. If
  // the mistyped rows were taken, five digits or the value 12345 would give 5 * 12 - 2 = 58 and a
  // spacing of 9 would give 3 * 19 - 9 = 48; the width of 34 shows they were not.
  const Case cases[] = {
      {"digits as int", [](IPropertySet* p) { p->SetInt(PID_NUMBER_DIGITS, 5); }, 34},
      {"spacing as int", [](IPropertySet* p) { p->SetInt(PID_NUMBER_SPACING, 9); }, 34},
      {"value as unsigned", [](IPropertySet* p) { p->SetUInt(PID_NUMBER_VALUE, 12345); }, 34},
      {"digits as unsigned", [](IPropertySet* p) { p->SetUInt(PID_NUMBER_DIGITS, 5); }, 58},
      {"automatic again", [](IPropertySet* p) { p->SetUInt(PID_NUMBER_DIGITS, kAutomatic); }, 34},
      {"value as int", [](IPropertySet* p) { p->SetInt(PID_NUMBER_VALUE, 12345); }, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetHolder set = NewSet();
    c.fill(Props(set));
    m_display->ApplyProperties(Props(set));
    EXPECT_EQ(m_display->GetWidth(), c.width);
  }
}

TEST_F(NumberDisplayTest, ANullSetStillSizesAndAnnounces) {
  Apply(m_display, {Image(10), 42, kAutomatic, 0, 0});
  RecordingOwner owner;
  m_display->SetOwner(&owner, nullptr);
  const RECT clip = {0, 0, 15, 100};
  m_display->SetClipRect(&clip);
  owner.rects.clear();
  m_display->ApplyProperties(nullptr);
  ASSERT_EQ(owner.rects.size(), 1u);
  // The display is 2 * 10 = 20 wide, and the clip cuts that to 15. The settings applied earlier
  // survive the null set.
  EXPECT_EQ(owner.rects[0].visible, (RECT{0, 0, 15, 16}));
  EXPECT_EQ(m_display->GetWidth(), 20);
}

// ---- Drawing ----------------------------------------------------------------

TEST_F(NumberDisplayTest, EachFrameIsClippedToItsOwnRectangleWithinTheClip) {
  Apply(m_display, {Image(10), 305, kAutomatic, 2, 0});
  // The frames cover x 24 to 34, 12 to 22 and 0 to 10, so the right edge at 15 leaves out the
  // first, cuts the second to 12 to 15 and keeps the third whole.
  const RECT clip = {0, 0, 15, 100};
  EXPECT_EQ(m_display->DrawClipped(m_surface.get(), 0, 0, &clip), 1);
  // The rightmost frame lies outside the clip and is asked to draw nothing.
  EXPECT_EQ(FramesAndClips(),
            (std::vector<FrameClip>{{5, {0, 0, 0, 0}}, {0, {12, 0, 15, 16}}, {3, {0, 0, 10, 16}}}));
  EXPECT_EQ(m_surface->GetPixel(13, 5), SolidFrameColour(0));
  // This pixel belongs to the middle frame, 12 to 22, but lies past the clip, so it keeps the
  // value of the untouched surface.
  EXPECT_EQ(m_surface->GetPixel(16, 5), 0u) << "nothing is painted past the clip";
}

TEST_F(NumberDisplayTest, NothingIsDrawnHiddenWithoutSurfaceOrWithoutImage) {
  EXPECT_EQ(m_display->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0) << "no image yet";
  Apply(m_display, {Image(10), 305, kAutomatic, 2, 0});
  EXPECT_EQ(m_display->DrawClipped(nullptr, 0, 0, &m_whole), 0);
  m_display->SetParentVisible(0);
  EXPECT_EQ(m_display->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0);
  EXPECT_TRUE(DrawnFrames().empty());
  // The display does not take an alpha: the call leaves it fully opaque.
  m_display->SetAlpha(100);
  EXPECT_EQ(m_display->GetAlpha(), 255);
}

TEST_F(NumberDisplayTest, DrawPaintsOnlyTheDirtyPartOfTheVisibleRectangle) {
  Apply(m_display, {Image(10), 305, kAutomatic, 2, 0});
  const RECT visible = {0, 0, 34, 16};
  m_display->SetClipRect(&visible);
  // Drawn at (100, 10), the visible rectangle covers x 100 to 134. The dirty part, 110 to 130,
  // cuts frame 5 and holds frame 0 whole, while frame 3 ends exactly at 110; right edges are
  // exclusive, so nothing of it remains.
  const RECT dirty = {110, 0, 130, 100};
  ASSERT_EQ(m_surface->SetUpdateRects(&dirty, 1), 1);
  EXPECT_EQ(m_display->Draw(m_surface.get(), 100, 10), 1);
  EXPECT_EQ(FramesAndClips(),
            (std::vector<FrameClip>{
                {5, {124, 10, 130, 26}}, {0, {112, 10, 122, 26}}, {3, {0, 0, 0, 0}}}));
}

// ---- Bad input --------------------------------------------------------------

TEST_F(NumberDisplayTest, AbsurdPositionCountsAreCapped) {
  // Frames one pixel wide let a thousand positions fit on the surface, and without spacing the
  // width equals the number of positions.
  auto thin = Strip("thin", 10, 1, 2);
  auto wide = NewSurface(1100, 10);
  ASSERT_TRUE(wide);
  const RECT whole = {0, 0, 1100, 10};
  struct Case {
    const char* name;
    unsigned digits;
    int width;
  };
  const Case cases[] = {{"largest", 0x7FFFFFFF, 1000},
                        {"just beyond the cap", 1001, 1000},
                        {"at the cap", 1000, 1000},
                        {"below the cap", 999, 999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wide->ClearOps();
    Apply(m_display, {thin, 7, c.digits, 0, 1});
    EXPECT_EQ(m_display->GetWidth(), c.width);
    EXPECT_EQ(m_display->DrawClipped(wide.get(), 0, 0, &whole), 1);
    std::vector<RefHostDrawOp> ops = Ops(wide.get());
    // Leading zeros fill every position, so there is one request for each: the 7 first at the far
    // right, then zeros down to x = 0.
    ASSERT_EQ(ops.size(), static_cast<size_t>(c.width));
    EXPECT_EQ(ops.front().frame, 7);
    EXPECT_EQ(ops.front().x, c.width - 1);
    EXPECT_EQ(ops.back().frame, 0);
    EXPECT_EQ(ops.back().x, 0);
  }
}

TEST_F(NumberDisplayTest, ExtremeSpacingWrapsLikeHostCoordinates) {
  const unsigned spacing = 0x7FFFFFFF;
  Apply(m_display, {Image(10), 305, kAutomatic, spacing, 0});
  // Unsigned sums wrap by definition, where signed overflow would be undefined. The step is
  // 0x80000009, so three steps less one spacing wrap to a width of 28. That puts the right digit
  // at 18, and two steps further left wrap round to 0.
  const unsigned step = spacing + kFrameWidth;
  const int width = static_cast<int>(3u * step - spacing);
  EXPECT_EQ(m_display->GetWidth(), width);
  EXPECT_EQ(m_display->DrawClipped(m_surface.get(), kOriginX, kOriginY, &m_whole), 1);
  // The middle digit lands half the coordinate space away, outside the clip.
  const int right = width - kFrameWidth;
  const int middle = static_cast<int>(static_cast<unsigned>(right) - step);
  const int left = static_cast<int>(static_cast<unsigned>(right) - 2u * step);
  EXPECT_EQ(DrawnFrames(), (std::vector<Drawn>{{5, kOriginX + right, kOriginY},
                                               {0, kOriginX + middle, kOriginY},
                                               {3, kOriginX + left, kOriginY}}));
  EXPECT_EQ(FramesAndClips()[1].clip, (RECT{0, 0, 0, 0}));
}

// ---- Host components --------------------------------------------------------

TEST_F(NumberDisplayTest, WithoutItsImageTheDisplayTakesNoRoomAndDrawsNothing) {
  // Image creation fails only while this is set; switching it off again straight after limits the
  // failure to the orphan's own image.
  m_client->FailComponent(ID_IMAGE, 1);
  INumberDisplay* orphan = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
  m_client->FailComponent(ID_IMAGE, 0);
  ASSERT_NE(orphan, nullptr);
  RecordingOwner owner;
  orphan->SetOwner(&owner, nullptr);
  const RECT clip = {0, 0, 100, 100};
  orphan->SetClipRect(&clip);
  Apply(orphan, {Image(10), 305, 5, 2, 1});
  orphan->SetValue(-12);
  // Five positions with spacing 2 would leave a width even with a missing file. Without an image
  // component the size stays zero whatever is set.
  EXPECT_EQ(orphan->GetWidth(), 0);
  EXPECT_EQ(orphan->GetHeight(), 0);
  // Applying properties and setting a value still announce the rectangle, although it is empty.
  ASSERT_EQ(owner.rects.size(), 3u);
  EXPECT_EQ(owner.rects.back().visible, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(orphan->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0);
  EXPECT_EQ(m_surface->GetOpCount(), 0);
}

TEST_F(NumberDisplayTest, ReleasingTheDisplayReleasesItsImage) {
  // This one belongs to the display made in SetUp.
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 1);
  INumberDisplay* second = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
  ASSERT_NE(second, nullptr);
  Apply(second, {Image(22), -3, kAutomatic, 0, 0});
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 2);
  Release(second);
  Release(m_display);
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 0);
}

}  // namespace
}  // namespace zelvo_test

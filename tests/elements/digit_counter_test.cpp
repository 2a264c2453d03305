// The digit counter (839) as a host sees it: what it asks the host image to draw.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "elements/digit_counter.h"
#include "zelvo/component_ids.h"
#include "recording_owner.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// Drives a counter through IDigitCounter and reads back the operations a recording surface kept:
// frame, position and clip. The fixture gives each test a fresh counter with a ten-frame strip,
// and a surface to draw on. The parameterised cases settle which digit lands in which position;
// the other tests cover clipping, visibility, size, announcements, image ownership and binary
// layout. Operations pile up on the surface until ClearOps, so a test has to clear it to tell two
// draws apart.
constexpr int kDigitWidth = 12;
constexpr int kDigitHeight = 20;
// The spacing and origin in force before any setter runs. Tests that set no value also rely on the
// counter starting out as 45 in two positions.
constexpr int kDefaultSpacing = 5;
constexpr int kDefaultX = 8;
constexpr int kDefaultY = 8;

class DigitCounterTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    ASSERT_NE(m_counter, nullptr);
    // Frame n of the strip shows digit n in a solid colour of its own, so both the recorded frame
    // number and a pixel identify the digit.
    ASSERT_EQ(m_counter->SetImage(Strip("digits", 10, kDigitWidth, kDigitHeight).c_str()), 1);
    m_surface = NewSurface(200, 100);
    ASSERT_TRUE(m_surface);
  }

  std::vector<Drawn> DrawnDigits() { return DrawnImages(m_surface.get()); }

  IDigitCounter* m_counter = nullptr;
  SurfacePtr m_surface;
  const RECT m_whole = {0, 0, 200, 100};
};

// The left edge of a position under the default origin and spacing: position 1 starts at 8 + 1 *
// (12 + 5) = 25.
int SlotX(int position) { return kDefaultX + position * (kDigitWidth + kDefaultSpacing); }

struct ValueCase {
  const char* name;
  int value;
  int digits;
  int leadingZeros;
  // A position that stays blank is left out of the list, which is how a suppressed zero differs
  // from a drawn one.
  std::vector<std::pair<int, int>> framesAtPositions;  // frame, position from the left
  // DrawClipped's result: 1 where at least one frame is expected, 0 where none is.
  int result;
};

class DigitValueTest : public DigitCounterTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(DigitValueTest, DrawsTheLowestDigitsRightAligned) {
  const ValueCase& c = GetParam();
  m_counter->SetValue(c.value);
  m_counter->SetDigitCount(c.digits);
  m_counter->SetLeadingZeros(c.leadingZeros);
  EXPECT_EQ(m_counter->DrawClipped(m_surface.get(), 0, 0, &m_whole), c.result);
  std::vector<Drawn> expected;
  // The vectors are compared in order, so this also pins the drawing order, left to right.
  for (auto [frame, position] : c.framesAtPositions)
    expected.push_back({frame, SlotX(position), kDefaultY});
  EXPECT_EQ(DrawnDigits(), expected);
}

// Digits are taken from the low end, so 987 in two positions shows 8 and 7. A negative value's own
// digits have no frame: -5 in two positions leaves only the leading zero at position 0, and
// nothing once zeros are suppressed. The smallest int fills all three positions with such digits.
// It is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Values, DigitValueTest,
    ::testing::Values(ValueCase{"Default", 45, 2, 1, {{4, 0}, {5, 1}}, 1},
                      ValueCase{"LeadingZeros", 7, 3, 1, {{0, 0}, {0, 1}, {7, 2}}, 1},
                      ValueCase{"SuppressedZerosKeepTheirPlace", 7, 3, 0, {{7, 2}}, 1},
                      ValueCase{"ZeroKeepsItsLastDigit", 0, 2, 0, {{0, 1}}, 1},
                      ValueCase{"InnerZeroSuppressed", 105, 3, 0, {{1, 0}, {5, 2}}, 1},
                      ValueCase{"TooManyDigits", 987, 2, 1, {{8, 0}, {7, 1}}, 1},
                      ValueCase{"NegativeWithZeros", -5, 2, 1, {{0, 0}}, 1},
                      ValueCase{"NegativeWithoutZeros", -5, 2, 0, {}, 0},
                      ValueCase{"NoPositions", 5, 0, 1, {}, 0},
                      ValueCase{"NegativePositions", 5, -3, 1, {}, 0},
                      ValueCase{"SmallestInt", -2147483647 - 1, 3, 1, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DigitCounterTest, PositionSpacingAndOriginMoveTheDigits) {
  m_counter->SetPosition(2, 3);
  m_counter->SetSpacing(-4);
  EXPECT_EQ(m_counter->DrawClipped(m_surface.get(), 100, 50, &m_whole), 1);
  // With spacing -4 the second digit starts at 102 + 12 - 4 = 110, so the two overlap by four
  // pixels.
  EXPECT_EQ(DrawnDigits(), (std::vector<Drawn>{{4, 102, 53}, {5, 102 + kDigitWidth - 4, 53}}));
}

TEST_F(DigitCounterTest, EachDigitIsClippedToItsOwnRectangleWithinTheClip) {
  const RECT clip = {0, 0, 15, 100};
  m_counter->DrawClipped(m_surface.get(), 0, 0, &clip);
  std::vector<RefHostDrawOp> ops = Ops(m_surface.get());
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].clip, (RECT{8, 8, 15, 28}));
  // A digit outside the clip is still handed to the image, with an empty rectangle, so two
  // operations are recorded.
  EXPECT_EQ(ops[1].clip, (RECT{0, 0, 0, 0})) << "the second digit lies outside the clip";
  EXPECT_EQ(m_surface->GetPixel(10, 10), SolidFrameColour(4));
  EXPECT_EQ(m_surface->GetPixel(16, 10), 0u) << "nothing is painted past the clip";
}

TEST_F(DigitCounterTest, AHiddenCounterOrNoSurfaceDrawsNothing) {
  m_counter->SetVisible(0);
  EXPECT_EQ(m_counter->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0);
  // Shown again, so that the missing surface is the only reason left for drawing nothing.
  m_counter->SetVisible(1);
  EXPECT_EQ(m_counter->DrawClipped(nullptr, 0, 0, &m_whole), 0);
  EXPECT_TRUE(DrawnDigits().empty());
}

TEST_F(DigitCounterTest, SizeComesOnlyFromSetSizeAndAnnouncesNothing) {
  // SetUp has already loaded an image, so zero here shows that the frames do not give the counter
  // a size.
  EXPECT_EQ(m_counter->GetWidth(), 0);
  EXPECT_EQ(m_counter->GetHeight(), 0);
  m_counter->SetSize(60, 40);
  EXPECT_EQ(m_counter->GetWidth(), 60);
  EXPECT_EQ(m_counter->GetHeight(), 40);
  // The counter takes no alpha: whatever is set, it reports full opacity.
  m_counter->SetAlpha(100);
  EXPECT_EQ(m_counter->GetAlpha(), 255);
}

TEST_F(DigitCounterTest, NoOperationOfItsOwnAnnouncesAnything) {
  RecordingOwner owner;
  m_counter->SetOwner(&owner, nullptr);
  const RECT clip = {0, 0, 1000, 1000};
  m_counter->SetClipRect(&clip);
  // Drops whatever attaching the owner and setting the clip announced, so that only the changes
  // below count.
  owner.rects.clear();
  const std::string image = Strip("other", 10, 7, 9);
  struct Case {
    const char* name;
    std::function<void(IDigitCounter*)> change;
  };
  const Case cases[] = {
      {"SetValue", [](IDigitCounter* c) { c->SetValue(123); }},
      {"SetPosition", [](IDigitCounter* c) { c->SetPosition(1, 2); }},
      {"SetImage", [&](IDigitCounter* c) { c->SetImage(image.c_str()); }},
      {"SetDigitCount", [](IDigitCounter* c) { c->SetDigitCount(5); }},
      {"SetSpacing", [](IDigitCounter* c) { c->SetSpacing(1); }},
      {"SetLeadingZeros", [](IDigitCounter* c) { c->SetLeadingZeros(0); }},
      {"SetSize", [](IDigitCounter* c) { c->SetSize(70, 30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(m_counter);
    EXPECT_TRUE(owner.rects.empty());
    EXPECT_TRUE(owner.visibility.empty());
  }
}

TEST_F(DigitCounterTest, TheVisibleRectangleKeepsTheSizeOfTheLastClip) {
  const RECT clip = {0, 0, 1000, 1000};
  m_counter->SetSize(20, 40);
  m_counter->SetClipRect(&clip);
  // Growing the counter must not widen the visible rectangle, which stays 20 wide until
  // SetClipRect runs again.
  m_counter->SetSize(100, 100);
  // Only the first digit's part left of 20 was visible when the clip was set.
  EXPECT_EQ(m_counter->Draw(m_surface.get(), 0, 0), 1);
  std::vector<RECT> clips;
  for (const RefHostDrawOp& op : Ops(m_surface.get())) clips.push_back(op.clip);
  EXPECT_EQ(clips, (std::vector<RECT>{{8, 8, 20, 28}, {0, 0, 0, 0}}));

  // The same clip set again takes in the new size, and the second digit at 25 to 37 becomes
  // visible.
  m_surface->ClearOps();
  m_counter->SetClipRect(&clip);
  EXPECT_EQ(m_counter->Draw(m_surface.get(), 0, 0), 1);
  clips.clear();
  for (const RefHostDrawOp& op : Ops(m_surface.get())) clips.push_back(op.clip);
  EXPECT_EQ(clips, (std::vector<RECT>{{8, 8, 20, 28}, {25, 8, 37, 28}}));
}

TEST_F(DigitCounterTest, WithoutItsImageTheCounterDrawsNothingAndSurvives) {
  m_client->FailComponent(ID_IMAGE, 1);
  IDigitCounter* orphan = Create<IDigitCounter>(ID_DIGIT_COUNTER);
  // Restored at once, so only the orphan is left without an image.
  m_client->FailComponent(ID_IMAGE, 0);
  ASSERT_NE(orphan, nullptr);
  EXPECT_EQ(orphan->SetImage("anything@10.png"), 0);
  EXPECT_EQ(orphan->DrawClipped(m_surface.get(), 0, 0, &m_whole), 0);
  EXPECT_TRUE(DrawnDigits().empty());
}

TEST_F(DigitCounterTest, ReleasingTheCounterReleasesItsImage) {
  // The counter holds one host image from its creation until its release.
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 1);
  Release(m_counter);
  EXPECT_EQ(m_client->LiveCount(ID_IMAGE), 0);
}

TEST_F(DigitCounterTest, TheHostFindsTheMainInterfaceOnePointerBeforeIComponent) {
  IComponent* component = ComponentFromInterface(m_counter);
  auto* object =
      static_cast<CDigitCounter*>(static_cast<TComponentBase<CDigitCounter>*>(component));
  EXPECT_EQ(static_cast<void*>(static_cast<IDigitCounter*>(object)), static_cast<void*>(object));
  EXPECT_EQ(reinterpret_cast<char*>(component) - reinterpret_cast<char*>(object),
            static_cast<std::ptrdiff_t>(sizeof(void*)));
  EXPECT_EQ(static_cast<IDigitCounter*>(object), m_counter);
}

TEST(DigitCounterLayout, SlotsFollowTheVisualElementOperations) {
  // The interface is a single vtable pointer without data, so the slot numbers below are all a
  // host needs to call it.
  EXPECT_EQ(sizeof(IDigitCounter), sizeof(void*));
  EXPECT_SLOT(IDigitCounter, SetValue, 17);
  EXPECT_SLOT(IDigitCounter, SetPosition, 18);
  EXPECT_SLOT(IDigitCounter, SetImage, 19);
  EXPECT_SLOT(IDigitCounter, SetDigitCount, 20);
  EXPECT_SLOT(IDigitCounter, SetSpacing, 21);
  EXPECT_SLOT(IDigitCounter, SetLeadingZeros, 22);
  EXPECT_SLOT(IDigitCounter, SetSize, 23);
  EXPECT_SLOT(IDigitCounter, Uninitialise, 24);
  EXPECT_SLOT(IDigitCounter, GetConfigPath, 25);
  EXPECT_SLOT(IDigitCounter, OnOwnerChanged, 26);
  EXPECT_SLOT(IDigitCounter, OnVisibilityChanged, 27);
}

}  // namespace
}  // namespace zelvo_test

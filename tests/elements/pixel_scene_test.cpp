// A small scene painted by the reference host, checked the way a person would
// look at it: which card shows where, which one sticks out, which one is tinted,
// which digits and cell colours appear, and that nothing leaks past a clip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "element_fixture.h"
#include "zelvo/card_hand.h"
#include "zelvo/cell_grid.h"
#include "zelvo/digit_counter.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"

namespace zelvo_test {
namespace {

// Paints real components onto a surface filled with one background colour and reads single pixels
// back, so any pixel still showing that colour was left alone. The fixture supplies strips whose
// frames are solid colours; a pixel therefore tells which frame lies on top at that point. Only
// the tinted card needs a computed colour, which Tinted works out and PixelNear compares. Each
// scene keeps to its own position constant, from which the checks derive their coordinates.
constexpr unsigned kTable = 0xFF204020u;  // opaque dark green, 0xAABBGGRR
constexpr int kSceneCardWidth = 20;
constexpr int kSceneCardHeight = 30;
// Less than the card width, so each card covers the right 5 pixels of the one before it.
constexpr int kSpacing = 15;
constexpr int kSceneRaise = 10;
constexpr POINT kHandAt = {10, 10};
constexpr POINT kCounterAt = {200, 10};
constexpr POINT kGridAt = {10, 100};

// What a source-over blend of `colour` (a COLORREF) at `alpha` over `below` gives.
unsigned Tinted(unsigned below, unsigned colour, unsigned alpha) {
  unsigned result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    unsigned d = (below >> shift) & 0xFF, s = (colour >> shift) & 0xFF;
    // Adding 127 before dividing by 255 rounds to the nearest step. A channel going from 0 to 255
    // at alpha 64 gives (255 * 64 + 127) / 255 = 64.
    result |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return result;
}

// Channel by channel within one step: blending may round either way.
::testing::AssertionResult PixelNear(unsigned actual, unsigned expected) {
  // All four channels are compared, alpha included.
  for (int shift = 0; shift < 32; shift += 8) {
    int a = static_cast<int>((actual >> shift) & 0xFF),
        e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > 1)
      return ::testing::AssertionFailure()
             << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
  }
  return ::testing::AssertionSuccess();
}

class PixelSceneTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_surface = NewSurface(300, 160);
    ASSERT_TRUE(m_surface);
    m_surface->Fill(kTable);
  }
  void TearDown() override {
    // The marked cards belong to the whole module; leave none behind.
    if (m_handView != nullptr) Apply(m_handView, PID_CARD_MARKED, "");
    ElementTest::TearDown();
  }

  void Apply(ICardHandView* view, int id, const char* text) {
    IPropertySet* properties = CreateHost<IPropertySet>(ID_PROPERTY_SET);
    ASSERT_NE(properties, nullptr);
    properties->SetString(id, text);
    view->ApplyProperties(properties);
  }

  unsigned At(int x, int y) { return m_surface->GetPixel(x, y); }

  SurfacePtr m_surface;
  // Stays null in tests without a hand, which tells TearDown there are no marks to clear.
  ICardHandView* m_handView = nullptr;
};

TEST_F(PixelSceneTest, CardsShowWhereTheLayoutPutsThemRaisedAndTinted) {
  m_handView = Create<ICardHandView>(ID_CARD_HAND);
  ASSERT_NE(m_handView, nullptr);
  // The hand's second interface starts one pointer after the view inside the same object, so the
  // cast steps over a single virtual table pointer.
  auto* hand = reinterpret_cast<ICardHand*>(reinterpret_cast<void**>(m_handView) + 1);
  hand->SetImages(Strip("faces", 55, kSceneCardWidth, kSceneCardHeight).c_str(), nullptr);
  hand->SetSpacing(kSpacing);
  hand->SetRaise(kSceneRaise);
  // Each step of the first number skips 13 frames and the second counts from one: {2, 5} is 1 * 13
  // + 4 = 17.
  hand->AddCard(PackCard({1, 1}));   // frame 0
  hand->AddCard(PackCard({2, 5}));   // frame 17
  hand->AddCard(PackCard({4, 13}));  // frame 51
  // Positions count from one: this raises the second card, as the checks at x2 show.
  hand->ToggleSelectAt(2);
  IPropertySet* marks = CreateHost<IPropertySet>(ID_PROPERTY_SET);
  ASSERT_NE(marks, nullptr);
  marks->SetString(PID_CARD_MARKED, "[4,13]");
  marks->SetUInt(PID_CARD_MARK_COLOR, 0x0000FF);  // red, as the host reads colours
  m_handView->ApplyProperties(marks);
  const RECT all = {0, 0, 300, 160};
  ASSERT_EQ(m_handView->DrawClipped(m_surface.get(), kHandAt.x, kHandAt.y, &all), 1);

  // The cards start at x = 10, 25 and 40. Unselected ones begin at y = 20, and the selected one at
  // 10.
  const int x1 = kHandAt.x, x2 = x1 + kSpacing, x3 = x2 + kSpacing;
  const int low = kHandAt.y + kSceneRaise;
  EXPECT_EQ(At(x1 + 2, low + 5), SolidFrameColour(0)) << "the first card, where it is not covered";
  EXPECT_EQ(At(x1 + 2, low - 2), kTable) << "unselected cards sit lower";
  EXPECT_EQ(At(x2 + 2, kHandAt.y + 2), SolidFrameColour(17)) << "the selected card sticks out";
  // Both the first and the second card cover this point, so it also proves the painting order.
  EXPECT_EQ(At(x2 + 2, low + 5), SolidFrameColour(17)) << "and covers the card before it";
  EXPECT_TRUE(PixelNear(At(x3 + 10, low + 20), Tinted(SolidFrameColour(51), 0x0000FF, 64)))
      << "the marked card is tinted";
  EXPECT_EQ(At(x3 + kSceneCardWidth + 1, low + 20), kTable) << "nothing past the last card";
}

TEST_F(PixelSceneTest, DigitsAndCellColoursAppearInTheirPlaces) {
  IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
  ICellGrid* grid = Create<ICellGrid>(ID_CELL_GRID);
  ASSERT_TRUE(counter && grid);
  ASSERT_EQ(counter->SetImage(Strip("digits", 10, 8, 12).c_str()), 1);
  counter->SetValue(37);
  IPropertySet* layout = CreateHost<IPropertySet>(ID_PROPERTY_SET);
  ASSERT_NE(layout, nullptr);
  layout->SetInt(PID_GRID_ROWS, 1);
  layout->SetInt(PID_GRID_COLUMNS, 3);
  layout->SetInt(PID_GRID_HGAP, 2);
  layout->SetInt(PID_GRID_VGAP, 2);
  layout->SetInt(PID_GRID_CELL_WIDTH, 10);
  layout->SetInt(PID_GRID_CELL_HEIGHT, 10);
  layout->SetInt(PID_GRID_FRAME, 0);
  // Each entry is a cell index and a hexadecimal colour. Cell 1 is left out on purpose, and the
  // last colour has its high byte set, which a COLORREF reads as blue.
  layout->SetString(PID_GRID_CELLS, "0,00FF00;2,FF0000;");
  grid->ApplyProperties(layout);

  const RECT all = {0, 0, 300, 160};
  counter->DrawClipped(m_surface.get(), kCounterAt.x, kCounterAt.y, &all);
  grid->DrawClipped(m_surface.get(), kGridAt.x, kGridAt.y, &all);

  // The counter's digits start at (8, 8) inside it, 5 pixels apart.
  EXPECT_EQ(At(kCounterAt.x + 8 + 2, kCounterAt.y + 8 + 2), SolidFrameColour(3));
  EXPECT_EQ(At(kCounterAt.x + 8 + 8 + 5 + 2, kCounterAt.y + 8 + 2), SolidFrameColour(7));
  EXPECT_EQ(At(kCounterAt.x + 8 + 8 + 2, kCounterAt.y + 8 + 2), kTable) << "the gap between digits";
  // Cells sit one gap in; colours are COLORREFs, pixels 0xAABBGGRR.
  EXPECT_EQ(At(kGridAt.x + 2 + 3, kGridAt.y + 2 + 3), 0xFF00FF00u) << "cell 0 is green";
  // Columns are 10 + 2 = 12 pixels apart, so the three cells start at 2, 14 and 26.
  EXPECT_EQ(At(kGridAt.x + 14 + 3, kGridAt.y + 2 + 3), kTable) << "cell 1 has no colour";
  EXPECT_EQ(At(kGridAt.x + 26 + 3, kGridAt.y + 2 + 3), 0xFFFF0000u) << "cell 2 is blue";
}

TEST_F(PixelSceneTest, NothingIsPaintedOutsideTheClip) {
  IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
  ASSERT_NE(counter, nullptr);
  ASSERT_EQ(counter->SetImage(Strip("digits", 10, 8, 12).c_str()), 1);
  counter->SetValue(37);
  // Half of the first digit only.
  const RECT clip = {kCounterAt.x + 8, 0, kCounterAt.x + 12, 160};
  counter->DrawClipped(m_surface.get(), kCounterAt.x, kCounterAt.y, &clip);
  const int y = kCounterAt.y + 10;
  EXPECT_EQ(At(kCounterAt.x + 9, y), SolidFrameColour(3));
  // The first digit covers x 208 to 216 and the clip ends at 212. Right edges are exclusive, so
  // 212 is the first column that must stay clear.
  EXPECT_EQ(At(kCounterAt.x + 12, y), kTable) << "the rest of the first digit";
  EXPECT_EQ(At(kCounterAt.x + 23, y), kTable) << "the second digit";
  // Scans the top and bottom rows of the surface and the rows just above and below the digits,
  // which cover y 18 to 30. The L suffixes give the list one element type, matching the long
  // members of POINT.
  for (int x = 0; x < 300; ++x)
    for (long row : {0L, kCounterAt.y + 7, kCounterAt.y + 20, 159L})
      if (At(x, static_cast<int>(row)) != kTable)
        ADD_FAILURE() << "painted at (" << x << ", " << row << ")";
}

}  // namespace
}  // namespace zelvo_test

// The reference host's decoration (component 371) as the factory makes it: shown
// or not, filled and outlined as its style says, at the size its properties
// give, without painting any pixel twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "factory_drawables.h"
#include "refhost/host_properties.h"
#include "slot_of.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/decoration_element.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Black and grey are what the outline and the fill show when the properties give no colours.
constexpr Rgba kDecorationBlack{0, 0, 0, 255};
constexpr Rgba kDecorationGrey{192, 192, 192, 255};
const Legend kDecorationLegend = {{kWhite, '.'}, {kDecorationBlack, '#'},   {kDecorationGrey, 'g'},    {kRed, 'R'},
                        {kBlue, 'B'},  {kHalfRed, 'r'}, {kHalfBlue, 'b'}};

// Tests build a decoration from a callback that fills a property set, draw it on a fresh white
// surface and compare the picture. Properties build up: a later Apply changes what its set names
// and the rest stays, so a test can fix the size first and vary the style afterwards.
class DecorationTest : public FactoryDrawableTest {
 protected:
  IDecorationElement* Decoration(void (*fill)(IPropertySet*)) {
    IDecorationElement* decoration = Make<IDecorationElement>(ID_DECORATION_ELEMENT);
    EXPECT_NE(decoration, nullptr);
    if (decoration == nullptr) return nullptr;
    Apply(decoration, fill);
    return decoration;
  }
  void Apply(IDecorationElement* decoration, void (*fill)(IPropertySet*)) {
    IPropertySet* set = Set();
    fill(set);
    EXPECT_EQ(decoration->ApplyProperties(set), 1);
  }
  // The default position (1, 1) leaves a white margin above and to the left, so that paint
  // straying over those edges shows up in the picture.
  std::string Drawn(IDecorationElement* decoration, int width, int height, int x = 1, int y = 1) {
    SurfacePtr surface = Surface(width, height);
    decoration->DrawClipped(surface.get(), x, y, nullptr);
    return Picture(surface.get(), kDecorationLegend);
  }
};

void Size4x3(IPropertySet* s) {
  s->SetInt(PID_WIDTH, 4);
  s->SetInt(PID_HEIGHT, 3);
}

TEST_F(DecorationTest, SlotsFollowIVisualElement) {
  // Callers reach these methods by slot number alone. A virtual method added or removed ahead of
  // ApplyProperties would shift it from 18, and a call through that slot would land in another
  // method.
  EXPECT_SLOT(IDecorationElement, ReservedDecorationElement17, 17);
  EXPECT_SLOT(IDecorationElement, ApplyProperties, 18);
}

TEST_F(DecorationTest, TheStyleChoosesFillAndOutline) {
  // Bit 0 of the style draws the outline and bit 1 the fill; with no style given, both are drawn.
  // For example 0xfd has bit 0 set and bit 1 clear, so only the outline appears. The style may
  // come as an int or an unsigned, but a colour counts only as an unsigned.
  struct Case {
    const char* name;
    void (*fill)(IPropertySet*);
    const char* picture;  // 4 x 3 at (1, 1) on 6 x 5
  } cases[] = {
      {"no style: filled and outlined", [](IPropertySet*) {},
       "......\n.####.\n.#gg#.\n.####.\n......\n"},
      {"outline", [](IPropertySet* s) { s->SetUInt(PID_DECORATION_PARAM, 1); },
       "......\n.####.\n.#..#.\n.####.\n......\n"},
      {"fill", [](IPropertySet* s) { s->SetUInt(PID_DECORATION_PARAM, 2); },
       "......\n.gggg.\n.gggg.\n.gggg.\n......\n"},
      {"both", [](IPropertySet* s) { s->SetUInt(PID_DECORATION_PARAM, 3); },
       "......\n.####.\n.#gg#.\n.####.\n......\n"},
      {"neither", [](IPropertySet* s) { s->SetUInt(PID_DECORATION_PARAM, 0); },
       "......\n......\n......\n......\n......\n"},
      {"unknown bits are ignored", [](IPropertySet* s) { s->SetUInt(PID_DECORATION_PARAM, 0xfd); },
       "......\n.####.\n.#..#.\n.####.\n......\n"},
      {"the style as an int", [](IPropertySet* s) { s->SetInt(PID_DECORATION_PARAM, 2); },
       "......\n.gggg.\n.gggg.\n.gggg.\n......\n"},
      {"colours",
       [](IPropertySet* s) {
         s->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, RefHostColour(255, 0, 0));
         s->SetUInt(REFHOST_PID_DECORATION_BORDER_COLOR, RefHostColour(0, 0, 255));
       },
       "......\n.BBBB.\n.BRRB.\n.BBBB.\n......\n"},
      {"colours as ints are ignored",
       [](IPropertySet* s) {
         s->SetInt(REFHOST_PID_DECORATION_FILL_COLOR, 0xff);
         s->SetInt(REFHOST_PID_DECORATION_BORDER_COLOR, 0xff);
       },
       "......\n.####.\n.#gg#.\n.####.\n......\n"},
      {"hidden", [](IPropertySet* s) { s->SetInt(PID_DECORATION_SHOW, 0); },
       "......\n......\n......\n......\n......\n"},
      {"shown", [](IPropertySet* s) { s->SetInt(PID_DECORATION_SHOW, 1); },
       "......\n.####.\n.#gg#.\n.####.\n......\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IDecorationElement* decoration = Decoration(Size4x3);
    ASSERT_NE(decoration, nullptr);
    // The size was applied before, and this second set names no size, so the 4 x 3 must survive
    // it.
    Apply(decoration, c.fill);
    EXPECT_EQ(Drawn(decoration, 6, 5), c.picture);
    Drop(decoration);
  }
}

TEST_F(DecorationTest, ShowingAgainPaintsAgainAndAHiddenOneAsksNothing) {
  IDecorationElement* decoration = Decoration(Size4x3);
  ASSERT_NE(decoration, nullptr);
  SurfacePtr surface = Surface(6, 5);
  // The show property is read only as an int, so this unsigned 0 is passed over and the decoration
  // is still drawn.
  Apply(decoration, [](IPropertySet* s) { s->SetUInt(PID_DECORATION_SHOW, 0); });
  EXPECT_EQ(decoration->DrawClipped(surface.get(), 0, 0, nullptr), 1) << "an unsigned is no int";
  Apply(decoration, [](IPropertySet* s) { s->SetInt(PID_DECORATION_SHOW, 0); });
  // The draw just above left its requests on the surface; they must go for the count of 0 below to
  // speak for the hidden draws alone.
  surface->ClearOps();
  EXPECT_EQ(decoration->DrawClipped(surface.get(), 0, 0, nullptr), 0);
  // Draw returns 1 even though it asks nothing of the surface, while DrawClipped returns 0 when it
  // painted nothing.
  EXPECT_EQ(decoration->Draw(surface.get(), 0, 0), 1);
  EXPECT_EQ(surface->GetOpCount(), 0);
  EXPECT_EQ(decoration->IsVisible(), 1) << "hiding by property is not the element's own flag";
  // Any value but 0 is meant to show it, so 7 stands in for the usual 1.
  Apply(decoration, [](IPropertySet* s) { s->SetInt(PID_DECORATION_SHOW, 7); });
  EXPECT_EQ(decoration->DrawClipped(surface.get(), 0, 0, nullptr), 1);
  EXPECT_EQ(decoration->ApplyProperties(nullptr), 0);
}

TEST_F(DecorationTest, TheSizeComesFromTheSizeProperties) {
  // The outline is one pixel wide and the fill takes what is left inside, so a side of 1 or 2
  // leaves no fill. At 9 x 9 from (1, 1) the right and bottom edges fall off the 6 x 5 surface,
  // and only the top and left ones are seen.
  struct Case {
    const char* name;
    int width, height;
    const char* picture;  // at (1, 1) on 6 x 5, filled and outlined
  } cases[] = {
      {"4 x 3", 4, 3, "......\n.####.\n.#gg#.\n.####.\n......\n"},
      {"2 x 2: all outline", 2, 2, "......\n.##...\n.##...\n......\n......\n"},
      {"1 x 1", 1, 1, "......\n.#....\n......\n......\n......\n"},
      {"1 x 3", 1, 3, "......\n.#....\n.#....\n.#....\n......\n"},
      {"3 x 1", 3, 1, "......\n.###..\n......\n......\n......\n"},
      {"cut at the surface", 9, 9, "......\n.#####\n.#gggg\n.#gggg\n.#gggg\n"},
      {"none", 0, 0, "......\n......\n......\n......\n......\n"},
      {"negative sides count as none", -4, 3, "......\n......\n......\n......\n......\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made without Decoration(), so that the sides under test are the first ones it is given.
    IDecorationElement* decoration = Make<IDecorationElement>(ID_DECORATION_ELEMENT);
    ASSERT_NE(decoration, nullptr);
    IPropertySet* set = Set();
    set->SetInt(PID_WIDTH, c.width);
    set->SetInt(PID_HEIGHT, c.height);
    decoration->ApplyProperties(set);
    // A negative side is stored as 0 on its own: -4 x 3 reads back as 0 x 3 and draws nothing.
    EXPECT_EQ(decoration->GetWidth(), c.width < 0 ? 0 : c.width);
    EXPECT_EQ(decoration->GetHeight(), c.height < 0 ? 0 : c.height);
    EXPECT_EQ(Drawn(decoration, 6, 5), c.picture);
    Drop(decoration);
  }
  IDecorationElement* decoration = Decoration(Size4x3);
  ASSERT_NE(decoration, nullptr);
  Apply(decoration, [](IPropertySet* s) { s->SetInt(PID_WIDTH, 2); });
  EXPECT_EQ(decoration->GetWidth(), 2);
  EXPECT_EQ(decoration->GetHeight(), 3) << "a side not given stays";
}

TEST_F(DecorationTest, AtHalfAlphaEveryPixelIsBlendedOnce) {
  IDecorationElement* decoration = Decoration([](IPropertySet* s) {
    Size4x3(s);
    s->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, RefHostColour(255, 0, 0));
    s->SetUInt(REFHOST_PID_DECORATION_BORDER_COLOR, RefHostColour(0, 0, 255));
  });
  ASSERT_NE(decoration, nullptr);
  // Over white, red at 128 gives (255, 127, 127). A corner painted by two edges would be blended
  // twice, come out darker and no longer match the legend's half colours.
  decoration->SetAlpha(128);
  EXPECT_EQ(Drawn(decoration, 6, 5), "......\n.bbbb.\n.brrb.\n.bbbb.\n......\n");
  // At 1 x 1 all four edges fall on the same pixel, which must still be blended once. The alpha
  // and the colours carry over from before.
  Apply(decoration, [](IPropertySet* s) {
    s->SetInt(PID_WIDTH, 1);
    s->SetInt(PID_HEIGHT, 1);
  });
  EXPECT_EQ(Drawn(decoration, 3, 3), "...\n.b.\n...\n");
}

TEST_F(DecorationTest, FillAndEachEdgeAreOneRequestWithinTheClip) {
  IDecorationElement* decoration = Decoration(Size4x3);
  ASSERT_NE(decoration, nullptr);
  SurfacePtr surface = Surface(6, 5);
  // The decoration covers {1, 1, 5, 4}, so its right edge, at x = 4, lies outside this clip and
  // must not be asked for at all.
  const RECT clip{0, 0, 3, 9};  // misses the right edge
  EXPECT_EQ(decoration->DrawClipped(surface.get(), 1, 1, &clip), 1);
  std::vector<RefHostDrawOp> ops = Ops(surface.get());
  ASSERT_EQ(ops.size(), 4u);
  // In order these are the fill, top, left and bottom. The left edge spans row 2 alone because the
  // top and bottom ones own the corners. The requests arrive already cut: the top edge {1, 1, 5,
  // 2} becomes {1, 1, 3, 2}.
  const RECT expected[4] = {{2, 2, 3, 3}, {1, 1, 3, 2}, {1, 2, 2, 3}, {1, 3, 3, 4}};
  const unsigned colours[4] = {REFHOST_DECORATION_DEFAULT_FILL, 0, 0, 0};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ops[i].kind, REFHOST_OP_FILL);
    EXPECT_EQ(ops[i].requested, expected[i]);
    EXPECT_EQ(ops[i].colour, colours[i]);
  }
  EXPECT_EQ(Picture(surface.get(), kDecorationLegend), "......\n.##...\n.#g...\n.##...\n......\n");
}

}  // namespace
}  // namespace zelvo_test

// What the item, grid lines and decoration share with every host drawable, as
// the factory makes them: each one, readied to cover a 4 x 3 block in red,
// keeps to the clip it is given, its visible rectangle and the surface's dirty
// rectangles, paints at its alpha, not at all while it or its holder is hidden,
// and leaves the factory's live count where it found it once released.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "factory_drawables.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/decoration_element.h"
#include "zelvo/host/grid_lines_element.h"
#include "zelvo/host/item_element.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

constexpr Rgba kDrawableHalfRed{255, 127, 127, 255};  // alpha-128 red over white
// Red laid on twice at half alpha would give about (255, 63, 63), which is not in this legend, so
// double blending shows up in a picture.
const Legend kDrawableLegend = {{kWhite, '.'}, {kRed, 'R'}, {kDrawableHalfRed, 'r'}};
const unsigned kRedColour = RefHostColour(255, 0, 0);

// Declared ahead because Kind's function pointer names the fixture, while the fixture takes Kind
// as its parameter.
class ElementDrawablesTest;

// A drawable as its main interface's first part, and as the component it is.
struct Drawable {
  // Both pointers are kept because the step from interface to component needs the main interface's
  // type, which is lost once only an IVisualElement is held.
  IVisualElement* element;
  IComponent* component;
};

struct Kind {
  const char* name;
  int componentId;
  // Makes the drawable cover {0, 0, 4, 3} in red when drawn at (0, 0).
  Drawable (*ready)(ElementDrawablesTest* test, const std::string& redPicture);
};

// Each test runs once for every Kind. Ready() calls that kind's function to make a new drawable
// covering the same red block, so one set of expected pictures serves them all. Make and Set are
// made public here because those functions stand outside the class.
class ElementDrawablesTest : public FactoryDrawableTest,
                             public ::testing::WithParamInterface<Kind> {
 public:
  Drawable Ready() {
    // The picture is written for every kind, though only the item reads it.
    WritePng(m_folder, "red.png", 4, 3, std::vector<Rgba>(12, kRed));
    Drawable drawable = GetParam().ready(this, m_folder.PathOf("red.png"));
    EXPECT_NE(drawable.element, nullptr);
    return drawable;
  }
  using FactoryDrawableTest::Make;
  using FactoryDrawableTest::Set;
};

// Must be called with the drawable's own interface type, before it is narrowed to IVisualElement,
// so that ComponentFromInterface can find the component.
template <class T>
Drawable Of(T* main) {
  return Drawable{main, ComponentFromInterface(main)};
}

Drawable ReadyItem(ElementDrawablesTest* self, const std::string& redPicture) {
  IItemElement* item = self->Make<IItemElement>(ID_ITEM_ELEMENT);
  // An empty Drawable makes the check in Ready() fail, and the test then stops at its own null
  // check.
  if (item == nullptr) return Drawable{};
  IPropertySet* set = self->Set();
  set->SetString(PID_ITEM_NAME, redPicture.c_str());
  item->ApplyProperties(set);
  // The same size as the picture file, so that its 12 red pixels cover the block.
  item->SetSize(4, 3);
  return Of(item);
}

Drawable ReadyGridLines(ElementDrawablesTest* self, const std::string&) {
  IGridLinesElement* lines = self->Make<IGridLinesElement>(ID_GRID_LINES_ELEMENT);
  if (lines == nullptr) return Drawable{};
  IPropertySet* set = self->Set();
  set->SetUInt(REFHOST_PID_GRID_LINE_COLOR, kRedColour);
  lines->ApplyProperties(set);
  lines->SetExtent(3, 4);
  // Three lines next to each other, at 0, 1 and 2, leave no white between them and so form the
  // solid block.
  for (int y = 0; y < 3; ++y) lines->AddLine(y, 0);
  return Of(lines);
}

Drawable ReadyDecoration(ElementDrawablesTest* self, const std::string&) {
  IDecorationElement* decoration = self->Make<IDecorationElement>(ID_DECORATION_ELEMENT);
  if (decoration == nullptr) return Drawable{};
  IPropertySet* set = self->Set();
  // Asks for the fill alone; the default style would also draw a black outline around the red.
  set->SetUInt(PID_DECORATION_PARAM, REFHOST_DECORATION_FILL);
  set->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, kRedColour);
  set->SetInt(PID_WIDTH, 4);
  set->SetInt(PID_HEIGHT, 3);
  decoration->ApplyProperties(set);
  return Of(decoration);
}

INSTANTIATE_TEST_SUITE_P(
    Factory, ElementDrawablesTest,
    ::testing::Values(Kind{"item", ID_ITEM_ELEMENT, ReadyItem},
                      Kind{"gridlines", ID_GRID_LINES_ELEMENT, ReadyGridLines},
                      Kind{"decoration", ID_DECORATION_ELEMENT, ReadyDecoration}),
    [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST_P(ElementDrawablesTest, IsMadeByTheFactoryAndCountedUntilReleased) {
  const int id = GetParam().componentId;
  // The count is kept per component ID, so the property sets that Ready() also makes do not show
  // up in it.
  EXPECT_EQ(Live(id), 0);
  Drawable first = Ready();
  Drawable second = Ready();
  ASSERT_NE(first.element, nullptr);
  ASSERT_NE(second.element, nullptr);
  EXPECT_EQ(first.component->GetComponentID(), id);
  EXPECT_EQ(Live(id), 2);
  Drop(first.component);
  EXPECT_EQ(Live(id), 1);
  Drop(second.component);
  EXPECT_EQ(Live(id), 0);
}

TEST_P(ElementDrawablesTest, DrawClippedKeepsToTheClipAndTheSurface) {
  // The clip is in surface coordinates: with the block at {1, 1, 5, 4}, the clip {2, 2, 4, 3}
  // leaves two pixels of row 2. In the last case the right edge, INT_MAX - 1 + 4, does not fit in
  // an int, and the drawing must not wrap round onto the surface.
  struct Case {
    const char* name;
    int x, y;
    bool hasClip;
    RECT clip;
    int result;
    const char* picture;
  } cases[] = {
      {"unclipped", 1, 1, false, {}, 1, "......\n.RRRR.\n.RRRR.\n.RRRR.\n......\n"},
      {"clip inside", 1, 1, true, {2, 2, 4, 3}, 1, "......\n......\n..RR..\n......\n......\n"},
      {"clip larger", 1, 1, true, {-9, -9, 99, 99}, 1, "......\n.RRRR.\n.RRRR.\n.RRRR.\n......\n"},
      {"clip beside", 1, 1, true, {5, 0, 6, 5}, 0, "......\n......\n......\n......\n......\n"},
      {"empty clip", 1, 1, true, {2, 2, 2, 3}, 0, "......\n......\n......\n......\n......\n"},
      {"over the top-left edge", -2, -1, false, {}, 1, "RR....\nRR....\n......\n......\n......\n"},
      {"over the bottom-right edge",
       4,
       3,
       false,
       {},
       1,
       "......\n......\n......\n....RR\n....RR\n"},
      {"at the ends of the int range",
       INT_MAX - 1,
       INT_MIN,
       false,
       {},
       1,
       "......\n......\n......\n......\n......\n"},
  };
  IVisualElement* element = Ready().element;
  ASSERT_NE(element, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface = Surface(6, 5);
    int result = element->DrawClipped(surface.get(), c.x, c.y, c.hasClip ? &c.clip : nullptr);
    EXPECT_EQ(Picture(surface.get(), kDrawableLegend), c.picture);
    // 1 when the surface was handed a part within the clip, which it then cuts
    // at its own edges.
    EXPECT_EQ(result, c.result);
  }
}

TEST_P(ElementDrawablesTest, PaintsAtItsAlpha) {
  IVisualElement* element = Ready().element;
  ASSERT_NE(element, nullptr);
  struct Case {
    unsigned char alpha;
    const char* picture;
  } cases[] = {
      {255, "RRRR\nRRRR\nRRRR\n"},
      {128, "rrrr\nrrrr\nrrrr\n"},
      {0, "....\n....\n....\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("alpha " + std::to_string(c.alpha));
    // The alpha stays on the element until it is set again, so one drawable can serve all the
    // cases.
    element->SetAlpha(c.alpha);
    EXPECT_EQ(element->GetAlpha(), c.alpha);
    SurfacePtr surface = Surface(4, 3);
    element->DrawClipped(surface.get(), 0, 0, nullptr);
    EXPECT_EQ(Picture(surface.get(), kDrawableLegend), c.picture);
  }
}

TEST_P(ElementDrawablesTest, PaintsNothingWhileItOrItsHolderHidesIt) {
  struct Case {
    const char* name;
    int visible, parentVisible;
  } cases[] = {{"hidden", 0, 1}, {"hidden by its holder", 1, 0}, {"both", 0, 0}};
  IVisualElement* element = Ready().element;
  ASSERT_NE(element, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    element->SetVisible(c.visible);
    element->SetParentVisible(c.parentVisible);
    // IsVisible answers for both flags together: it is 1 only while neither the element nor its
    // holder hides it.
    EXPECT_EQ(element->IsVisible(), 0);
    SurfacePtr surface = Surface(4, 3);
    EXPECT_EQ(element->DrawClipped(surface.get(), 0, 0, nullptr), 0);
    EXPECT_EQ(element->Draw(surface.get(), 0, 0), 1);
    // Counting requests is stricter than looking at pixels, since it also rules out a request that
    // would leave no trace.
    EXPECT_EQ(surface->GetOpCount(), 0);
  }
  element->SetVisible(1);
  element->SetParentVisible(1);
  SurfacePtr surface = Surface(4, 3);
  EXPECT_EQ(element->DrawClipped(surface.get(), 0, 0, nullptr), 1);
  EXPECT_EQ(Picture(surface.get(), kDrawableLegend), "RRRR\nRRRR\nRRRR\n");
  // Without a surface both calls return 0, even though the element is visible again.
  EXPECT_EQ(element->DrawClipped(nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(element->Draw(nullptr, 0, 0), 0);
}

TEST_P(ElementDrawablesTest, DrawPaintsOnlyWhereDirtyRectanglesMeetTheVisibleRectangle) {
  // Dirty rectangles are in surface coordinates, the clip in the element's own. Drawn at (1, 1),
  // the clip {1, 1, 3, 9} becomes {2, 2, 4, 10}, and the block's lower edge at 4 cuts it to two
  // rows. The strip {4, 2, 6, 3} meets the block in the single pixel (4, 2).
  struct Case {
    const char* name;
    std::vector<RECT> dirty;
    bool setClip;
    RECT clip;  // element coordinates
    const char* picture;
  } cases[] = {
      {"whole surface", {{0, 0, 6, 5}}, false, {}, "......\n.RRRR.\n.RRRR.\n.RRRR.\n......\n"},
      {"two strips",
       {{0, 0, 2, 5}, {4, 2, 6, 3}},
       false,
       {},
       "......\n.R....\n.R..R.\n.R....\n......\n"},
      {"none", {}, false, {}, "......\n......\n......\n......\n......\n"},
      {"clip rectangle set",
       {{0, 0, 6, 5}},
       true,
       {1, 1, 3, 9},
       "......\n......\n..RR..\n..RR..\n......\n"},
      {"clip rectangle outside",
       {{0, 0, 6, 5}},
       true,
       {4, 0, 9, 9},
       "......\n......\n......\n......\n......\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new drawable for each case, because a clip rectangle set on one would still hold in the
    // next.
    Drawable drawable = Ready();
    IVisualElement* element = drawable.element;
    ASSERT_NE(element, nullptr);
    if (c.setClip) element->SetClipRect(&c.clip);
    SurfacePtr surface = Surface(6, 5);
    ASSERT_EQ(surface->SetUpdateRects(c.dirty.data(), static_cast<int>(c.dirty.size())), 1);
    // The result is 1 even where no dirty rectangle meets the element, so only the picture tells
    // whether anything was painted.
    EXPECT_EQ(element->Draw(surface.get(), 1, 1), 1);
    EXPECT_EQ(Picture(surface.get(), kDrawableLegend), c.picture);
    Drop(drawable.component);
  }
}

}  // namespace
}  // namespace zelvo_test

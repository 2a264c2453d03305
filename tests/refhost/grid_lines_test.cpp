// The reference host's grid lines (component 789) as the factory makes them:
// lines at the positions added, across the extent, as wide and in the colour
// the properties say, one fill request per line that meets the clip.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "factory_drawables.h"
#include "refhost/host_properties.h"
#include "slot_of.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/grid_lines_element.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Paints grid lines on small reference surfaces and compares the result with text pictures, one
// letter per pixel, read through this legend. The fixture's Lines makes the element through the
// factory, applies a line width if one is given, sets the extent and then adds the lines.
// DrawClipped turns the stored lines into fill requests, which one test reads back from the
// surface's operation list. The remaining tests cover colour, clearing by orientation and the
// number of lines an element takes.
const Legend kGridLegend = {{kWhite, '.'}, {kBlack, '#'}, {kBlue, 'B'}};

// Orientation 0 is a horizontal line and its position is a y; orientation 1 is vertical and its
// position is an x. Both count from the element's top-left corner.
struct Line {
  int position, orientation;
};

constexpr int kDefaultWidth = INT_MIN;  // no line width property

class GridLinesTest : public FactoryDrawableTest {
 protected:
  // An extent of height x width with those lines, and the line width given.
  IGridLinesElement* Lines(int height, int width, std::vector<Line> lines,
                           int lineWidth = kDefaultWidth) {
    IGridLinesElement* element = Make<IGridLinesElement>(ID_GRID_LINES_ELEMENT);
    EXPECT_NE(element, nullptr);
    // A gtest ASSERT cannot be used in a function that returns a value, so null goes back to the
    // caller, which asserts on it.
    if (element == nullptr) return nullptr;
    // Without a width no property set is applied at all, so the element's own default shows; the
    // pictures below have it as one pixel.
    if (lineWidth != kDefaultWidth) {
      IPropertySet* set = Set();
      set->SetInt(PID_SLOTGRID_LINE_WIDTH, lineWidth);
      element->ApplyProperties(set);
    }
    // Height comes before width here, the reverse of SetSize on a fill.
    EXPECT_EQ(element->SetExtent(height, width), 1);
    // Adding does not test the position against the extent: lines outside it are accepted too, and
    // cut away when drawn.
    for (const Line& line : lines) EXPECT_EQ(element->AddLine(line.position, line.orientation), 1);
    return element;
  }
};

// Callers reach these methods by their place in the virtual table. Adding or moving a virtual
// method shifts those after it, and code built for the old order would then call the wrong one.
TEST_F(GridLinesTest, SlotsFollowIVisualElement) {
  EXPECT_SLOT(IGridLinesElement, ReservedGridLinesElement17, 17);
  EXPECT_SLOT(IGridLinesElement, ApplyProperties, 18);
  EXPECT_SLOT(IGridLinesElement, SetExtent, 19);
  EXPECT_SLOT(IGridLinesElement, ClearLines, 20);
  EXPECT_SLOT(IGridLinesElement, AddLine, 21);
}

// With the element at (1, 1), a line at position p starts at p + 1 on the surface. At width 2 the
// horizontal line at 1 fills rows 2 and 3 and the vertical one at 4 fills columns 5 and 6. At
// width 3 the line at y 3 would take rows 3 to 5 of the extent, but the height of 4 leaves it one.
TEST_F(GridLinesTest, LinesCrossTheExtentAtTheirPositions) {
  struct Case {
    const char* name;
    int height, width;
    std::vector<Line> lines;
    int lineWidth;
    const char* picture;  // drawn at (1, 1) on 8 x 6
  } cases[] = {
      {"one horizontal at y 1",
       4,
       6,
       {{1, 0}},
       kDefaultWidth,
       "........\n........\n.######.\n........\n........\n........\n"},
      {"one vertical at x 2",
       4,
       6,
       {{2, 1}},
       kDefaultWidth,
       "........\n...#....\n...#....\n...#....\n...#....\n........\n"},
      {"a cross",
       4,
       6,
       {{3, 0}, {0, 1}},
       kDefaultWidth,
       "........\n.#......\n.#......\n.#......\n.######.\n........\n"},
      {"two pixels wide, down and right from the position",
       4,
       6,
       {{1, 0}, {4, 1}},
       2,
       "........\n.....##.\n.######.\n.######.\n.....##.\n........\n"},
      {"cut at the extent",
       4,
       6,
       {{3, 0}, {5, 1}},
       3,
       "........\n......#.\n......#.\n......#.\n.######.\n........\n"},
      {"outside the extent",
       4,
       6,
       {{-3, 0}, {4, 0}, {6, 1}, {-1, 1}},
       1,
       "........\n........\n........\n........\n........\n........\n"},
      {"width 0 paints nothing",
       4,
       6,
       {{1, 0}, {1, 1}},
       0,
       "........\n........\n........\n........\n........\n........\n"},
      {"negative width counts as 0",
       4,
       6,
       {{1, 0}},
       -5,
       "........\n........\n........\n........\n........\n........\n"},
      {"no extent",
       0,
       0,
       {{0, 0}, {0, 1}},
       kDefaultWidth,
       "........\n........\n........\n........\n........\n........\n"},
      {"negative extent counts as none",
       -4,
       -6,
       {{0, 0}},
       kDefaultWidth,
       "........\n........\n........\n........\n........\n........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IGridLinesElement* lines = Lines(c.height, c.width, c.lines, c.lineWidth);
    ASSERT_NE(lines, nullptr);
    // A negative extent reads back as 0, not as the number given.
    EXPECT_EQ(lines->GetWidth(), c.width < 0 ? 0 : c.width);
    EXPECT_EQ(lines->GetHeight(), c.height < 0 ? 0 : c.height);
    SurfacePtr surface = Surface(8, 6);
    lines->DrawClipped(surface.get(), 1, 1, nullptr);
    EXPECT_EQ(Picture(surface.get(), kGridLegend), c.picture);
    Drop(lines);
  }
}

TEST_F(GridLinesTest, EachLineThatMeetsTheClipIsOneFillRequest) {
  IGridLinesElement* lines = Lines(4, 6, {{0, 0}, {2, 0}, {1, 1}, {4, 1}});
  ASSERT_NE(lines, nullptr);
  SurfacePtr surface = Surface(8, 6);
  // On the surface the element covers {1, 1, 7, 5}. The horizontal line at 2 is {1, 3, 7, 4} and
  // the clip cuts it to {1, 3, 4, 4}.
  const RECT clip{0, 0, 4, 4};  // misses the vertical line at 4 (x 5), meets the others
  EXPECT_EQ(lines->DrawClipped(surface.get(), 1, 1, &clip), 1);
  std::vector<RefHostDrawOp> ops = Ops(surface.get());
  ASSERT_EQ(ops.size(), 3u);
  const RECT expected[3] = {{1, 1, 4, 2}, {1, 3, 4, 4}, {2, 1, 3, 4}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ops[i].kind, REFHOST_OP_FILL);
    // With no colour property the lines are black and opaque.
    EXPECT_EQ(ops[i].colour, 0u);
    EXPECT_EQ(ops[i].alpha, 255);
    // The requested rectangle is already cut to the clip, so the element does the clipping before
    // it asks the surface.
    EXPECT_EQ(ops[i].requested, expected[i]);
  }
}

TEST_F(GridLinesTest, TheColourComesFromItsPropertyAsUnsignedOnly) {
  IGridLinesElement* lines = Lines(1, 3, {{0, 0}});
  ASSERT_NE(lines, nullptr);
  IPropertySet* set = Set();
  set->SetInt(REFHOST_PID_GRID_LINE_COLOR, 0xff);  // not unsigned: ignored
  lines->ApplyProperties(set);
  SurfacePtr surface = Surface(3, 1);
  lines->DrawClipped(surface.get(), 0, 0, nullptr);
  EXPECT_EQ(Picture(surface.get(), kGridLegend), "###\n");
  // The same ID now carries an unsigned value and takes effect. The lines are opaque, so the
  // second drawing covers the black left on this surface.
  set->SetUInt(REFHOST_PID_GRID_LINE_COLOR, RefHostColour(0, 0, 255));
  lines->ApplyProperties(set);
  lines->DrawClipped(surface.get(), 0, 0, nullptr);
  EXPECT_EQ(Picture(surface.get(), kGridLegend), "BBB\n");
  EXPECT_EQ(lines->ApplyProperties(nullptr), 0);
}

TEST_F(GridLinesTest, ClearLinesTakesAwayOneOrientationOnly) {
  IGridLinesElement* lines = Lines(3, 3, {{1, 0}, {1, 1}});
  ASSERT_NE(lines, nullptr);
  // The steps run in order on one element, so each picture builds on the step before. An unknown
  // orientation returns 0 and removes nothing, while clearing an orientation that is already empty
  // returns 1.
  struct Step {
    const char* name;
    int orientation;
    int result;
    const char* picture;
  } steps[] = {
      {"orientation 2", 2, 0, ".#.\n###\n.#.\n"},  {"orientation -1", -1, 0, ".#.\n###\n.#.\n"},
      {"horizontal", 0, 1, ".#.\n.#.\n.#.\n"},     {"vertical", 1, 1, "...\n...\n...\n"},
      {"vertical again", 1, 1, "...\n...\n...\n"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(lines->ClearLines(s.orientation), s.result);
    SurfacePtr surface = Surface(3, 3);
    lines->DrawClipped(surface.get(), 0, 0, nullptr);
    EXPECT_EQ(Picture(surface.get(), kGridLegend), s.picture);
  }
  // Clearing leaves the element usable: a new line is accepted and shown.
  EXPECT_EQ(lines->AddLine(0, 0), 1);
  SurfacePtr surface = Surface(3, 3);
  lines->DrawClipped(surface.get(), 0, 0, nullptr);
  EXPECT_EQ(Picture(surface.get(), kGridLegend), "###\n...\n...\n");
}

TEST_F(GridLinesTest, LinesOfAnotherOrientationOrBeyondTheLimitAreRefused) {
  IGridLinesElement* lines = Lines(2, 2, {});
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->AddLine(0, 2), 0);
  EXPECT_EQ(lines->AddLine(0, -1), 0);
  // Extreme positions are accepted and count towards the limit. When drawn they must not wrap
  // round into view.
  EXPECT_EQ(lines->AddLine(INT_MIN, 0), 1);
  EXPECT_EQ(lines->AddLine(INT_MAX, 1), 1);
  constexpr int kLimit = 8192;
  // The line at INT_MIN was the first horizontal one, so starting at 1 adds 8191 more and makes
  // exactly 8192. The next is refused.
  for (int i = 1; i < kLimit; ++i) ASSERT_EQ(lines->AddLine(1, 0), 1) << i;
  EXPECT_EQ(lines->AddLine(0, 0), 0) << "line " << kLimit + 1;
  EXPECT_EQ(lines->AddLine(0, 1), 1) << "the other orientation has room";
  SurfacePtr surface = Surface(2, 2);
  EXPECT_EQ(lines->DrawClipped(surface.get(), 0, 0, nullptr), 1);
  // Column 0 is the vertical line added last and row 1 is the pile of horizontal lines at 1; the
  // two extreme lines show nowhere.
  EXPECT_EQ(Picture(surface.get(), kGridLegend), "#.\n##\n");
}

}  // namespace
}  // namespace zelvo_test

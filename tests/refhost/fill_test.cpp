// The reference host's fill: mode and colour from properties, and one FillRect of
// its rectangle within the clip, at its alpha, on any surface.
#include "components/host_fill.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "components/live_host_components.h"
#include "components/property_set.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "refhost_test_util.h"

namespace zelvo_test {
namespace {

// Builds CHostFill objects directly and checks what they ask of a surface. Mode and colour go in
// through a CHostPropertySet and ApplyProperties, SetSize gives the extent, and DrawClipped or
// Draw turns these into fill requests. Tests on a PlainSurface compare the requests as text; tests
// on a reference surface compare pixels and recorded operations. ReadyFill gives the drawing tests
// a common start, which they then change with a further property set or a setter.
typedef std::unique_ptr<CHostFill, ReleaseDeleter<CHostFill>> FillPtr;
typedef std::unique_ptr<CHostPropertySet, ReleaseDeleter<CHostPropertySet>> SetPtr;

// A fill in mode 1 of colour 0x123456, 4 x 3.
FillPtr ReadyFill() {
  FillPtr fill(new CHostFill);
  SetPtr set(new CHostPropertySet);
  set->SetInt(PID_FILL_MODE, 1);
  set->SetUInt(PID_FILL_COLOR, 0x123456);
  // The set is released when this function returns, yet later draws still use its mode and colour,
  // so the fill must not need its caller to keep the set.
  fill->ApplyProperties(set.get());
  fill->SetSize(4, 3);
  return fill;
}

TEST(HostFill, IsComponent332AndCountsItselfLive) {
  // Compared with the count before, not with zero, so that other live fills do not matter.
  int before = LiveHostComponents(ID_FILL_ELEMENT);
  FillPtr fill(new CHostFill);
  EXPECT_EQ(fill->GetComponentID(), ID_FILL_ELEMENT);
  EXPECT_EQ(LiveHostComponents(ID_FILL_ELEMENT), before + 1);
  fill.reset();
  EXPECT_EQ(LiveHostComponents(ID_FILL_ELEMENT), before);
}

// A value stored under the right ID but with the other integer type must be ignored, not
// converted.
TEST(HostFill, TakesModeAndColourOnlyWithTheirOwnTypes) {
  struct Case {
    const char* name;
    void (*fill)(IPropertySet*);
    int mode;
    unsigned colour;
  } cases[] = {
      {"nothing", [](IPropertySet*) {}, 7, 0xabcdef},
      {"mode", [](IPropertySet* s) { s->SetInt(PID_FILL_MODE, 1); }, 1, 0xabcdef},
      {"mode 0", [](IPropertySet* s) { s->SetInt(PID_FILL_MODE, 0); }, 0, 0xabcdef},
      {"colour", [](IPropertySet* s) { s->SetUInt(PID_FILL_COLOR, 0xE0FF); }, 7, 0xE0FF},
      {"both",
       [](IPropertySet* s) {
         s->SetInt(PID_FILL_MODE, 1);
         // The top byte is set and expected back, so the colour is kept as all 32 bits.
         s->SetUInt(PID_FILL_COLOR, 0xff000000);
       },
       1, 0xff000000},
      {"mode as unsigned", [](IPropertySet* s) { s->SetUInt(PID_FILL_MODE, 1); }, 7, 0xabcdef},
      {"colour as int", [](IPropertySet* s) { s->SetInt(PID_FILL_COLOR, 0xff); }, 7, 0xabcdef},
      {"other IDs", [](IPropertySet* s) { s->SetInt(PID_FILL_MODE + 1, 1); }, 7, 0xabcdef},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPtr fill(new CHostFill);
    SetPtr before(new CHostPropertySet);
    // Neither 7 nor 0xabcdef is written by a row below, so finding them afterwards proves that the
    // old value was kept. The row "colour as int" offers 0xff and must still read 0xabcdef.
    before->SetInt(PID_FILL_MODE, 7);
    before->SetUInt(PID_FILL_COLOR, 0xabcdef);
    fill->ApplyProperties(before.get());
    SetPtr set(new CHostPropertySet);
    c.fill(set.get());
    // The result is 1 even for a set with nothing usable in it; 0 is for a null set.
    EXPECT_EQ(fill->ApplyProperties(set.get()), 1);
    EXPECT_EQ(fill->GetFillMode(), c.mode);
    EXPECT_EQ(fill->GetColour(), c.colour);
  }
  FillPtr fill(new CHostFill);
  EXPECT_EQ(fill->ApplyProperties(nullptr), 0);
  EXPECT_EQ(fill->GetFillMode(), 0) << "a new fill does not fill";
}

TEST(HostFill, SetSizeGivesTheWidthAndHeight) {
  struct Case {
    int cx, cy, width, height;
  } cases[] = {{4, 3, 4, 3}, {0, 9, 0, 9}, {-2, 5, 0, 5}, {5, -1, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
    FillPtr fill(new CHostFill);
    // Each side is raised to 0 on its own and the call still succeeds: -2 x 5 becomes 0 x 5.
    EXPECT_EQ(fill->SetSize(c.cx, c.cy), 1);
    EXPECT_EQ(fill->GetWidth(), c.width);
    EXPECT_EQ(fill->GetHeight(), c.height);
  }
}

// The 4 x 3 fill at (2, 1) covers {2, 1, 6, 4}, and the clip {3, 0, 5, 2} leaves {3, 1, 5, 2}.
// Right and bottom are exclusive, so a clip starting at x 6 misses it; the surface is then still
// asked, with an empty rectangle. Near INT_MAX the right edge stops at 2147483647 instead of
// wrapping.
TEST(HostFill, DrawClippedFillsItsRectangleWithinTheClipInFillModeOnly) {
  struct Case {
    const char* name;
    int mode;
    int x, y;
    bool hasClip;
    RECT clip;
    int result;
    std::vector<std::string> calls;
  } cases[] = {
      {"no clip", 1, 2, 1, false, {}, 1, {"fill {2, 1, 6, 4} 0x123456 alpha 255"}},
      {"clipped", 1, 2, 1, true, {3, 0, 5, 2}, 1, {"fill {3, 1, 5, 2} 0x123456 alpha 255"}},
      {"negative position", 1, -3, -2, false, {}, 1, {"fill {-3, -2, 1, 1} 0x123456 alpha 255"}},
      {"clip beside it", 1, 2, 1, true, {6, 1, 8, 4}, 0, {"fill {0, 0, 0, 0} 0x123456 alpha 255"}},
      {"at the end of the int range",
       1,
       INT_MAX - 1,
       0,
       false,
       {},
       1,
       {"fill {2147483646, 0, 2147483647, 3} 0x123456 alpha 255"}},
      {"mode 0", 0, 2, 1, false, {}, 0, {}},
      {"mode 2", 2, 2, 1, false, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPtr fill = ReadyFill();
    SetPtr set(new CHostPropertySet);
    // This set holds the mode alone; the colour from ReadyFill has to survive it.
    set->SetInt(PID_FILL_MODE, c.mode);
    fill->ApplyProperties(set.get());
    PlainSurface surface;
    EXPECT_EQ(fill->DrawClipped(&surface, c.x, c.y, c.hasClip ? &c.clip : nullptr), c.result);
    EXPECT_EQ(surface.calls, c.calls);
  }
}

// Alpha 0 and a zero width still reach the surface as a request, while either kind of hiding stops
// the fill before it asks.
TEST(HostFill, PaintsAtItsAlphaAndNotAtAllWhileHidden) {
  struct Case {
    const char* name;
    void (*prepare)(CHostFill*);
    std::vector<std::string> calls;
  } cases[] = {
      {"alpha 64", [](CHostFill* f) { f->SetAlpha(64); }, {"fill {0, 0, 4, 3} 0x123456 alpha 64"}},
      {"alpha 0", [](CHostFill* f) { f->SetAlpha(0); }, {"fill {0, 0, 4, 3} 0x123456 alpha 0"}},
      {"hidden", [](CHostFill* f) { f->SetVisible(0); }, {}},
      {"hidden by its holder", [](CHostFill* f) { f->SetParentVisible(0); }, {}},
      {"no width: still asked",
       [](CHostFill* f) { f->SetSize(0, 3); },
       {"fill {0, 0, 0, 3} 0x123456 alpha 255"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillPtr fill = ReadyFill();
    c.prepare(fill.get());
    PlainSurface surface;
    fill->DrawClipped(&surface, 0, 0, nullptr);
    EXPECT_EQ(surface.calls, c.calls);
  }
  FillPtr fill = ReadyFill();
  EXPECT_EQ(fill->DrawClipped(nullptr, 0, 0, nullptr), 0);
}

TEST(HostFill, BlendsOntoAReferenceSurface) {
  SurfacePtr surface = NewSurface(6, 4, kWhite);
  FillPtr fill = ReadyFill();
  SetPtr set(new CHostPropertySet);
  // Mode 1 and the size stay as ReadyFill left them.
  set->SetUInt(PID_FILL_COLOR, RefHostColour(0, 0, 255));
  fill->ApplyProperties(set.get());
  fill->SetAlpha(128);
  fill->DrawClipped(surface.get(), 3, 2, nullptr);
  // Blue at alpha 128 over white leaves 255 - 128 = 127 of red and green. The fill reaches to (7,
  // 5) and is cut at the 6 x 4 surface.
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {Rgba{127, 127, 255, 255}, 'b'}}),
            RectPicture(6, 4, RECT{3, 2, 6, 4}, 'b'));
}

TEST(HostFill, DrawFillsEachDirtyRectangleThatMeetsIt) {
  SurfacePtr surface = NewSurface(8, 5, kWhite);
  // The fill covers {2, 1, 6, 4}. The first two rectangles leave one column each, x 2 and x 5; the
  // third starts at y 4, where the fill has ended, so it yields no operation.
  const RECT dirty[3] = {{0, 0, 3, 5}, {5, 0, 8, 4}, {3, 4, 5, 5}};
  ASSERT_EQ(surface->SetUpdateRects(dirty, 3), 1);
  FillPtr fill = ReadyFill();
  EXPECT_EQ(fill->Draw(surface.get(), 2, 1), 1);
  std::vector<RefHostDrawOp> ops = Ops(surface.get());
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].rect, (RECT{2, 1, 3, 4}));
  EXPECT_EQ(ops[1].rect, (RECT{5, 1, 6, 4}));
  for (const RefHostDrawOp& op : ops) {
    EXPECT_EQ(op.kind, REFHOST_OP_FILL);
    EXPECT_EQ(op.colour, 0x123456u);
  }
  // Red is the lowest byte of the colour: 0x123456 paints red 0x56, green 0x34 and blue 0x12.
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {Rgba{0x56, 0x34, 0x12, 255}, '#'}}),
            "........\n..#..#..\n..#..#..\n..#..#..\n........\n");
}

TEST(HostFill, DrawWithAnEmptyClipRectangleFillsNothing) {
  SurfacePtr surface = NewSurface(8, 5, kWhite);
  FillPtr fill = ReadyFill();
  RECT empty{};
  // An empty clip rectangle is not the same as none: it shuts out everything, and Draw still
  // returns 1.
  fill->SetClipRect(&empty);
  EXPECT_EQ(fill->Draw(surface.get(), 0, 0), 1);
  EXPECT_EQ(surface->GetOpCount(), 0);
}

}  // namespace
}  // namespace zelvo_test

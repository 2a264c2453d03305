// The world's compositor: a window painted from the container's visible elements
// in z-order, each with its own clip and alpha, over the background, and later
// repaints that touch only what the tracker flushed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/host_fill.h"
#include "components/property_set.h"
#include "refhost_test_util.h"
#include "world/element_world.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// Marks pixels that a paint left alone: the surface starts full of it and nothing painted here
// uses it, so an 'm' in a picture is a pixel no paint reached.
constexpr Rgba kMagenta{255, 0, 255, 255};

// Each test puts fills in the world's container, paints onto an 8 x 4 surface and compares the
// result as text. Between paints the world gathers damage: moving or removing an element, a
// tracker flush and InvalidateWindow add to it, and a paint onto a real surface uses it up.
class CompositorTest : public ::testing::Test {
 protected:
  // The fills belong to the fixture and are given up through Release(0), not delete. That happens
  // when m_fills is destroyed, after TearDown has taken the elements out of the container and
  // destroyed the world.
  struct FillDeleter {
    void operator()(CHostFill* fill) const { fill->Release(0); }
  };

  void SetUp() override {
    world = CreateElementWorld(8, 4);
    ASSERT_NE(world, nullptr);
    container = world->GetContainer();
    tracker = world->GetUpdateTracker();
    surface = NewSurface(8, 4, kMagenta);
  }
  void TearDown() override {
    // Goes from the top entry down, so that taking one out does not shift the indices still to be
    // visited.
    for (int i = world->GetContainerCount() - 1; i >= 0; --i) {
      RefHostContainerEntry entry{};
      world->GetContainerEntry(i, &entry);
      container->RemoveElement(entry.element);
    }
    world->Destroy();
  }

  // A fill of colour, width x height, on top of the container at (x, y).
  IVisualElement* Fill(Rgba colour, int x, int y, int width, int height) {
    m_fills.emplace_back(new CHostFill);
    CHostFill* fill = m_fills.back().get();
    CHostPropertySet* set = new CHostPropertySet;
    set->SetInt(PID_FILL_MODE, 1);
    set->SetUInt(PID_FILL_COLOR, RefHostColour(colour.r, colour.g, colour.b));
    fill->ApplyProperties(set);
    set->Release(0);
    fill->SetSize(width, height);
    IVisualElement* element = static_cast<IFillElement*>(fill);
    int count = world->GetContainerCount();
    // In an empty container top.element stays null, so the first fill is inserted after null; each
    // later one goes after the last entry, which is the topmost.
    RefHostContainerEntry top{};
    if (count > 0) world->GetContainerEntry(count - 1, &top);
    EXPECT_EQ(container->InsertElementAfter(top.element, element, x, y), 1);
    return element;
  }
  std::string Shown() {
    return Picture(surface.get(),
                   {{kBlack, '.'}, {kMagenta, 'm'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}});
  }
  std::vector<RECT> Damage() {
    // The first call, with a null array and no room, only returns the count; that sizes the vector
    // which the second call fills.
    std::vector<RECT> rects(static_cast<size_t>(world->GetDamageRects(nullptr, 0)));
    world->GetDamageRects(rects.data(), static_cast<int>(rects.size()));
    return rects;
  }
  // Paints everything, then marks the surface so that a repaint shows what it touched.
  void PaintAllThenMark() {
    // A new window starts wholly damaged, so this paint also uses up that damage. Clearing the ops
    // afterwards leaves only the later repaint's requests for Ops to list.
    world->InvalidateWindow(nullptr);
    world->Paint(surface.get());
    surface->Fill(ToPixel(kMagenta));
    surface->ClearOps();
  }

  IRefHostWorld* world = nullptr;
  IElementContainer* container = nullptr;
  IUpdateTracker* tracker = nullptr;
  SurfacePtr surface;
  std::vector<std::unique_ptr<CHostFill, FillDeleter>> m_fills;
};

TEST_F(CompositorTest, ANewWindowIsPaintedWholeOnceOverItsBackground) {
  EXPECT_EQ(Damage(), (std::vector<RECT>{{0, 0, 8, 4}}));
  EXPECT_EQ(world->Paint(surface.get()), 1);
  EXPECT_EQ(Shown(), "........\n........\n........\n........\n");
  surface->Fill(ToPixel(kMagenta));
  EXPECT_EQ(world->Paint(surface.get()), 0) << "nothing is damaged any more";
  EXPECT_EQ(Shown(), "mmmmmmmm\nmmmmmmmm\nmmmmmmmm\nmmmmmmmm\n");
  world->SetBackground(RefHostColour(0, 0, 255));
  world->InvalidateWindow(nullptr);
  world->Paint(surface.get());
  EXPECT_EQ(PixelAt(surface.get(), 7, 3), kBlue);
}

TEST_F(CompositorTest, OverlappingElementsArePaintedInZOrder) {
  // Red covers {0, 0, 4, 3} and green {2, 1, 6, 4}; they share columns 2 and 3 of rows 1 and 2,
  // and those four pixels tell which one is on top.
  IVisualElement* red = Fill(kRed, 0, 0, 4, 3);
  IVisualElement* green = Fill(kGreen, 2, 1, 4, 3);
  world->Paint(surface.get());
  EXPECT_EQ(Shown(),
            "rrrr....\n"
            "rrgggg..\n"
            "rrgggg..\n"
            "..gggg..\n");
  EXPECT_EQ(container->MoveElementRange(red, 1, green), 1);
  // There is no InvalidateWindow before this paint, so the change of order must itself have
  // damaged the shared pixels; otherwise they would stay green.
  world->Paint(surface.get());
  EXPECT_EQ(Shown(),
            "rrrr....\n"
            "rrrrgg..\n"
            "rrrrgg..\n"
            "..gggg..\n")
      << "the red fill now lies on top";
}

TEST_F(CompositorTest, EachElementPaintsAtItsAlphaOnceEvenWhereDamageOverlaps) {
  Fill(kRed, 0, 0, 8, 4);
  IVisualElement* green = Fill(kGreen, 0, 0, 4, 4);
  green->SetAlpha(128);
  world->Paint(surface.get());
  Rgba blended = PixelAt(surface.get(), 1, 1);
  // Green adds 255 * 128 / 255 = 128, and red keeps 255 * 127 / 255 = 127. A second blend over
  // this result would give about (63, 191, 0).
  EXPECT_EQ(blended, (Rgba{127, 128, 0, 255}));
  // Two overlapping repaints of the translucent fill blend it once, not twice.
  const RECT a{0, 0, 3, 3}, b{1, 1, 4, 4};
  world->InvalidateWindow(&a);
  world->InvalidateWindow(&b);
  std::vector<RECT> damage = Damage();
  int area = 0;
  // The areas add up to the union only if no two rectangles overlap, so each pair is checked as
  // well. The squares hold 9 pixels each and share {1, 1, 3, 3}, which is 4, so 9 + 9 - 4 = 14.
  for (size_t i = 0; i < damage.size(); ++i) {
    area += (damage[i].right - damage[i].left) * (damage[i].bottom - damage[i].top);
    for (size_t k = i + 1; k < damage.size(); ++k) {
      RECT common{};
      EXPECT_FALSE(IntersectRect(&common, &damage[i], &damage[k]))
          << RectText(damage[i]) << " meets " << RectText(damage[k]);
    }
  }
  EXPECT_EQ(area, 14) << "the union of the two 3 x 3 squares";
  world->Paint(surface.get());
  // Corners such as (3, 0) lie outside both squares and must still hold the first paint's blend.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(surface.get(), x, y), blended) << x << ", " << y;
}

TEST_F(CompositorTest, EachElementPaintsOnlyWithinItsClip) {
  Fill(kRed, 1, 0, 6, 4);
  IVisualElement* green = Fill(kGreen, 1, 0, 6, 4);
  // The clip is in the element's own coordinates. With the fill at (1, 0) it becomes {2, 1, 4, 3}
  // in the window, hence the green in columns 2 and 3.
  const RECT clip{1, 1, 3, 3};
  green->SetClipRect(&clip);
  world->Paint(surface.get());
  EXPECT_EQ(Shown(),
            ".rrrrrr.\n"
            ".rggrrr.\n"
            ".rggrrr.\n"
            ".rrrrrr.\n");
  const RECT none{0, 0, 0, 0};
  green->SetClipRect(&none);
  world->InvalidateWindow(nullptr);
  world->Paint(surface.get());
  EXPECT_EQ(PixelAt(surface.get(), 2, 1), kRed) << "an empty clip shows nothing";
}

TEST_F(CompositorTest, ARepaintTouchesOnlyWhatTheTrackerFlushed) {
  Fill(kRed, 0, 0, 8, 4);
  IVisualElement* green = Fill(kGreen, 5, 1, 2, 2);
  PaintAllThenMark();
  tracker->BeginUpdate();
  tracker->InvalidateElement(green);
  // An invalidation inside a batch reaches the world only when EndUpdate closes it, so until then
  // the paint finds no damage.
  EXPECT_EQ(world->Paint(surface.get()), 0) << "the batch is still open";
  tracker->EndUpdate();
  EXPECT_EQ(Damage(), (std::vector<RECT>{{5, 1, 7, 3}}));
  EXPECT_EQ(world->Paint(surface.get()), 1);
  EXPECT_EQ(Shown(),
            "mmmmmmmm\n"
            "mmmmmggm\n"
            "mmmmmggm\n"
            "mmmmmmmm\n");
  for (const RefHostDrawOp& op : Ops(surface.get())) {
    const RECT damage{5, 1, 7, 3};
    RECT inside{};
    // A rectangle equals its intersection with the damage only when it lies wholly inside, so this
    // also holds the background and the red fill underneath to the damaged part.
    IntersectRect(&inside, &op.rect, &damage);
    EXPECT_EQ(inside, op.rect) << "op " << op.kind << " painted outside the damage";
  }
  // Taking the green fill away repaints where it was, from what lies under it.
  container->RemoveElement(green);
  world->Paint(surface.get());
  EXPECT_EQ(Shown(),
            "mmmmmmmm\n"
            "mmmmmrrm\n"
            "mmmmmrrm\n"
            "mmmmmmmm\n");
}

TEST_F(CompositorTest, HiddenElementsAreNotPainted) {
  Fill(kRed, 0, 0, 2, 1);
  IVisualElement* green = Fill(kGreen, 0, 0, 2, 1);
  // The unary plus turns each lambda into a plain function pointer, which gives the list a single
  // element type. Both flags are set back after each round, so each one is tested on its own.
  for (void (*hide)(IVisualElement*) : {+[](IVisualElement* e) { e->SetVisible(0); },
                                        +[](IVisualElement* e) { e->SetParentVisible(0); }}) {
    hide(green);
    world->InvalidateWindow(nullptr);
    world->Paint(surface.get());
    EXPECT_EQ(PixelAt(surface.get(), 1, 0), kRed);
    green->SetVisible(1);
    green->SetParentVisible(1);
  }
}

TEST_F(CompositorTest, TheContainerOriginMovesElementsAndTheirDamage) {
  world->SetContainerOrigin(3, 1);
  IVisualElement* green = Fill(kGreen, 0, 0, 2, 2);
  world->Paint(surface.get());
  EXPECT_EQ(Shown(),
            "........\n"
            "...gg...\n"
            "...gg...\n"
            "........\n");
  surface->Fill(ToPixel(kMagenta));
  // Outside a batch the tracker flushes at once. The element's {0, 0, 2, 2} arrives as window
  // damage moved by the origin (3, 1), which is {3, 1, 5, 3}.
  tracker->InvalidateElement(green);
  EXPECT_EQ(Damage(), (std::vector<RECT>{{3, 1, 5, 3}}));
  world->SetContainerOrigin(0, 0);
}

TEST_F(CompositorTest, DamageIsCutToTheWindowAndKeptForANullSurface) {
  world->Paint(surface.get());
  // The first is cut to {6, 2, 8, 4}; the second starts at x = 9, past the window's width of 8,
  // and adds nothing.
  const RECT partly{6, 2, 20, 20}, outside{9, 0, 12, 3};
  world->InvalidateWindow(&partly);
  world->InvalidateWindow(&outside);
  EXPECT_EQ(world->Paint(nullptr), 0);
  EXPECT_EQ(Damage(), (std::vector<RECT>{{6, 2, 8, 4}}));
  EXPECT_EQ(world->Paint(surface.get()), 1);
  EXPECT_EQ(Damage(), (std::vector<RECT>{}));
}

TEST_F(CompositorTest, ManyDamagedRectanglesArePaintedAsTheirBoundingBox) {
  world->Paint(surface.get());
  // The 32 pixels, one by one, in a checkerboard's two passes.
  int added = 0;
  // Pass 0 takes the pixels whose x + y is even and pass 1 the odd ones, 16 each.
  for (int pass = 0; pass < 2; ++pass)
    for (int y = 0; y < 4; ++y)
      for (int x = (y + pass) % 2; x < 8; x += 2, ++added) {
        const RECT pixel{x, y, x + 1, y + 1};
        world->InvalidateWindow(&pixel);
      }
  EXPECT_EQ(added, 32);
  EXPECT_EQ(world->GetDamageRects(nullptr, 0), 32) << "disjoint pixels stay apart";
  // These 300 requests fall on seven pixels of row 1 that are already damaged. Were they stored,
  // they would pass the 256 rectangles that the list can hold.
  for (int i = 0; i < 300; ++i) {
    const RECT pixel{i % 7, 1, i % 7 + 1, 2};
    world->InvalidateWindow(&pixel);
  }
  EXPECT_EQ(world->GetDamageRects(nullptr, 0), 32) << "pixels already damaged add nothing";
  IRefHostWorld* wide = CreateElementWorld(600, 2);
  ASSERT_NE(wide, nullptr);
  SurfacePtr wideSurface = NewSurface(600, 2, kMagenta);
  // Uses up the new window's whole damage first; with it in place, every pixel added below would
  // already be covered.
  wide->Paint(wideSurface.get());
  for (int i = 0; i < 256; ++i) {
    const RECT pixel{2 * i, 0, 2 * i + 1, 1};
    wide->InvalidateWindow(&pixel);
  }
  EXPECT_EQ(wide->GetDamageRects(nullptr, 0), 256);
  // The 256 pixels sit at x = 0, 2, up to 510 in row 0, with gaps between them. One more, in row
  // 1, makes the list collapse into the box around them all, {0, 0, 513, 2}.
  const RECT last{512, 1, 513, 2};
  wide->InvalidateWindow(&last);
  std::vector<RECT> damage(2);
  EXPECT_EQ(wide->GetDamageRects(damage.data(), 2), 1) << "a 257th rectangle";
  EXPECT_EQ(damage[0], (RECT{0, 0, 513, 2}));
  wide->Destroy();
}

TEST_F(CompositorTest, ManyFlushesBetweenTwoPaintsAreKeptAsTheirUnion) {
  IRefHostWorld* wide = CreateElementWorld(700, 2);
  ASSERT_NE(wide, nullptr);
  SurfacePtr wideSurface = NewSurface(700, 2, kMagenta);
  wide->Paint(wideSurface.get());
  CHostFill fill;
  fill.SetSize(1, 1);
  IVisualElement* element = static_cast<IFillElement*>(&fill);
  ASSERT_EQ(wide->GetContainer()->InsertElement(element, 0, 0, 2), 1);
  // Each move outside a batch is a flush of the element's new place.
  for (int i = 1; i <= 256; ++i) wide->GetContainer()->MoveElement(element, 2 * i, 1, 0, 1);
  wide->GetContainer()->MoveElement(element, 600, 0, 0, 1);
  EXPECT_EQ(wide->GetFlushCount(), 257);
  std::vector<RECT> damage(2);
  EXPECT_EQ(wide->GetDamageRects(damage.data(), 2), 1) << "a 257th flushed rectangle";
  // The moves cover x = 2 to 512 in row 1 and then x = 600 in row 0. The box starts at 2, not 0,
  // so the place where the element was inserted is not part of it.
  EXPECT_EQ(damage[0], (RECT{2, 0, 601, 2}));
  // The fill lives on the stack, so it must leave the container before it goes out of scope.
  wide->GetContainer()->RemoveElement(element);
  wide->Destroy();
}

}  // namespace
}  // namespace zelvo_test

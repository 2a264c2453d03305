// What component 1050 paints: the background, each item in its own slot's
// cell, the lines between the cells, and the highlight over the hovered cell
// only, both through Draw and through the world's container.
#include <memory>
#include <string>

#include "png_strip.h"
#include "refhost/host_properties.h"
#include "refhost/render_surface.h"
#include "slot_grid_fixture.h"

namespace zelvo_test {
namespace {

constexpr unsigned kBackground = RefHostColour(0, 0, 200);
constexpr unsigned kLine = RefHostColour(220, 0, 0);
// Expected pixels are compared with the alpha byte set to 0xff, so the colours handed to the grid
// as properties pass through here before a comparison.
constexpr unsigned OpaqueColour(unsigned colour) { return colour | 0xff000000u; }

// 2 rows of 3 cells 10 x 10, border 2, lines 2 wide: cell (row, column) spans
// x = 3 + 12 column to 12 + 12 column, likewise y; lines at 13-14 and 25-26.
class SlotGridPaintTest : public SlotGridTest {
 protected:
  // Builds the grid the pixel table relies on. By GridSet's formula it is 2*2 + 2 + 3*12 = 42 wide
  // and 30 high, so a change to any number here moves the expected points.
  ISlotGridControl* PaintedGrid() {
    SlotGridShape shape;
    shape.rows = 2;
    shape.columns = 3;
    shape.cellWidth = 10;
    shape.cellHeight = 10;
    shape.border = 2;
    shape.lineWidth = 2;
    // The picture is exactly one cell in size, so an item in the right place covers its cell from
    // corner to corner.
    const std::string item = WriteStripPng(m_folder, "item.png", 1, 10, 10, &SolidFramePixel);
    IPropertySet* set = GridSet(shape);
    set->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, kBackground);
    set->SetUInt(REFHOST_PID_GRID_LINE_COLOR, kLine);
    set->SetUInt(PID_SLOTGRID_HIGHLIGHT_PARAM, REFHOST_DECORATION_FILL);
    // Only slots 0 and 5 get items. Slots 1 and 4 stay empty, so the background and the highlight
    // can be seen there with no picture in the way.
    set->SetString(PID_SLOTGRID_ITEMS, ("0," + item + ",1;5," + item + ",2;").c_str());
    ISlotGridControl* grid = Created(NewGrid(), set);
    // A grid that is not shown ignores mouse messages, so without this the later Move would set no
    // hover.
    if (grid != nullptr) Show(grid);
    return grid;
  }

  // The pixels at (x, y) from the grid's corner at (left, top).
  void ExpectGridPixels(IRefHostSurface* surface, int left, int top) {
    struct Pixel {
      int x, y;
      unsigned expected;
      const char* what;
    };
    const unsigned item = SolidFrameColour(0);
    const unsigned highlight = OpaqueColour(REFHOST_DECORATION_DEFAULT_FILL);
    // Slot 4 is row 1, column 1, so its cell starts at 3 + 12 = 15 and ends at 24. The highlight
    // lies one pixel inside, from 16 to 23, which is why 15 and 24 must still show the background.
    // Point (4, 4) is where a highlight wrongly placed in slot 0 would begin.
    for (const Pixel& p : {
             Pixel{3, 3, item, "slot 0's item"},
             Pixel{4, 4, item, "slot 0's item, not the highlight"},
             Pixel{12, 12, item, "slot 0's item"},
             Pixel{20, 8, OpaqueColour(kBackground), "slot 1 is empty"},
             Pixel{27, 15, item, "slot 5's item in its own cell"},
             Pixel{36, 24, item, "slot 5's item in its own cell"},
             Pixel{13, 8, OpaqueColour(kLine), "the first vertical line"},
             Pixel{14, 8, OpaqueColour(kLine), "the first vertical line"},
             Pixel{26, 20, OpaqueColour(kLine), "the second vertical line"},
             Pixel{8, 13, OpaqueColour(kLine), "the horizontal line"},
             Pixel{16, 16, highlight, "the highlight inside hovered slot 4"},
             Pixel{23, 23, highlight, "the highlight's last pixel"},
             Pixel{15, 15, OpaqueColour(kBackground), "slot 4 around the highlight"},
             Pixel{24, 24, OpaqueColour(kBackground), "slot 4 around the highlight"},
         })
      EXPECT_EQ(surface->GetPixel(left + p.x, top + p.y), p.expected)
          << p.what << " at (" << p.x << ", " << p.y << ")";
  }
};

TEST_F(SlotGridPaintTest, DrawPaintsEveryItemInItsCellAndTheHighlightOverTheHoveredCell) {
  ISlotGridControl* grid = PaintedGrid();
  ASSERT_NE(grid, nullptr);
  Move(grid, 20, 20);
  ASSERT_EQ(Object(grid).GetHoverIndex(), 4);
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  ASSERT_NE(surface, nullptr);
  // The origin differs from the grid's own place at (10, 20), so the pixels match only if Draw
  // honours the position it is given.
  grid->Draw(surface.get(), 50, 60);
  ExpectGridPixels(surface.get(), 50, 60);
}

TEST_F(SlotGridPaintTest, TheWorldPaintsTheSameThroughTheContainer) {
  ISlotGridControl* grid = PaintedGrid();
  ASSERT_NE(grid, nullptr);
  Move(grid, 20, 20);
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  ASSERT_NE(surface, nullptr);
  world->InvalidateWindow(nullptr);
  ASSERT_GT(world->Paint(surface.get()), 0);
  // Here the offset is the place GridSet gave the grid.
  ExpectGridPixels(surface.get(), 10, 20);
}

TEST_F(SlotGridPaintTest, WithNothingHoveredNoHighlightIsDrawn) {
  ISlotGridControl* grid = PaintedGrid();
  ASSERT_NE(grid, nullptr);
  SurfacePtr surface = NewSurface(kWorldWidth, kWorldHeight);
  ASSERT_NE(surface, nullptr);
  grid->Draw(surface.get(), 0, 0);
  EXPECT_EQ(surface->GetPixel(4, 4), SolidFrameColour(0));
  EXPECT_EQ(surface->GetPixel(16, 16), OpaqueColour(kBackground));
  Move(grid, 20, 20);
  Leave(grid);
  // Wiping the surface means the background found below must come from the second Draw, not from
  // pixels the first one left.
  surface->Fill(0);
  grid->Draw(surface.get(), 0, 0);
  EXPECT_EQ(surface->GetPixel(16, 16), OpaqueColour(kBackground));
}

}  // namespace
}  // namespace zelvo_test

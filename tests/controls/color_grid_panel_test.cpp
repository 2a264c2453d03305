// Component 1052's cells, pictures and life: the cell data passed to its grid
// with the grid repainted on a change, the layer, decoration and grid painted
// in that order with the grid one pixel in while the decoration shows, what it
// does without a grid or a decoration, and a release that leaves nothing of it
// in the host; the fixture's end checks that the module holds no grid.
#include <vector>

#include "color_grid_panel_fixture.h"
#include "frame/live_component_table.h"
#include "refhost/host_properties.h"
#include "refhost/render_surface.h"

namespace zelvo_test {
namespace {

constexpr unsigned kLayer = RefHostColour(0, 0, 200);
constexpr unsigned kDecoration = RefHostColour(200, 200, 0);
constexpr unsigned kCellColour = RefHostColour(0, 255, 0);
constexpr unsigned Opaque(unsigned colour) { return colour | 0xff000000u; }

class ColorGridPanelCellsTest : public ColorGridPanelTest {
 protected:
  // What the tracker flushed since the last call: the rectangles, in window
  // coordinates, of every flush in one list.
  int Flushes() {
    const int now = world->GetFlushCount();
    const int count = now - m_nFlushes;
    m_nFlushes = now;
    return count;
  }
  RECT LastFlush() {
    RECT rect{-1, -1, -1, -1};
    world->GetLastFlushRects(&rect, 1);
    return rect;
  }
  SurfacePtr NewSurface() { return ControlWorldTest::NewSurface(kWorldWidth, kWorldHeight); }
  // A filled layer, a filled decoration and unframed cells.
  IPropertySet* PaintedSet() {
    IPropertySet* set = PanelSet();
    set->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
    set->SetUInt(REFHOST_PID_LAYER_COLOR, kLayer);
    set->SetUInt(PID_DECORATION_PARAM, REFHOST_DECORATION_FILL);
    set->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, kDecoration);
    set->SetInt(PID_GRID_FRAME, 0);
    return set;
  }
  // Shown from set (PaintedSet () for null), with cell 0 coloured.
  IColorGridPanel* PaintedPanel(IPropertySet* set = nullptr) {
    IColorGridPanel* panel = ShownPanel(set != nullptr ? set : PaintedSet());
    if (panel != nullptr) {
      EXPECT_EQ(CellGridDataOf(panel)->SetCell(0, kCellColour), 1);
    }
    return panel;
  }
  void ShowDecoration(IColorGridPanel* panel, int show) {
    IPropertySet* set = NewSet();
    set->SetInt(PID_DECORATION_SHOW, show);
    panel->ApplyProperties(set);
  }

  int m_nFlushes = 0;
};

// The grid lies at (11, 21) in the window with the decoration shown, 34 x 23.
constexpr RECT kGridInWindow = {11, 21, 45, 44};

TEST_F(ColorGridPanelCellsTest, EachCellOperationAnswersAsTheGridAndRepaintsItOnAChange) {
  struct Step {
    const char* what;
    int (*run)(ICellGridData* data);
    int result;
    bool repaints;
  };
  const Step steps[] = {
      {"a cell of the grid", [](ICellGridData* d) { return d->SetCell(5, 0x123456); }, 1, true},
      {"an index past the grid is refused",
       [](ICellGridData* d) { return d->SetCell(6, 0x123456); }, 0, false},
      {"removing a coloured cell answers 0 all the same",
       [](ICellGridData* d) { return d->RemoveCell(5); }, 0, true},
      {"removing an empty cell", [](ICellGridData* d) { return d->RemoveCell(5); }, 0, false},
      {"reading a cell", [](ICellGridData* d) { return static_cast<int>(d->GetCell(5)); }, -1,
       false},
      {"clearing", [](ICellGridData* d) { return d->ClearCells(); }, 1, true},
  };
  IColorGridPanel* panel = ShownPanel();
  ASSERT_NE(panel, nullptr);
  ICellGridData* data = CellGridDataOf(panel);
  Flushes();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    EXPECT_EQ(step.run(data), step.result);
    EXPECT_EQ(Flushes(), step.repaints ? 1 : 0);
    const RECT flushed = LastFlush();
    if (step.repaints) {
      EXPECT_TRUE(EqualRect(&kGridInWindow, &flushed));
    }
  }
  data->SetCell(2, 0xabcdef);
  EXPECT_EQ(data->GetCell(2), 0xabcdefu);
  EXPECT_EQ(data->GetCell(1), 0xFFFFFFFFu);
}

TEST_F(ColorGridPanelCellsTest, TheWorldPaintsTheLayerTheDecorationAndTheGridOnePixelIn) {
  IColorGridPanel* panel = PaintedPanel();
  ASSERT_NE(panel, nullptr);
  SurfacePtr surface = NewSurface();
  ASSERT_NE(surface, nullptr);
  struct Pixel {
    int x, y;  // in the panel
    unsigned expected;
    const char* what;
  };
  auto expectPixels = [&](const std::vector<Pixel>& pixels) {
    world->InvalidateWindow(nullptr);
    ASSERT_GT(world->Paint(surface.get()), 0);
    for (const Pixel& p : pixels)
      EXPECT_EQ(surface->GetPixel(10 + p.x, 20 + p.y), Opaque(p.expected)) << p.what;
  };
  expectPixels({{0, 0, kDecoration, "the decoration over the layer"},
                {1, 1, kDecoration, "the grid's corner, before cell 0"},
                {2, 2, kCellColour, "cell 0's first pixel, over the decoration"},
                {11, 11, kCellColour, "cell 0's last pixel"},
                {13, 2, kDecoration, "cell 1 has no colour"}});
  ShowDecoration(panel, 0);
  EXPECT_EQ(Object(panel).GetShowDecoration(), 0);
  expectPixels({{0, 0, kLayer, "the layer, the decoration hidden"},
                {1, 1, kCellColour, "cell 0's first pixel at the grid's new place"},
                {10, 10, kCellColour, "cell 0's last pixel"},
                {11, 11, kLayer, "the gap after cell 0"}});
  ShowDecoration(panel, 1);
  expectPixels({{1, 1, kDecoration, "back one pixel in"}, {2, 2, kCellColour, "cell 0"}});
}

TEST_F(ColorGridPanelCellsTest, DrawPaintsWhatTheContainerPaints) {
  IColorGridPanel* panel = PaintedPanel();
  ASSERT_NE(panel, nullptr);
  SurfacePtr surface = NewSurface();
  ASSERT_NE(surface, nullptr);
  panel->Draw(surface.get(), 10, 20);
  EXPECT_EQ(surface->GetPixel(10, 20), Opaque(kDecoration));
  EXPECT_EQ(surface->GetPixel(11, 21), Opaque(kDecoration));
  EXPECT_EQ(surface->GetPixel(12, 22), Opaque(kCellColour));
  ShowDecoration(panel, 0);
  surface->Fill(0);
  panel->Draw(surface.get(), 10, 20);
  EXPECT_EQ(surface->GetPixel(10, 20), Opaque(kLayer));
  EXPECT_EQ(surface->GetPixel(11, 21), Opaque(kCellColour));
}

TEST_F(ColorGridPanelCellsTest, WithoutAGridItAnswersAsEmptyAndSendsNothing) {
  m_client->FailComponent(ID_CELL_GRID, 1);
  IColorGridPanel* panel = ShownPanel();
  m_client->FailComponent(ID_CELL_GRID, 0);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(Object(panel).GetGrid(), nullptr);
  ICellGridData* data = CellGridDataOf(panel);
  EXPECT_EQ(data->SetCell(0, 1), 0);
  EXPECT_EQ(data->RemoveCell(0), 0);
  EXPECT_EQ(data->GetCell(0), 0xFFFFFFFFu);
  EXPECT_EQ(data->ClearCells(), 0);
  EXPECT_EQ(Click(panel, 2, 2), 0);
  EXPECT_EQ(TakeClicks(), std::vector<CellClick>{});
  SurfacePtr surface = NewSurface();
  ASSERT_NE(surface, nullptr);
  world->InvalidateWindow(nullptr);
  EXPECT_GT(world->Paint(surface.get()), 0);
}

// Without a decoration the property is not read: the grid stays one pixel in.
TEST_F(ColorGridPanelCellsTest, WithoutADecorationTheGridKeepsItsOffset) {
  m_client->FailComponent(ID_DECORATION_ELEMENT, 1);
  IPropertySet* set = PanelSet();
  set->SetInt(PID_DECORATION_SHOW, 0);
  IColorGridPanel* panel = ShownPanel(set);
  m_client->FailComponent(ID_DECORATION_ELEMENT, 0);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(Object(panel).GetDecoration(), nullptr);
  EXPECT_EQ(Object(panel).GetShowDecoration(), 1);
  CellGridDataOf(panel)->SetCell(0, 7);
  Click(panel, 1, 1);
  Click(panel, 2, 2);
  EXPECT_EQ(TakeClicks(), (std::vector<CellClick>{{0, 7}}));
}

// Released while it holds the capture, the panel takes its layer, decoration
// and grid out of the container, gives the capture up and gives back every
// host component it obtained.
TEST_F(ColorGridPanelCellsTest, AReleasedPanelLeavesNothingInTheHost) {
  IPropertySet* set = PaintedSet();
  const int before = LiveHostComponents();
  const size_t componentsBefore = LiveComponentCount();
  IColorGridPanel* panel = PaintedPanel(set);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(LiveComponentCount(), componentsBefore + 1);
  EXPECT_GE(world->GetContainerCount(), 3);
  panel->SetCapture();
  ASSERT_EQ(host->GetCapture(), panel->GetHandle());
  ReleaseControl(panel);
  EXPECT_EQ(world->GetContainerCount(), 0);
  EXPECT_EQ(host->GetCapture(), 0);
  EXPECT_EQ(LiveHostComponents(), before);
  EXPECT_EQ(LiveComponentCount(), componentsBefore);
  SurfacePtr surface = NewSurface();
  ASSERT_NE(surface, nullptr);
  world->InvalidateWindow(nullptr);
  world->Paint(surface.get());
  EXPECT_EQ(surface->GetPixel(12, 22), Opaque(0)) << "nothing of the panel is painted";
}

}  // namespace
}  // namespace zelvo_test

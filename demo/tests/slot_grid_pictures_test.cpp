// What a person sees of the demo's slot grid: every item in its cell, the
// highlight's outline in exactly the cell under the scripted pointer (and in
// none while the pointer is off the grid), and the click reported by the world
// with the cell and the item's value that the caption names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host_session.h"
#include "item_art.h"
#include "slot_grid_scene.h"
#include "zelvo/property_ids.h"

namespace {

typedef CSlotGridScene Scene;
constexpr int kStep = Scene::kCell + 1;  // one cell and the line after it
constexpr unsigned kBlack = 0xFF000000u;

unsigned Opaque(unsigned colorref) { return 0xFF000000u | colorref; }

// The top-left pixel of a cell, reckoned from the grid's frame, border and lines.
POINT CellCorner(int slot) {
  return {Scene::kGridBox.left + Scene::kBorder + 1 + slot % Scene::kColumns * kStep,
          Scene::kGridBox.top + Scene::kBorder + 1 + slot / Scene::kColumns * kStep};
}

// The cell holding a window point, -1 off the cells (on a line or outside).
int CellAt(POINT p) {
  const int x = p.x - (Scene::kGridBox.left + Scene::kBorder + 1);
  const int y = p.y - (Scene::kGridBox.top + Scene::kBorder + 1);
  if (x < 0 || y < 0 || x % kStep >= Scene::kCell || y % kStep >= Scene::kCell) return -1;
  if (x / kStep >= Scene::kColumns || y / kStep >= Scene::kRows) return -1;
  return y / kStep * Scene::kColumns + x / kStep;
}

// The highlight's outline runs one pixel inside the cell: its corners and the
// middles of its sides black.
bool Outlined(IRefHostSurface* surface, int slot) {
  const POINT c = CellCorner(slot);
  const int in = 1, out = Scene::kCell - 2, mid = Scene::kCell / 2;
  for (const POINT& p : {POINT{in, in}, POINT{out, in}, POINT{in, out}, POINT{out, out},
                         POINT{mid, in}, POINT{in, mid}, POINT{out, mid}, POINT{mid, out}})
    if (surface->GetPixel(c.x + p.x, c.y + p.y) != kBlack) return false;
  return true;
}

class SlotGridPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_session.IsReady()) << m_session.Error();
    m_grid = std::make_unique<Scene>(m_session, m_session.ProgramFolder() + "\\..\\assets");
    ASSERT_EQ(m_grid->Error(), "");
    m_surface = m_session.NewSurface(Scene::kWidth, Scene::kHeight);
    ASSERT_NE(m_surface, nullptr);
  }
  void TearDown() override { EXPECT_TRUE(m_session.Finish()) << m_session.Error(); }

  Caption PlayAndPaint(size_t step) {
    Caption caption = m_grid->Play(step);
    m_grid->Paint(m_surface);
    return caption;
  }

  static constexpr char kConfig[] = "../slot-grid-pictures";
  bool m_bFolder = std::filesystem::create_directories(kConfig) || true;
  CHostSession m_session{kConfig};
  std::unique_ptr<Scene> m_grid;
  IRefHostSurface* m_surface = nullptr;
};

TEST_F(SlotGridPicturesTest, TheHighlightIsInTheCellUnderThePointerAndNowhereElse) {
  int hovered = 0;
  for (size_t step = 0; step < m_grid->StepCount(); ++step) {
    PlayAndPaint(step);
    const int under = CellAt(m_grid->Pointer());
    SCOPED_TRACE("step " + std::to_string(step) + ", pointer over cell " + std::to_string(under));
    if (under >= 0) ++hovered;
    for (int slot = 0; slot < Scene::kRows * Scene::kColumns; ++slot)
      EXPECT_EQ(Outlined(m_surface, slot), slot == under) << "cell " << slot;
  }
  // The script takes the pointer over the grid and off it again.
  EXPECT_GE(hovered, 3);
  EXPECT_EQ(CellAt(m_grid->Pointer()), -1);
}

TEST_F(SlotGridPicturesTest, EveryItemShowsInItsCellAndTheHighlightLeavesItInView) {
  for (size_t step = 0; step <= 3; ++step) PlayAndPaint(step);
  const int under = CellAt(m_grid->Pointer());
  ASSERT_GE(under, 0);
  for (int slot = 0; slot < Scene::kRows * Scene::kColumns; ++slot) {
    SCOPED_TRACE("cell " + std::to_string(slot));
    // An item's pixel near its middle, clear of the pointer's tip and the glint;
    // the item is centred in its cell.
    const POINT c = CellCorner(slot);
    const int x = c.x + (Scene::kCell - kItemSize) / 2 + kItemSize / 2 - 2;
    const int y = c.y + (Scene::kCell - kItemSize) / 2 + kItemSize / 2 - 2;
    unsigned expected = Opaque(Scene::kCellColour);
    for (const Scene::SlotItem& entry : Scene::kSlotItems)
      if (entry.slot == slot) {
        const Rgba colour = kItems[entry.item].colour;
        expected = RefHostPixel(colour.r, colour.g, colour.b, 255);
      }
    EXPECT_EQ(m_surface->GetPixel(x, y), expected);
  }
}

TEST_F(SlotGridPicturesTest, TheClickIsRecordedWithItsCellAndValueAndCaptioned) {
  Caption caption;
  for (size_t step = 0; step <= 4; ++step) caption = PlayAndPaint(step);
  const int under = CellAt(m_grid->Pointer());
  ASSERT_EQ(under, 7) << "the script clicks the ruby of the middle row";
  IRefHostWorld* world = m_grid->World();
  RefHostRecord click = {};
  int clicks = 0;
  for (int i = 0; i < world->GetRecordCount(); ++i) {
    RefHostRecord record;
    if (world->GetRecord(i, &record) == 1 && record.kind == REFHOST_RECORD_EVENT &&
        record.eventId == EVT_SLOTGRID_CLICK) {
      click = record;
      ++clicks;
    }
  }
  ASSERT_EQ(clicks, 1);
  const RefHostWatchedValue* index = CWindowHost::Watched(click, PID_SLOTGRID_EVENT_INDEX);
  const RefHostWatchedValue* value = CWindowHost::Watched(click, PID_SLOTGRID_EVENT_VALUE);
  ASSERT_NE(index, nullptr);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(index->value, 7);
  EXPECT_EQ(value->value, 250);
  EXPECT_NE(caption.note.find("EVT_SLOTGRID_CLICK: cell 7 (ruby), value 250"), std::string::npos)
      << caption.note;
}

}  // namespace

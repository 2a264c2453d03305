// Colour grid panels (1052) made through the module's CreateComponent, against
// the reference host: the world gives the element host, tree, container and
// tracker, and the reference factory makes the decoration (371) and, through
// the built module, the cell grid (1051), which must not outlive its panel.
#pragma once

#include <ostream>
#include <vector>

#include "control_world_test.h"
#include "timecounter/color_grid_panel.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/control_base.h"

namespace zelvo_test {

// What a cell click event carried.
struct CellClick {
  int index;
  unsigned colour;
  bool operator==(const CellClick&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const CellClick& c) {
  return os << "{cell " << c.index << ", colour 0x" << std::hex << c.colour << std::dec << "}";
}

class ColorGridPanelTest : public ControlWorldTest {
 protected:
  static constexpr int kWorldWidth = 120;
  static constexpr int kWorldHeight = 80;
  // 2 rows of 3 cells 10 x 10 with gaps of 1: 34 x 23, cell i's corner at
  // (1 + 11 (i % 3), 1 + 11 (i / 3)) in the grid.
  static constexpr int kRows = 2;
  static constexpr int kColumns = 3;
  static constexpr int kCell = 10;
  static constexpr int kGap = 1;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartWorld(kWorldWidth, kWorldHeight));
    ASSERT_EQ(world->WatchEventProperty(PID_GRID_EVENT_CELL), 1);
    ASSERT_EQ(world->WatchEventProperty(PID_GRID_EVENT_COLOR), 1);
    ASSERT_NO_FATAL_FAILURE(RouteToModule("a cell grid"));
  }

  IColorGridPanel* NewPanel() { return NewHeld<IColorGridPanel>(ID_COLOR_GRID_PANEL); }
  static CColorGridPanel& Object(IColorGridPanel* panel) {
    return *static_cast<CColorGridPanel*>(panel);
  }

  // The world's host objects, the panel at (10, 20) sized to its grid plus the
  // decoration's pixel on each side, and the grid's geometry.
  IPropertySet* PanelSet() {
    IPropertySet* set = PlacedSet(10, 20, 36, 25);
    set->SetInt(PID_GRID_ROWS, kRows);
    set->SetInt(PID_GRID_COLUMNS, kColumns);
    set->SetInt(PID_GRID_HGAP, kGap);
    set->SetInt(PID_GRID_VGAP, kGap);
    set->SetInt(PID_GRID_CELL_WIDTH, kCell);
    set->SetInt(PID_GRID_CELL_HEIGHT, kCell);
    return set;
  }
  // Created from set (PanelSet () for null) and shown in the world's container.
  IColorGridPanel* ShownPanel(IPropertySet* set = nullptr) {
    IColorGridPanel* panel = Created(NewPanel(), set != nullptr ? set : PanelSet());
    if (panel == nullptr) return nullptr;
    Show(panel);
    world->ClearRecords();
    return panel;
  }

  // A message straight to the panel's control base, the point packed as a
  // window message packs it.
  int Message(IColorGridPanel* panel, int code, unsigned point) {
    IControlBase* base = host->GetControlBase(panel->GetHandle());
    EXPECT_NE(base, nullptr);
    IPropertySet* set = NewSet();
    if (base == nullptr || set == nullptr) return -1;
    set->SetInt(PID_MESSAGE_CODE, code);
    set->SetUInt(PID_MESSAGE_PARAM1, 0);
    set->SetUInt(PID_MESSAGE_PARAM2, point);
    return base->HandleMessage(set);
  }
  static unsigned Point(int x, int y) {
    return (static_cast<unsigned>(y) << 16) | (static_cast<unsigned>(x) & 0xFFFF);
  }
  int Click(IColorGridPanel* panel, int x, int y) { return Message(panel, 0x201, Point(x, y)); }

  // The cell clicks recorded since the last call; any other event of the
  // family fails the test.
  std::vector<CellClick> TakeClicks() {
    std::vector<CellClick> clicks;
    for (const RefHostRecord& record : WorldRecords(world)) {
      if (record.kind != REFHOST_RECORD_EVENT || !record.hasEventId) continue;
      if ((record.eventId & 0xFFFFFF00) != (EVT_GRID_CELL_CLICKED & 0xFFFFFF00)) continue;
      EXPECT_EQ(record.eventId, EVT_GRID_CELL_CLICKED);
      CellClick click{-100, 0xDEADu};
      for (const RefHostWatchedValue& watched : record.values) {
        if (watched.id == PID_GRID_EVENT_CELL && watched.type == 1) click.index = watched.value;
        if (watched.id == PID_GRID_EVENT_COLOR && watched.type == 2)
          click.colour = static_cast<unsigned>(watched.value);
      }
      clicks.push_back(click);
    }
    world->ClearRecords();
    return clicks;
  }

  int LiveHostComponents() { return m_client->LiveCount(-1); }
};

}  // namespace zelvo_test

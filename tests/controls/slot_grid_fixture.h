// Slot grids (1050) made through the module's CreateComponent, against the
// reference host: the world gives the element host, tree, container and tracker,
// and the reference factory makes the items (337), grid lines (789) and
// decorations (371). Every test ends by checking that the grids gave back every
// host component they obtained.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "control_world_test.h"
#include "controls/slot_grid_control.h"
#include "zelvo/control_base.h"

namespace zelvo_test {

// What a grid event carried.
struct SlotGridEvent {
  int code;
  int index;  // -1 when the event had none
  bool hasValue;
  unsigned value;
  bool operator==(const SlotGridEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const SlotGridEvent& e) {
  os << "{0x" << std::hex << e.code << std::dec << ", " << e.index;
  if (e.hasValue) os << ", value " << e.value;
  return os << "}";
}

inline SlotGridEvent Hovered(int index) { return {EVT_SLOTGRID_HOVER, index, false, 0}; }
inline SlotGridEvent Hovered(int index, unsigned value) {
  return {EVT_SLOTGRID_HOVER, index, true, value};
}
inline SlotGridEvent Clicked(int index) { return {EVT_SLOTGRID_CLICK, index, false, 0}; }
inline SlotGridEvent Clicked(int index, unsigned value) {
  return {EVT_SLOTGRID_CLICK, index, true, value};
}
inline SlotGridEvent Left() { return {EVT_SLOTGRID_LEAVE, -1, false, 0}; }

// The grid geometry a test asks for.
struct SlotGridShape {
  int rows = 3;
  int columns = 4;
  int cellWidth = 32;
  int cellHeight = 32;
  int border = 0;
  int lineWidth = 1;
};

class SlotGridTest : public ControlWorldTest {
 protected:
  static constexpr int kWorldWidth = 300;
  static constexpr int kWorldHeight = 200;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartWorld(kWorldWidth, kWorldHeight));
    ASSERT_EQ(world->WatchEventProperty(PID_SLOTGRID_EVENT_INDEX), 1);
    ASSERT_EQ(world->WatchEventProperty(PID_SLOTGRID_EVENT_VALUE), 1);
  }

  ISlotGridControl* NewGrid() { return NewHeld<ISlotGridControl>(ID_SLOT_GRID); }
  static CSlotGridControl& Object(ISlotGridControl* grid) {
    return *static_cast<CSlotGridControl*>(grid);
  }

  // The world's host objects, a rectangle and the shape.
  IPropertySet* GridSet(const SlotGridShape& shape, int left = 10, int top = 20) {
    IPropertySet* set =
        PlacedSet(left, top, 2 * shape.border + 2 + shape.columns * (shape.cellWidth + 2),
                  2 * shape.border + 2 + shape.rows * (shape.cellHeight + 2));
    set->SetInt(PID_SLOTGRID_ROWS, shape.rows);
    set->SetInt(PID_SLOTGRID_COLUMNS, shape.columns);
    set->SetInt(PID_SLOTGRID_CELL_WIDTH, shape.cellWidth);
    set->SetInt(PID_SLOTGRID_CELL_HEIGHT, shape.cellHeight);
    set->SetInt(PID_SLOTGRID_BORDER, shape.border);
    set->SetInt(PID_SLOTGRID_LINE_WIDTH, shape.lineWidth);
    return set;
  }
  // A created grid of that shape at (10, 20), with the items of list (none
  // for null), applied before Create as a host does.
  ISlotGridControl* PlacedGrid(const SlotGridShape& shape, const char* list = nullptr) {
    IPropertySet* set = GridSet(shape);
    if (list != nullptr) set->SetString(PID_SLOTGRID_ITEMS, list);
    return Created(NewGrid(), set);
  }
  // A mouse message straight to the grid's control base, the point packed as a
  // window message packs it.
  int Message(ISlotGridControl* grid, unsigned code, int x, int y) {
    IControlBase* base = host->GetControlBase(grid->GetHandle());
    EXPECT_NE(base, nullptr);
    IPropertySet* set = NewSet();
    if (base == nullptr || set == nullptr) return -1;
    set->SetInt(PID_MESSAGE_CODE, static_cast<int>(code));
    set->SetUInt(PID_MESSAGE_PARAM1, 0);
    set->SetUInt(PID_MESSAGE_PARAM2, (static_cast<unsigned>(y) << 16) | (x & 0xFFFF));
    return base->HandleMessage(set);
  }
  int Move(ISlotGridControl* grid, int x, int y) { return Message(grid, 0x200, x, y); }
  int Click(ISlotGridControl* grid, int x, int y) { return Message(grid, 0x201, x, y); }
  int Leave(ISlotGridControl* grid) { return Message(grid, 0x2A3, 0, 0); }

  // The grid events recorded since the last call.
  std::vector<SlotGridEvent> TakeEvents() {
    std::vector<SlotGridEvent> events;
    for (const RefHostRecord& record : WorldRecords(world)) {
      if (record.kind != REFHOST_RECORD_EVENT || !record.hasEventId) continue;
      if ((record.eventId & 0xFFFFFF00) != (EVT_SLOTGRID_CLICK & 0xFFFFFF00)) continue;
      SlotGridEvent event{record.eventId, -1, false, 0};
      for (const RefHostWatchedValue& watched : record.values) {
        if (watched.id == PID_SLOTGRID_EVENT_INDEX && watched.type == 1)
          event.index = watched.value;
        if (watched.id == PID_SLOTGRID_EVENT_VALUE && watched.type == 2) {
          event.hasValue = true;
          event.value = static_cast<unsigned>(watched.value);
        }
      }
      events.push_back(event);
    }
    world->ClearRecords();
    return events;
  }

  int LiveHostComponents() { return m_client->LiveCount(-1); }
};

}  // namespace zelvo_test

/*
 * Plays a fixed mouse script over one grid control and turns what the world recorded into
 * captions. The constructor builds the control and fills the step table only when that succeeded,
 * so a failed scene has no steps. Play runs one step's member function, which sends mouse input
 * through the window host, then reads back the records added since the step began. Glides start
 * wherever the pointer was left, so the steps belong in table order.
 */
#include "slot_grid_scene.h"

#include "control_looks.h"
#include "item_art.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/slot_grid.h"

namespace {

// Left of the grid box (x from 215 to 585) and below it (y from 110 to 334), so the first step
// touches no cell.
constexpr POINT kStart = {110, 430};
// The ruby of slot 7, middle row.
constexpr int kClickedSlot = 7;

}  // namespace

CSlotGridScene::CSlotGridScene(CHostSession& session, const std::string& assetFolder)
    : m_session(session), m_host(session, kWidth, kHeight, kBackground, 40) {
  Build(assetFolder);
  if (!m_error.empty()) return;
  m_steps = {
      {"a slot grid of items, the mouse outside it",
       "slot grid 1050 \u2014 PID_SLOTGRID_ITEMS \"slot,picture,value;\" for ten items, 3 \u00D7 5 "
       "cells of 72 pixels",
       &CSlotGridScene::Outside},
      {"the mouse enters: the highlight on the cell under it",
       "slot grid 1050 \u2014 the window delivers MouseMove (0x200) to the grid's HandleMessage",
       &CSlotGridScene::Enter},
      {"along the row: the highlight follows from cell to cell",
       "slot grid 1050 \u2014 one EVT_SLOTGRID_HOVER for each cell entered",
       &CSlotGridScene::AlongTheRow},
      {"down to the ruby in the middle row", "slot grid 1050 \u2014 MouseMove over cells 2 and 7",
       &CSlotGridScene::DownToTheRuby},
      {"a click on the ruby", "slot grid 1050 \u2014 MouseDown, MouseUp (0x201, 0x202)",
       &CSlotGridScene::Click},
      {"the mouse leaves the grid: the highlight is hidden",
       "slot grid 1050 \u2014 the window sends WM_MOUSELEAVE (0x2A3)", &CSlotGridScene::Leave},
  };
}

void CSlotGridScene::Build(const std::string& assets) {
  IRefHostWorld* world = m_host.World();
  if (world == nullptr) {
    m_error = m_host.Error();
    return;
  }
  // Reported reads the cell and the value from these two watched properties; without the index it
  // skips hover and click records.
  world->WatchEventProperty(PID_SLOTGRID_EVENT_INDEX);
  world->WatchEventProperty(PID_SLOTGRID_EVENT_VALUE);
  std::string items;
  for (const SlotItem& entry : kSlotItems)
    items += SlotGridItem(entry.slot, assets + "\\" + kItems[entry.item].file, entry.value);
  m_grid = m_session.Create<ISlotGridControl>(ID_SLOT_GRID);
  IPropertySet* set = m_host.NewControlProperties(kGridBox);
  if (set != nullptr) SetSlotGridLook(set, kRows, kColumns, kBorder, kCell, items);
  // A missing property set is not reported on its own: the look is skipped and the result of Show
  // alone decides whether the scene has an error.
  if (!m_host.Show(m_grid, set, "slot grid")) m_error = m_host.Error();
}

// Cells repeat every kCell + 1 pixels because of the line between them. Slot 7 is row 1, column 2:
// x = 215 + 3 + 2 * 73 + 36 = 400, y = 110 + 3 + 73 + 36 = 222.
POINT CSlotGridScene::CellMiddle(int slot) {
  const int row = slot / kColumns, column = slot % kColumns;
  return {kGridBox.left + kBorder + 1 + column * (kCell + 1) + kCell / 2,
          kGridBox.top + kBorder + 1 + row * (kCell + 1) + kCell / 2};
}

void CSlotGridScene::Glide(POINT to, int moves) {
  const POINT from = m_host.Pointer();
  for (int i = 1; i <= moves; ++i) {
    // Multiplying before dividing keeps the rounding from adding up, and the last move lands
    // exactly on the target: from x 254 to 400 in 8 moves gives 272, 290 and so on up to 400.
    m_host.MoveMouse(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
    ++m_nMoves;
  }
}

void CSlotGridScene::Outside() {
  m_host.MoveMouse(kStart.x, kStart.y);
  ++m_nMoves;
}

void CSlotGridScene::Enter() { Glide(CellMiddle(0), 6); }

void CSlotGridScene::AlongTheRow() { Glide(CellMiddle(2), 8); }

void CSlotGridScene::DownToTheRuby() { Glide(CellMiddle(kClickedSlot), 5); }

void CSlotGridScene::Click() {
  const POINT at = m_host.Pointer();
  m_host.PressMouse(at.x, at.y);
  m_host.ReleaseMouse(at.x, at.y);
  m_nMoves += 2;
}

void CSlotGridScene::Leave() { Glide({kGridBox.right + 90, kGridBox.bottom + 60}, 6); }

std::string CSlotGridScene::CellName(int slot) {
  // A slot absent from the item list, such as 2, is named as empty.
  for (const SlotItem& entry : kSlotItems)
    if (entry.slot == slot)
      return "cell " + std::to_string(slot) + " (" + kItems[entry.item].name + ")";
  return "cell " + std::to_string(slot) + " (empty)";
}

std::string CSlotGridScene::Reported(int from) const {
  IRefHostWorld* world = m_host.World();
  std::string hovers, others;
  // Starting at the step's first record keeps earlier steps' events out of this caption. Hovers
  // are gathered into one list and come first in the text, whatever the order of the records.
  for (int i = from; i < world->GetRecordCount(); ++i) {
    RefHostRecord record;
    if (world->GetRecord(i, &record) == 0 || record.kind != REFHOST_RECORD_EVENT) continue;
    const RefHostWatchedValue* index = CWindowHost::Watched(record, PID_SLOTGRID_EVENT_INDEX);
    const RefHostWatchedValue* value = CWindowHost::Watched(record, PID_SLOTGRID_EVENT_VALUE);
    if (record.eventId == EVT_SLOTGRID_HOVER && index != nullptr) {
      hovers +=
          (hovers.empty() ? "EVT_SLOTGRID_HOVER for cells " : ", ") + std::to_string(index->value);
    } else if (record.eventId == EVT_SLOTGRID_CLICK && index != nullptr) {
      others += "EVT_SLOTGRID_CLICK: " + CellName(index->value) +
                (value != nullptr ? ", value " + std::to_string(value->value) : "");
    } else if (record.eventId == EVT_SLOTGRID_LEAVE) {
      others += "EVT_SLOTGRID_LEAVE";
    }
  }
  if (hovers.empty() && others.empty()) return "no event";
  return hovers + (hovers.empty() || others.empty() ? "" : "; ") + others;
}

Caption CSlotGridScene::Play(size_t index) {
  const Step& step = m_steps[index];
  // Both the record count and the move counter must be set before the step runs, or the caption
  // would miss its events or count earlier moves.
  const int from = m_host.World()->GetRecordCount();
  m_nMoves = 0;
  (this->*step.change)();
  const POINT at = m_host.Pointer();
  return Caption{step.shows, step.does,
                 std::to_string(m_nMoves) + " mouse messages to (" + std::to_string(at.x) + ", " +
                     std::to_string(at.y) + "); the world recorded " + Reported(from)};
}

void CSlotGridScene::Paint(IRefHostSurface* surface) { m_host.Paint(surface, true); }

#include "controls/slot_grid_control.h"

#include <climits>

#include "frame/component_registration.h"
#include "frame/saturate.h"
#include "frame/slot_guard.h"
#include "frame/validation.h"
#include "zelvo/host/element_container.h"
#include "zelvo/property_ids.h"
#include "zwin/win32.h"

namespace {

// Mouse messages, the point packed into the second parameter.
constexpr unsigned kMessageMouseMove = 0x200;
constexpr unsigned kMessageButtonDown = 0x201;
// Handled exactly like a move, so a hover message over the cell already hovered does nothing more.
constexpr unsigned kMessageMouseHover = 0x2A1;
constexpr unsigned kMessageMouseLeave = 0x2A3;

// Neither a surface nor the grid lines element reaches further; the bound keeps
// huge row or column counts from turning one property set into endless calls.
constexpr long long kMaxLinePosition = 32767;
// Ends the loop where the position cannot: with cell size and line width both 0, each position is
// 0 and never passes the limit above.
constexpr int kMaxLinesPerOrientation = 32768;

// Decides whether the held items are refitted after a property change. A field added to the
// geometry must be compared here too, or a change to it alone would leave the items where they
// were.
bool SameGeometry(const CSlotGridGeometry& a, const CSlotGridGeometry& b) {
  return a.nRows == b.nRows && a.nColumns == b.nColumns && a.nCellWidth == b.nCellWidth &&
         a.nCellHeight == b.nCellHeight && a.nLineWidth == b.nLineWidth && a.nBorder == b.nBorder;
}

// Hosts write a message's entries as unsigned or as int; either is read.
unsigned MessageEntry(IPropertySet* message, int index) {
  // The cast keeps the bits, so a packed point survives either form: x 5, y -1 is 0xFFFF0005,
  // which as an int is -65531 and casts back to 0xFFFF0005.
  if (message->HasUInt(index)) return message->GetUInt(index, 0);
  return static_cast<unsigned>(message->GetInt(index, 0));
}

// Width and height are long long so that callers can subtract from an int without overflow before
// the sum is brought back into int range.
RECT Box(int left, int top, long long width, long long height) {
  return RECT{left, top, SaturatedSum(left, width), SaturatedSum(top, height)};
}

// The inset is widened before it is negated, since negating INT_MIN as an int would overflow. A
// rectangle narrower than twice the inset comes out inverted: 0 to 10 shrunk by 6 gives 6 to 4.
RECT Shrunk(const RECT& rect, int by) {
  return RECT{SaturatedSum(rect.left, by), SaturatedSum(rect.top, by),
              SaturatedSum(rect.right, -static_cast<long long>(by)),
              SaturatedSum(rect.bottom, -static_cast<long long>(by))};
}

}  // namespace

IItemElement* CSlotGridControl::GetItemElement(int slot) const {
  auto found = m_items.find(slot);
  if (found == m_items.end() || found->second.pElement == nullptr) return nullptr;
  return found->second.pElement->Get();
}

int CSlotGridControl::AddItem(int slot, const char* name, int value) {
  return GuardSlot("ISlotGridControl::AddItem", 0, [&] { return PutItem(slot, name, value, 1); });
}

int CSlotGridControl::AppendItem(const char* name, int value) {
  return GuardSlot("ISlotGridControl::AppendItem", 0, [&] { return PutItem(-1, name, value, 1); });
}

// The host, told of an item leaving the container, may release the grid, whose
// clean-up empties the map: the items leave the map before the host hears.
int CSlotGridControl::RemoveItem(int slot) {
  auto found = m_items.find(slot);
  if (found == m_items.end()) return 0;
  CUsageGuard guard(*this);
  SItem item = std::move(found->second);
  m_items.erase(found);
  DropItem(item);
  return 0;
}

int CSlotGridControl::SetItemValue(int slot, int value) {
  auto found = m_items.find(slot);
  if (found == m_items.end()) return 0;
  found->second.nValue = value;
  return 1;
}

// A missing item also gives 0, so the result does not tell it from an item whose value is 0.
int CSlotGridControl::GetItemValue(int slot) {
  auto found = m_items.find(slot);
  return found == m_items.end() ? 0 : found->second.nValue;
}

// The map is ordered by slot, so the lowest match wins: value 7 in slots 2 and 5 gives 2.
int CSlotGridControl::FindItemByValue(int value) {
  for (const auto& [slot, item] : m_items)
    if (item.nValue == value) return slot;
  return -1;
}

void CSlotGridControl::RemoveAllItems() {
  CUsageGuard guard(*this);
  std::map<int, SItem> items = std::move(m_items);
  m_items.clear();
  for (auto& entry : items) DropItem(entry.second);
}

// Detaches the element while it still exists, then frees it. The map entry stays, which lets
// RemoveAllItems call this while iterating; the caller erases it.
void CSlotGridControl::DropItem(SItem& item) {
  if (item.pElement == nullptr) return;
  m_control.DetachElement(item.pElement->Get());
  item.pElement.reset();
}

int CSlotGridControl::PutItem(int slot, const char* name, int value, int bShow) {
  // A slot below -1 would hold an element that no cell ever shows.
  if (name == nullptr || slot < -1 || slot >= m_nCellCount) return 0;
  // Showing the item asks the host to repaint, which may release the grid.
  CUsageGuard guard(*this);
  if (slot == -1) {
    // The count is the next slot only while the slots are dense from 0; past a
    // gap it may name a taken slot, whose item would be lost, so the lowest free
    // cell is taken instead.
    slot = static_cast<int>(m_items.size());
    if (m_items.count(slot) != 0 || slot >= m_nCellCount) {
      slot = 0;
      for (const auto& entry : m_items) {
        if (entry.first > slot) break;
        if (entry.first == slot) ++slot;
      }
      if (slot >= m_nCellCount) return 0;
    }
  }
  auto found = m_items.find(slot);
  std::unique_ptr<CItemPtr> created;
  IItemElement* element = nullptr;
  if (found != m_items.end() && found->second.pElement != nullptr) {
    element = found->second.pElement->Get();
  } else {
    created = std::make_unique<CItemPtr>();
    element = created->Get();
    if (element == nullptr) return 0;
  }
  if (IPropertySet* scratch = m_pScratch.Get()) {
    scratch->Clear();
    scratch->SetString(PID_ITEM_NAME, name);
    element->ApplyProperties(scratch);
  }
  element->SetSize(m_nCellWidth, m_nCellHeight);
  SItem& item = m_items[slot];
  item.nValue = value;
  if (created != nullptr) item.pElement = std::move(created);
  int x = 0, y = 0;
  if (bShow && m_geometry.CellOrigin(slot, &x, &y)) m_control.AttachElementAt(element, x, y, 0);
  return 1;
}

// Callback for the list parser; context is the grid that ApplyItemList passed. An entry with slot
// -1 is skipped, because PutItem would take it as a request to append.
void CSlotGridControl::AddListedItem(void* context, const CSlotItemEntry& entry) {
  auto* grid = static_cast<CSlotGridControl*>(context);
  if (entry.nSlot == -1) return;
  // Before Create there is nothing to show them in; attaching shows them later.
  grid->PutItem(entry.nSlot, entry.szName, entry.nValue, grid->m_control.GetHandle() != 0);
}

void CSlotGridControl::ApplyItemList(IPropertySet* properties) {
  // A set without the list leaves the items alone; one that has it replaces them all.
  if (!properties->HasString(PID_SLOTGRID_ITEMS)) return;
  char text[kItemListBuffer] = {};
  properties->GetString(PID_SLOTGRID_ITEMS, text, kItemListBuffer, 1);
  // Ends the text whatever the call above wrote, so the parser sees at most 1023 characters.
  text[kItemListBuffer - 1] = '\0';
  RemoveAllItems();
  ParseSlotItemList(text, &CSlotGridControl::AddListedItem, this);
}

// Copies the size members into the geometry that places cells and tests hits. The cell count is
// not updated here; the caller does that next.
void CSlotGridControl::SyncGeometry() {
  m_geometry.nRows = m_nRows;
  m_geometry.nColumns = m_nColumns;
  m_geometry.nCellWidth = m_nCellWidth;
  m_geometry.nCellHeight = m_nCellHeight;
  m_geometry.nLineWidth = m_nLineWidth;
  m_geometry.nBorder = m_nBorder;
}

// Items shown before the cells changed follow them, so that the container
// shows each where Draw paints it; one whose slot left the grid is taken out,
// and so is a hover over a cell that is gone.
void CSlotGridControl::FitItemsToCells() {
  for (auto& [slot, item] : m_items) {
    IItemElement* element = item.pElement != nullptr ? item.pElement->Get() : nullptr;
    if (element == nullptr) continue;
    element->SetSize(m_nCellWidth, m_nCellHeight);
    int x = 0, y = 0;
    if (m_geometry.CellOrigin(slot, &x, &y))
      m_control.SetElementOffset(element, x, y, 1, 1);
    else
      m_control.DetachElement(element);
  }
  int x = 0, y = 0;
  if (m_nHoverIndex != -1 && m_geometry.CellOrigin(m_nHoverIndex, &x, &y)) {
    m_nHighlightX = SaturatedSum(x, 1);
    m_nHighlightY = SaturatedSum(y, 1);
    m_control.SetElementOffset(m_pHighlight.Get(), m_nHighlightX, m_nHighlightY, 1, 1);
  } else if (m_nHoverIndex != -1) {
    // The hover ends without a leave event, since the mouse has not left the control.
    m_nHoverIndex = -1;
    ShowHighlight(0);
  }
}

// The order matters: sizes, geometry and cell count must be current before the item list is read,
// because PutItem checks slots against the count and places elements by the geometry.
void CSlotGridControl::OnApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return;
  ValidatePropertyTypes(kComponentId, properties);
  // An absent property leaves its member unchanged, so a set may carry only what changes; the
  // fallback is merely passed on to GetInt.
  auto readInt = [properties](int id, int fallback, int* into) {
    if (properties->HasInt(id)) *into = properties->GetInt(id, fallback);
  };
  readInt(PID_SLOTGRID_ROWS, 0, &m_nRows);
  readInt(PID_SLOTGRID_COLUMNS, 0, &m_nColumns);
  readInt(PID_SLOTGRID_BORDER, 1, &m_nBorder);
  readInt(PID_SLOTGRID_HOVER_LIMIT, 1, &m_nHoverLimit);
  readInt(PID_SLOTGRID_CELL_WIDTH, 0, &m_nCellWidth);
  readInt(PID_SLOTGRID_CELL_HEIGHT, 0, &m_nCellHeight);
  // The items of the same set are placed with its line width, so it is read
  // before them; the lines' element counts a negative width as none.
  if (m_pGridLines && properties->HasInt(PID_SLOTGRID_LINE_WIDTH)) {
    const int width = properties->GetInt(PID_SLOTGRID_LINE_WIDTH, 0);
    m_nLineWidth = width < 0 ? 0 : width;
  }
  const CSlotGridGeometry before = m_geometry;
  SyncGeometry();
  // Without this first, a set that both enlarges the grid and lists items for the new cells would
  // have those items refused.
  m_nCellCount = m_geometry.CellCount();
  if (!SameGeometry(before, m_geometry)) FitItemsToCells();
  ApplyItemList(properties);
  readInt(PID_SLOTGRID_HIGHLIGHT, 1, &m_bShowHighlight);
  readInt(PID_DECORATION_SHOW, 0, &m_bShowBackground);

  ApplyGridLines(properties);
  ApplyHighlight(properties);
  if (IDecorationElement* background = m_pBackground.Get()) background->ApplyProperties(properties);
}

void CSlotGridControl::ApplyGridLines(IPropertySet* properties) {
  IGridLinesElement* lines = m_pGridLines.Get();
  if (lines == nullptr) return;
  RECT rect = {0, 0, 0, 0};
  m_control.GetRect(&rect, 0);
  // The border and one pixel more on both sides: with a border of 1 that is 4, so a control 104
  // wide gives an extent of 100. SetExtent takes the height before the width.
  const long long inner = 2LL * m_nBorder + 2;
  lines->SetExtent(Saturate(static_cast<long long>(rect.bottom) - rect.top - inner),
                   Saturate(static_cast<long long>(rect.right) - rect.left - inner));
  lines->ApplyProperties(properties);
  lines->ClearLines(0);
  lines->ClearLines(1);
  auto addLines = [lines, this](int count, int cell, int orientation) {
    // Starts at 1 because lines run only between cells: 4 rows give 3 lines.
    for (long long i = 1; i < count && i <= kMaxLinesPerOrientation; ++i) {
      // Measured from the first cell's corner, where the lines element is attached. With cells of
      // 32 and lines of 2 the lines fall at 32 and 66, just before the cells at 34 and 68.
      const long long position = (i - 1) * m_nLineWidth + i * cell;
      if (position > kMaxLinePosition) break;
      lines->AddLine(static_cast<int>(position), orientation);
    }
  };
  addLines(m_nRows, m_nCellHeight, 0);
  addLines(m_nColumns, m_nCellWidth, 1);
}

// Translates the grid's highlight properties into the decoration's own. Visibility and parameter
// go on only if present, but the size is always sent, as the cell size may have changed.
void CSlotGridControl::ApplyHighlight(IPropertySet* properties) {
  IDecorationElement* highlight = m_pHighlight.Get();
  IPropertySet* scratch = m_pScratch.Get();
  if (highlight == nullptr || scratch == nullptr) return;
  scratch->Clear();
  if (properties->HasInt(PID_SLOTGRID_HIGHLIGHT))
    scratch->SetInt(PID_DECORATION_SHOW, properties->GetInt(PID_SLOTGRID_HIGHLIGHT, 1));
  if (properties->HasUInt(PID_SLOTGRID_HIGHLIGHT_PARAM))
    scratch->SetUInt(PID_DECORATION_PARAM, properties->GetUInt(PID_SLOTGRID_HIGHLIGHT_PARAM, 1));
  scratch->SetInt(PID_WIDTH, SaturatedSum(m_nCellWidth, -2));
  scratch->SetInt(PID_HEIGHT, SaturatedSum(m_nCellHeight, -2));
  highlight->ApplyProperties(scratch);
}

// Attaches in the order Draw paints: layer, background, items, lines, highlight. Items stored
// before there was a handle get their place here.
void CSlotGridControl::OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
  if (rcInContainer == nullptr) return;
  const int origin[2] = {rcInContainer->left, rcInContainer->top};
  if (ILayer* layer = m_control.GetLayer()) m_control.AttachElement(layer, origin, clip, 0, 0, 0);
  if (IDecorationElement* background = m_pBackground.Get())
    m_control.AttachElement(background, origin, clip, 0, 0, 0);
  for (const auto& [slot, item] : m_items) {
    int x = 0, y = 0;
    if (item.pElement == nullptr || !m_geometry.CellOrigin(slot, &x, &y)) continue;
    m_control.AttachElement(item.pElement->Get(), origin, clip, x, y, 0);
  }
  const int lines = SaturatedSum(m_nBorder, 1);
  if (IGridLinesElement* gridLines = m_pGridLines.Get())
    m_control.AttachElement(gridLines, origin, clip, lines, lines, 1);
  if (IDecorationElement* highlight = m_pHighlight.Get()) {
    // With no cell hovered the highlight waits one pixel inside the first cell, the spot Hover
    // would give it there.
    if (m_nHoverIndex == -1) m_nHighlightX = m_nHighlightY = SaturatedSum(m_nBorder, 2);
    m_control.AttachElement(highlight, origin, clip, m_nHighlightX, m_nHighlightY, 1);
  }
  ShowHighlight(0);
}

void CSlotGridControl::Draw(IDrawSurface* surface, int x, int y) {
  RECT local = {0, 0, 0, 0};
  m_control.GetLocalRect(&local);
  const RECT clip = Box(x, y, local.right, local.bottom);
  if (ILayer* layer = m_control.GetLayer()) layer->DrawClipped(surface, x, y, &clip);
  IDecorationElement* background = m_pBackground.Get();
  if (m_bShowBackground && background != nullptr) {
    const RECT inside = Shrunk(clip, m_nBorder);
    background->DrawClipped(surface, SaturatedSum(x, m_nBorder), SaturatedSum(y, m_nBorder),
                            &inside);
  }
  for (const auto& [slot, item] : m_items) {
    int ox = 0, oy = 0;
    IItemElement* element = item.pElement != nullptr ? item.pElement->Get() : nullptr;
    if (element == nullptr || !m_geometry.CellOrigin(slot, &ox, &oy)) continue;
    const int left = SaturatedSum(x, ox), top = SaturatedSum(y, oy);
    // Uses the element's own size, which may differ from the cell's, so the clip covers what is
    // really painted.
    const RECT cell = Box(left, top, element->GetWidth(), element->GetHeight());
    RECT part;
    // IntersectRect returns zero for an empty overlap, so items wholly outside the control are
    // skipped.
    if (IntersectRect(&part, &cell, &clip)) element->DrawClipped(surface, left, top, &part);
  }
  if (IGridLinesElement* lines = m_pGridLines.Get()) {
    const int inset = SaturatedSum(m_nBorder, 1);
    const RECT inside = Shrunk(clip, inset);
    lines->DrawClipped(surface, SaturatedSum(x, inset), SaturatedSum(y, inset), &inside);
  }
  IDecorationElement* highlight = m_pHighlight.Get();
  if (m_bShowHighlight && highlight != nullptr && m_nHoverIndex != -1) {
    const int left = SaturatedSum(x, m_nHighlightX), top = SaturatedSum(y, m_nHighlightY);
    const RECT over = Box(left, top, m_nCellWidth - 2LL, m_nCellHeight - 2LL);
    RECT part;
    if (IntersectRect(&part, &over, &clip)) highlight->DrawClipped(surface, left, top, &part);
  }
}

// A second call returns at once. The item elements are still alive while Teardown runs and are
// freed after it.
void CSlotGridControl::Uninitialise() {
  if (!m_bInitialised) return;
  CUsageGuard guard(*this);
  m_control.Teardown();
  for (auto& entry : m_items) entry.second.pElement.reset();
  m_items.clear();
  m_nHoverIndex = -1;
}

int CSlotGridControl::HandleMessage(IPropertySet* message) {
  if (!m_bInitialised) return 0;
  // A handler of the events below may release the grid; it goes once the
  // message is done with.
  CUsageGuard guard(*this);
  if (message == nullptr || m_control.GetTracker() == nullptr ||
      m_control.GetElementHost() == nullptr)
    return 0;
  const unsigned code = MessageEntry(message, PID_MESSAGE_CODE);
  const unsigned point = MessageEntry(message, PID_MESSAGE_PARAM2);
  // The cast to short keeps the sign, so a point left of or above the control stays negative:
  // 0xFFFF0005 gives x 5, y -1.
  const int x = static_cast<short>(point & 0xFFFF);
  const int y = static_cast<short>(point >> 16);
  switch (code) {
    case kMessageMouseMove:
    case kMessageMouseHover:
      Hover(x, y);
      break;
    case kMessageButtonDown:
      Click(x, y);
      break;
    case kMessageMouseLeave:
      Leave();
      break;
    default:
      break;
  }
  return 0;
}

// Acts only when the mouse enters a different cell, so moves within one cell send nothing. A point
// outside the cells keeps the last hover, which Leave or a shrinking grid ends.
void CSlotGridControl::Hover(int x, int y) {
  const int cell = m_geometry.HitTest(x, y);
  IDecorationElement* highlight = m_pHighlight.Get();
  if (cell == -1 || cell == m_nHoverIndex || highlight == nullptr) return;
  int ox = 0, oy = 0;
  if (!m_geometry.CellOrigin(cell, &ox, &oy)) return;
  m_nHoverIndex = cell;
  // Just inside the cell, where its width and height less two fit.
  m_nHighlightX = SaturatedSum(ox, 1);
  m_nHighlightY = SaturatedSum(oy, 1);
  m_control.SetElementOffset(highlight, m_nHighlightX, m_nHighlightY, 1, 1);
  // A limit of -1 means none. With a limit of 5, cells 0 to 5 are highlighted and reported, while
  // cell 6 becomes the hovered cell but hides the highlight and sends nothing.
  if (m_nHoverLimit != -1 && cell > m_nHoverLimit) {
    ShowHighlight(0);
    return;
  }
  ShowHighlight(1);
  SendGridEvent(EVT_SLOTGRID_HOVER, cell);
}

// The hover limit does not apply here: a click on a cell past it, or on one without an item, is
// still sent.
void CSlotGridControl::Click(int x, int y) {
  const int cell = m_geometry.HitTest(x, y);
  if (cell != -1) SendGridEvent(EVT_SLOTGRID_CLICK, cell);
}

void CSlotGridControl::Leave() {
  // Forgetting the cell lets the mouse come back to the same one and be reported again.
  m_nHoverIndex = -1;
  ShowHighlight(0);
  SendGridEvent(EVT_SLOTGRID_LEAVE, -1);
}

void CSlotGridControl::ShowHighlight(int bShow) {
  IDecorationElement* highlight = m_pHighlight.Get();
  if (!m_bShowHighlight || highlight == nullptr) return;
  highlight->SetVisible(bShow);
  if (IUpdateTracker* tracker = m_control.GetTracker()) tracker->InvalidateElement(highlight);
}

void CSlotGridControl::SendGridEvent(int code, int cell) {
  if (m_control.GetElementHost() == nullptr || m_control.GetHandle() == 0) return;
  auto send = [this, code, cell](IPropertySet* set) {
    if (set == nullptr) return;
    set->SetInt(PID_EVENT_ID, code);
    // A cell without an item sends its index but no value, so a receiver can tell it from an item
    // of value 0.
    if (cell != -1) {
      set->SetInt(PID_SLOTGRID_EVENT_INDEX, cell);
      auto found = m_items.find(cell);
      if (found != m_items.end())
        set->SetUInt(PID_SLOTGRID_EVENT_VALUE, static_cast<unsigned>(found->second.nValue));
    }
    m_control.FireEvent(set);
  };
  // A handler may cause another event while it still holds the shared set; refilling that set
  // would change the event under it.
  if (m_bSendingEvent || !m_pEventSet) {
    TZelvoPtr<IPropertySet, ID_PROPERTY_SET> fresh;
    send(fresh.Get());
    return;
  }
  // Removes the index and value of the previous event, which a leave event would otherwise carry
  // along.
  m_pEventSet->Clear();
  m_bSendingEvent = 1;
  send(m_pEventSet.Get());
  // Touches the grid after the handlers have run, which relies on the usage guard taken in
  // HandleMessage.
  m_bSendingEvent = 0;
}

ZELVO_REGISTER_COMPONENT(CSlotGridControl, 1050, ZELVO_INIT_REGISTER_1050)

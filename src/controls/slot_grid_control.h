// Component 1050: a grid of item cells over a background decoration, with the
// lines between the cells and a highlight that follows the mouse from cell to
// cell. Clicks, hovers and the mouse leaving are sent as events that name the
// cell and the value of its item.
#pragma once

#include <map>
#include <memory>

#include "controls/companion_control_impl.h"
#include "controls/slot_grid_geometry.h"
#include "controls/slot_grid_items.h"
#include "host/zelvo_ptr.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/decoration_element.h"
#include "zelvo/host/grid_lines_element.h"
#include "zelvo/host/item_element.h"
#include "zelvo/host/property_set.h"
#include "zelvo/slot_grid.h"

class CSlotGridControl final : public TCompanionControlImpl<CSlotGridControl, ISlotGridControl> {
 public:
  static constexpr int kComponentId = ID_SLOT_GRID;
  // What the host's GetString hands over of PID_SLOTGRID_ITEMS.
  static constexpr int kItemListBuffer = 1024;

  int AddItem(int slot, const char* name, int value) override;
  int AppendItem(const char* name, int value) override;
  int RemoveItem(int slot) override;
  int SetItemValue(int slot, int value) override;
  int GetItemValue(int slot) override;
  int FindItemByValue(int value) override;
  void RemoveAllItems() override;
  // The layer, the background, the items in their cells, the lines and the
  // highlight over the hovered cell, each within the control at (x, y).
  void Draw(IDrawSurface* surface, int x, int y) override;
  // The family's teardown, then the items' elements.
  void Uninitialise() override;

  // For tests: what the host cannot ask.
  const CSlotGridGeometry& Geometry() const { return m_geometry; }
  int GetCellCount() const { return m_nCellCount; }
  int GetHoverIndex() const { return m_nHoverIndex; }
  int GetHoverLimit() const { return m_nHoverLimit; }
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  IItemElement* GetItemElement(int slot) const;
  IDecorationElement* GetHighlight() const { return m_pHighlight.Get(); }
  IDecorationElement* GetBackground() const { return m_pBackground.Get(); }
  IGridLinesElement* GetGridLines() const { return m_pGridLines.Get(); }
  // Where the highlight stands, in control coordinates.
  int GetHighlightX() const { return m_nHighlightX; }
  int GetHighlightY() const { return m_nHighlightY; }

 private:
  friend ControlLayer;
  typedef TZelvoPtr<IItemElement, ID_ITEM_ELEMENT> CItemPtr;

  struct SItem {
    int nValue;
    std::unique_ptr<CItemPtr> pElement;
  };

  int HandleMessage(IPropertySet* message);
  int OnSizeHook(const RECT*) { return 0; }
  void OnApplyProperties(IPropertySet* properties);
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip);

  int PutItem(int slot, const char* name, int value, int bShow);
  void DropItem(SItem& item);
  static void AddListedItem(void* context, const CSlotItemEntry& entry);
  void ApplyItemList(IPropertySet* properties);
  void ApplyGridLines(IPropertySet* properties);
  void ApplyHighlight(IPropertySet* properties);
  void SyncGeometry();
  void FitItemsToCells();

  void Hover(int x, int y);
  void Click(int x, int y);
  void Leave();
  void ShowHighlight(int bShow);
  // Sends code with the cell's index and value (cell -1: neither).
  void SendGridEvent(int code, int cell);

  int m_nRows = 0;
  int m_nColumns = 0;
  int m_nLineWidth = 1;
  int m_nCellWidth = 0;
  int m_nCellHeight = 0;
  int m_nCellCount = 0;
  int m_nHoverIndex = -1;
  int m_nHoverLimit = -1;
  int m_nBorder = 0;
  int m_bShowBackground = 1;
  int m_bShowHighlight = 1;
  std::map<int, SItem> m_items;
  TZelvoPtr<IGridLinesElement, ID_GRID_LINES_ELEMENT> m_pGridLines;
  TZelvoPtr<IDecorationElement, ID_DECORATION_ELEMENT> m_pHighlight;
  TZelvoPtr<IDecorationElement, ID_DECORATION_ELEMENT> m_pBackground;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> m_pScratch;
  // The events travel in one set, so that moving the mouse allocates nothing;
  // an event sent while another is being handled gets a fresh one.
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> m_pEventSet;
  int m_bSendingEvent = 0;
  CSlotGridGeometry m_geometry;
  int m_nHighlightX = 0;
  int m_nHighlightY = 0;
};

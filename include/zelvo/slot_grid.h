// Component 1050's interface: a grid of rows by columns equal cells, each of
// which can hold one item (a host item element, 337, named and sized to the
// cell, and a 32-bit value). The grid draws a background, its items, the lines
// between the cells and a highlight over the cell under the mouse, and sends
// EVT_SLOTGRID_CLICK, EVT_SLOTGRID_HOVER and EVT_SLOTGRID_LEAVE.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/visual_control.h"

struct ISlotGridControl : IVisualControl {
  // Adds or replaces the slot's item and shows it in its cell; 0 for a slot
  // below -1 or past the last cell, a null name, or an element the host would
  // not make. Slot -1 appends as AppendItem does.
  virtual int AddItem(int slot, const char* name, int value) = 0;  // 40
  // Into the slot after the last item while the slots are dense from 0, else
  // into the lowest free cell; 0 when every cell is taken.
  virtual int AppendItem(const char* name, int value) = 0;  // 41
  // Always 0.
  virtual int RemoveItem(int slot) = 0;               // 42
  virtual int SetItemValue(int slot, int value) = 0;  // 43
  // 0 for an empty slot.
  virtual int GetItemValue(int slot) = 0;  // 44
  // The lowest slot holding value, -1 for none.
  virtual int FindItemByValue(int value) = 0;                                // 45
  virtual void RemoveAllItems() = 0;                                         // 46
  virtual void Uninitialise() = 0;                                           // 47
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 48
};

// IComponent opens the interface.
template <>
struct TComponentLayout<ISlotGridControl> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 1050;
};

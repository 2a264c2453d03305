// Component 1051's interfaces: a grid of rows by columns of equal cells, each
// either filled with its colour or left undrawn, and the cell data beside it.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

struct ICellGrid : IVisualElement {
  // 1 when at least one numeric geometry property was present.
  virtual int ApplyProperties(IPropertySet* set) = 0;  // 17
  // The coloured cell under the element-coordinate point, or -1.
  virtual int HitTest(int x, int y) = 0;                                     // 18
  virtual void Uninitialise() = 0;                                           // 19
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 20
  virtual void OnOwnerChanged() = 0;                                         // 21
  virtual void OnVisibilityChanged() = 0;                                    // 22
};

// None of these lays the grid out or tells the owner; the holder repaints.
struct ICellGridData {
  virtual int SetCell(int index, unsigned color) = 0;  // 0
  virtual int RemoveCell(int index) = 0;               // 1
  // 0xFFFFFFFF for a cell without colour.
  virtual unsigned GetCell(int index) = 0;  // 2
  virtual int ClearCells() = 0;             // 3
};

// The data interface sits between the main interface and IComponent.
template <>
struct TComponentLayout<ICellGrid> {
  static constexpr int kInterfacesBefore = 2;
  static constexpr int kComponentId = 1051;
};

template <>
struct TComponentLayout<ICellGridData> {
  static constexpr int kInterfacesBefore = 1;
  static constexpr int kComponentId = 1051;
};

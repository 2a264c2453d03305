// Component 1052's interfaces: a colour cell grid (1051) inside a control, over
// the control's own layer and a decoration (371). The main interface is a
// control with no operations of its own; the grid's cell data follows it, one
// pointer after:
//
//   IColorGridPanel* panel = ComponentAs<IColorGridPanel>(component);
//   CellGridDataOf(panel)->SetCell(4, 0x00ff00);
//
// A left press on a coloured cell sends EVT_GRID_CELL_CLICKED with the cell's
// index (PID_GRID_EVENT_CELL, int) and colour (PID_GRID_EVENT_COLOR, unsigned).
// While PID_DECORATION_SHOW is nonzero the grid sits one pixel right of and
// below the control's corner, for drawing and hit testing alike.
#pragma once

#include "zelvo/cell_grid.h"
#include "zelvo/component_cast.h"
#include "zelvo/visual_control.h"

struct IColorGridPanel : IVisualControl {
  virtual void Uninitialise() = 0;                                           // 40
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 41
};

// IComponent opens the interface.
template <>
struct TComponentLayout<IColorGridPanel> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 1052;
};

// The panel's cell data, passed to its grid: SetCell, GetCell and ClearCells
// answer as the grid does (0, 0xFFFFFFFF and 0 without one); RemoveCell always
// answers 0. 1051's own ICellGridData lies before its IComponent instead, so
// InterfaceCast does not serve here.
inline ICellGridData* CellGridDataOf(IColorGridPanel* panel) {
  if (panel == nullptr) return nullptr;
  return reinterpret_cast<ICellGridData*>(reinterpret_cast<char*>(panel) +
                                          static_cast<int>(sizeof(void*)));
}

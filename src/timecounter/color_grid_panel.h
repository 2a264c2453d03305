// Component 1052: a colour cell grid (1051, made through the host factory)
// drawn over the control's own layer and a decoration (371), with the grid's
// cell data offered as the panel's own and a left press on a coloured cell sent
// to the host as an event naming the cell and its colour.
#pragma once

#include "controls/companion_control_impl.h"
#include "frame/component_interfaces.h"
#include "host/zelvo_ptr.h"
#include "zelvo/cell_grid.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/decoration_element.h"

class CColorGridPanel final
    : public TCompanionControlImpl<CColorGridPanel, TInterfaces<IColorGridPanel, ICellGridData>> {
 public:
  static constexpr int kComponentId = ID_COLOR_GRID_PANEL;

  // The layer at (x, y), the decoration, and the grid one pixel in while the
  // decoration is shown.
  void Draw(IDrawSurface* surface, int x, int y) override;
  // The family's teardown: the panel's elements are freed with it, so none may
  // stay in the container, nor the capture or focus with its element.
  void Uninitialise() override;

  // ICellGridData, passed to the grid; a change repaints it.
  int SetCell(int index, unsigned color) override;
  int RemoveCell(int index) override;
  unsigned GetCell(int index) override;
  int ClearCells() override;

  // For the module's tests: what the host cannot see.
  ICellGrid* GetGrid() const { return m_grid.Get(); }
  IDecorationElement* GetDecoration() const { return m_decoration.Get(); }
  int GetShowDecoration() const { return m_bShowDecoration; }

 private:
  friend ControlLayer;

  int HandleMessage(IPropertySet* message);
  int OnSizeHook(const RECT*) { return 0; }
  void OnApplyProperties(IPropertySet* properties);
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip);

  // In control coordinates.
  void ClickCell(int x, int y);
  ICellGridData* GridData() const { return InterfaceCast<ICellGridData>(m_grid.Get()); }
  // The grid's offset in the control: 1 while the decoration is shown.
  int GridInset() const { return m_bShowDecoration ? 1 : 0; }
  void RepaintGrid();

  TZelvoPtr<ICellGrid, ID_CELL_GRID> m_grid;
  TZelvoPtr<IDecorationElement, ID_DECORATION_ELEMENT> m_decoration;
  int m_bShowDecoration = 1;
};

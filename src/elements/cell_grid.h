// Component 1051: rows by columns of equal cells separated by gaps. Only the
// coloured cells are stored, so a mostly empty grid costs nothing to draw.
#pragma once

#include <vector>

#include "elements/owner_relay.h"
#include "elements/visual_element.h"
#include "frame/component_base.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"

class CCellGrid final : public TVisualElement<CCellGrid, ICellGrid>,
                        public ICellGridData,
                        public TComponentBase<CCellGrid>,
                        public TOwnerRelay<CCellGrid>,
                        public CVisualElementData {
 public:
  static constexpr int kComponentId = ID_CELL_GRID;

  CCellGrid() : CVisualElementData(kComponentId) {}

  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }
  void SetAlpha(unsigned char alpha) override { m_byAlpha = alpha; }

  int ApplyProperties(IPropertySet* set) override;
  int ApplyPropertySet(IPropertySet* set);
  int HitTest(int x, int y) override;
  void Uninitialise() override {}

  int SetCell(int index, unsigned color) override;
  int RemoveCell(int index) override;
  unsigned GetCell(int index) override;
  int ClearCells() override {
    m_cells.clear();
    return 1;
  }

 private:
  // Element coordinates of the cell's top-left corner.
  POINT CellCorner(int index) const;
  void LoadCellList(const char* text);

  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nRows = 0;
  int m_nColumns = 0;
  int m_nHGap = 0;
  int m_nVGap = 0;
  int m_nCellCount = 0;
  int m_nCellWidth = 0;
  int m_nCellHeight = 0;
  int m_bFrame = 1;
  unsigned m_dwFrameColor = 0xff0000;
  struct CCell {
    int nIndex;
    unsigned dwColor;
    // CellCorner (nIndex) as of the last change of the geometry: drawing then
    // needs no division a cell.
    POINT ptCorner;
  };
  CCell MakeCell(int index, unsigned color) const { return CCell{index, color, CellCorner(index)}; }
  void PlaceCells();
  // The first cell at `index` or beyond.
  std::vector<CCell>::iterator CellAtOrAfter(int index);

  // The coloured cells in index order, each index once: one array, so that
  // drawing steps from cell to cell without a call.
  std::vector<CCell> m_cells;
};

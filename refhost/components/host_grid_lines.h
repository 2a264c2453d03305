// The reference host's grid lines (component 789): horizontal lines at y
// positions and vertical lines at x positions across an extent, painted with
// IDrawSurface::FillRect at the element's alpha, so any surface will do. Their
// width and colour are in refhost/host_properties.h.
#pragma once

#include <vector>

#include "components/host_drawable.h"
#include "zelvo/host/grid_lines_element.h"

class CHostGridLines final : public THostDrawable<CHostGridLines, IGridLinesElement> {
 public:
  // More lines of one orientation than a surface has pixels across are refused.
  static constexpr int kMaxLines = 8192;

  CHostGridLines();

  // Visible, hands the surface each line's part within the extent at (x, y) and
  // clip (null: none), skipping lines with no such part; 1 when it handed one.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void ReservedGridLinesElement17() override {}
  // Takes the line width (an int) and colour (an unsigned) when present with
  // that type; 0 only for a null set.
  int ApplyProperties(IPropertySet* properties) override;
  // Negative sides count as 0.
  int SetExtent(int height, int width) override;
  // 0 for an orientation other than 0 (horizontal) and 1 (vertical).
  int ClearLines(int orientation) override;
  // 0, adding nothing, for another orientation or past kMaxLines.
  int AddLine(int position, int orientation) override;

  int GetLineWidth() const { return m_nLineWidth; }
  unsigned GetColour() const { return m_dwColour; }
  int GetLineCount(int orientation) const;

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nLineWidth = 1;
  unsigned m_dwColour = 0;
  std::vector<int> m_lines[2];  // by orientation
};

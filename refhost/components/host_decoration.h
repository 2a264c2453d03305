// The reference host's decoration (component 371): a rectangle of its size,
// filled and outlined as its style says (refhost/host_properties.h), painted with
// IDrawSurface::FillRect at the element's alpha, so any surface will do. A slot
// grid uses one as its background and one as its hover highlight; a colour grid
// panel one under its grid.
#pragma once

#include "components/host_drawable.h"
#include "zelvo/host/decoration_element.h"

class CHostDecoration final : public THostDrawable<CHostDecoration, IDecorationElement> {
 public:
  CHostDecoration();

  // Visible and shown, hands the surface the fill and each edge of the outline
  // within {x, y, x + width, y + height} and clip (null: none), skipping parts
  // with nothing left; 1 when it handed one.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void ReservedDecorationElement17() override {}
  // Takes each property present with its type; 0 only for a null set.
  int ApplyProperties(IPropertySet* properties) override;

  int IsShown() const { return m_bShow; }
  unsigned GetStyle() const { return m_dwStyle; }

 private:
  int m_bShow = 1;
  unsigned m_dwStyle;
  unsigned m_dwFillColour;
  unsigned m_dwBorderColour = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
};

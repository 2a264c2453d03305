// The reference host's fill (component 332): a rectangle of one colour at the
// fill's alpha, painted with IDrawSurface::FillRect, so any surface will do.
// It paints only in fill mode 1 (PID_FILL_MODE); its colour (PID_FILL_COLOR) is
// handed to the surface as it came.
#pragma once

#include "components/host_drawable.h"
#include "zelvo/host/fill_element.h"

class CHostFill final : public THostDrawable<CHostFill, IFillElement> {
 public:
  CHostFill();

  // Visible and in fill mode, hands the surface {x, y, x + width, y + height}
  // clipped to clip (null: no clip); 1 when that rectangle is not empty.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void ReservedFillElement17() override {}
  // Takes the mode (an int) and the colour (an unsigned) when present with that type.
  int ApplyProperties(IPropertySet* properties) override;
  // Negative sides count as 0.
  int SetSize(int cx, int cy) override;

  int GetFillMode() const { return m_nMode; }
  unsigned GetColour() const { return m_dwColour; }

 private:
  int m_nMode = 0;
  unsigned m_dwColour = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
};

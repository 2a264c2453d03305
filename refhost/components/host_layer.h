// The reference host's layer (component 334): a drawable of the size its holder
// gives it (SetSize) that shows, at its alpha, an optional fill of one colour
// and over it an optional picture, whose frame's top-left corner sits at the
// layer's, cut at the layer's size. Its properties are in refhost/host_properties.h.
//
// The fill needs any surface; the picture only reference-host surfaces.
#pragma once

#include <string>

#include "components/host_drawable.h"
#include "components/host_picture.h"
#include "zelvo/host/layer.h"

class CHostLayer final : public THostDrawable<CHostLayer, ILayer> {
 public:
  CHostLayer();

  // Visible, paints the fill and the picture within {x, y, x + width, y +
  // height} and clip (null: none); 1 when it reached the surface with something
  // to paint.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void ReservedLayer17() override {}
  // Takes the layer properties present with their own type; 1 when one of them
  // changed what the layer shows. A picture that fails to load leaves none.
  int ApplyProperties(IPropertySet* properties) override;
  // Negative sides count as 0.
  int SetSize(int cx, int cy) override;

  const std::string& GetImageName() const { return m_strName; }
  int GetFrameCount() const { return m_picture.GetFrameCount(); }
  int GetFrame() const { return m_nFrame; }
  int GetFillMode() const { return m_nFillMode; }
  unsigned GetColour() const { return m_dwColour; }

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nFillMode = 0;
  unsigned m_dwColour = 0;
  int m_nFrame = 0;
  std::string m_strName;  // as asked for, also when it failed to load
  CHostPicture m_picture;
};

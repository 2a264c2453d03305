// One picture with every frame of the demo at half size, in reading order.
#pragma once

#include <cstddef>
#include <vector>

#include "refhost/render_surface.h"

class COverview {
 public:
  COverview(int frameWidth, int frameHeight)
      : m_nFrameWidth(frameWidth), m_nFrameHeight(frameHeight) {}

  // Keeps a half-size copy of the surface's pixels.
  void Add(IRefHostSurface* surface);
  // Paints the copies onto `sheet`, which must be SheetWidth() by SheetHeight().
  void PaintOnto(IRefHostSurface* sheet) const;
  int SheetWidth() const;
  int SheetHeight() const;
  // Where the copy of frame `index` (from 0) lands on the sheet.
  POINT TileAt(size_t index) const;

 private:
  static constexpr int kColumns = 3;
  static constexpr int kMargin = 8;

  int m_nFrameWidth;
  int m_nFrameHeight;
  std::vector<std::vector<unsigned>> m_thumbnails;
};

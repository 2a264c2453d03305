/*
 * Repacks a canvas into the surface's pixel format and hands it over as a single image draw of the
 * same size.
 */
#include "canvas_paint.h"

#include <vector>

void PaintCanvas(IRefHostSurface* surface, const Canvas& canvas, int x, int y, const char* name) {
  const int width = canvas.Width();
  const int height = canvas.Height();
  // The surface takes pixels as 0xAABBGGRR.
  std::vector<unsigned> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const Rgba p = canvas.At(column, row);
      pixels[static_cast<size_t>(row * width + column)] = RefHostPixel(p.r, p.g, p.b, p.a);
    }
  // The draw points into the local pixels, which last only until this function returns. The stride
  // equals the width because the rows are packed without gaps.
  RefHostImageDraw draw = {};
  draw.pixels = pixels.data();
  draw.width = width;
  draw.height = height;
  draw.stride = width;
  draw.x = x;
  draw.y = y;
  draw.alpha = 255;
  draw.name = name;
  draw.frame = 0;
  surface->DrawImage(&draw);
}

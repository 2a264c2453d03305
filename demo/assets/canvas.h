// An RGBA picture the asset generator paints into before writing it as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
  uint8_t r, g, b, a;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The pixel at (x, y), which must lie on the canvas.
  Rgba At(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }
  // Source-over blend of one pixel; outside the canvas nothing happens.
  void Blend(int x, int y, Rgba colour, float coverage = 1.0f);
  void FillRect(int x, int y, int w, int h, Rgba colour);
  // A rectangle with rounded corners, antialiased at the corners.
  void FillRoundedRect(int x, int y, int w, int h, int radius, Rgba colour);
  // Copies another canvas in at (x, y), pixel for pixel.
  void Paste(const Canvas& source, int x, int y);
  bool WritePng(const std::string& path) const;

 private:
  int m_width;
  int m_height;
  std::vector<Rgba> m_pixels;
};

/*
 * Keeps a picture as one row-major array of RGBA pixels whose colours are not premultiplied by
 * alpha. The fills go through Blend, which clips and mixes pixel by pixel, while Paste overwrites
 * pixels directly. WritePng hands the array to stb as it stands, so Rgba has to stay four bytes in
 * the order r, g, b, a.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include "stb_image_write.h"

Canvas::Canvas(int width, int height, Rgba fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), fill) {}

void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  Rgba& dst = m_pixels[static_cast<size_t>(y * m_width + x)];
  // Colours are weighted by their alphas and divided by the combined alpha. Opaque white at
  // coverage 0.5 over opaque black gives sa 0.5 and oa 1, so each channel becomes 127.5, rounded
  // to 128.
  float sa = colour.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
  float da = dst.a / 255.0f;
  float oa = sa + da * (1 - sa);
  // Both pixels are fully transparent; mix would divide by zero.
  if (oa <= 0) {
    dst = {0, 0, 0, 0};
    return;
  }
  auto mix = [&](uint8_t s, uint8_t d) {
    return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
  };
  dst = {mix(colour.r, dst.r), mix(colour.g, dst.g), mix(colour.b, dst.b),
         static_cast<uint8_t>(std::lround(oa * 255))};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba colour) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) Blend(col, row, colour);
}

// Each pixel is measured from the nearest point of the rectangle shrunk by radius on all sides.
// With radius 6, pixel (0, 0) is 8.49 from (6, 6) and gets no coverage. Both w and h must be at
// least 2 * radius + 1, or std::clamp gets its bounds the wrong way round.
void Canvas::FillRoundedRect(int x, int y, int w, int h, int radius, Rgba colour) {
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      // Distance past the corner circle decides how much of the pixel is covered.
      float cx = static_cast<float>(std::clamp(col, radius, w - 1 - radius));
      float cy = static_cast<float>(std::clamp(row, radius, h - 1 - radius));
      float distance = std::hypot(col - cx, row - cy);
      float coverage = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
      if (coverage > 0) Blend(x + col, y + row, colour, coverage);
    }
  }
}

// Alpha is copied too, so transparent source pixels erase what was here; parts that fall outside
// are dropped.
void Canvas::Paste(const Canvas& source, int x, int y) {
  for (int row = 0; row < source.m_height; ++row) {
    for (int col = 0; col < source.m_width; ++col) {
      int tx = x + col, ty = y + row;
      if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height) continue;
      m_pixels[static_cast<size_t>(ty * m_width + tx)] =
          source.m_pixels[static_cast<size_t>(row * source.m_width + col)];
    }
  }
}

bool Canvas::WritePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), m_width, m_height, 4, m_pixels.data(), m_width * 4) != 0;
}

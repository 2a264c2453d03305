/*
 * Shrinks each added frame to half size and later lays the copies out on one sheet, three to a
 * row. Add() keeps its own pixels, so the surface can be reused for the next frame. SheetHeight()
 * grows with the number of copies, so the sheet is sized after the last Add().
 */
#include "overview.h"

#include <cstddef>

namespace {

// Average of a 2x2 block, channel by channel.
unsigned Average(unsigned a, unsigned b, unsigned c, unsigned d) {
  unsigned result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    unsigned sum = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) +
                   ((d >> shift) & 0xFF);
    // Adding 2 rounds to the nearest value: 10, 10, 11, 11 sum to 42, and 44 / 4 is 11. The
    // largest result is 1022 / 4 = 255, so no channel spills into the next.
    result |= ((sum + 2) / 4) << shift;
  }
  return result;
}

}  // namespace

void COverview::Add(IRefHostSurface* surface) {
  const unsigned* pixels = surface->GetPixelData();
  const int w = m_nFrameWidth / 2, h = m_nFrameHeight / 2;
  std::vector<unsigned> thumbnail(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned* row0 = pixels + (2 * y) * m_nFrameWidth + 2 * x;
      const unsigned* row1 = row0 + m_nFrameWidth;
      thumbnail[static_cast<size_t>(y * w + x)] = Average(row0[0], row0[1], row1[0], row1[1]);
    }
  }
  m_thumbnails.push_back(std::move(thumbnail));
}

int COverview::SheetWidth() const { return kColumns * (m_nFrameWidth / 2 + kMargin) + kMargin; }

int COverview::SheetHeight() const {
  // Rounds up: 7 copies need (7 + 2) / 3 = 3 rows.
  int rows = (static_cast<int>(m_thumbnails.size()) + kColumns - 1) / kColumns;
  return rows * (m_nFrameHeight / 2 + kMargin) + kMargin;
}

POINT COverview::TileAt(size_t index) const {
  return POINT{kMargin + static_cast<int>(index % kColumns) * (m_nFrameWidth / 2 + kMargin),
               kMargin + static_cast<int>(index / kColumns) * (m_nFrameHeight / 2 + kMargin)};
}

void COverview::PaintOnto(IRefHostSurface* sheet) const {
  sheet->Fill(0xFF202020u);
  const int w = m_nFrameWidth / 2, h = m_nFrameHeight / 2;
  for (size_t i = 0; i < m_thumbnails.size(); ++i) {
    RefHostImageDraw draw = {};
    draw.pixels = m_thumbnails[i].data();
    draw.width = w;
    draw.height = h;
    draw.stride = w;
    const POINT at = TileAt(i);
    draw.x = at.x;
    draw.y = at.y;
    draw.alpha = 255;
    draw.name = "frame";
    draw.frame = static_cast<int>(i);
    sheet->DrawImage(&draw);
  }
}

#include "caption.h"

bool CCaptionBand::Load(const std::string& fontFolder) {
  return m_regular.Load(fontFolder + "/DejaVuSans.ttf") &&
         m_bold.Load(fontFolder + "/DejaVuSans-Bold.ttf");
}

std::vector<CCaptionBand::Line> CCaptionBand::Layout(const Caption& caption) const {
  return {{&m_bold, caption.title, 20, kMargin, 5, {245, 245, 232, 255}},
          {&m_regular, caption.detail, 15, kMargin, 30, {204, 218, 204, 255}},
          {&m_regular, caption.note, 13, kMargin, 51, {150, 170, 150, 255}}};
}

void CCaptionBand::Paint(IRefHostSurface* surface, int top, const Caption& caption) const {
  Canvas band(m_nWidth, kHeight, kBackground);
  for (const Line& line : Layout(caption))
    line.font->Draw(band, line.text, line.size, line.x, line.y, line.colour);
  // The surface takes pixels as 0xAABBGGRR.
  std::vector<unsigned> pixels(static_cast<size_t>(m_nWidth * kHeight));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < m_nWidth; ++x) {
      Rgba p = band.At(x, y);
      pixels[static_cast<size_t>(y * m_nWidth + x)] = RefHostPixel(p.r, p.g, p.b, p.a);
    }
  }
  RefHostImageDraw draw = {};
  draw.pixels = pixels.data();
  draw.width = m_nWidth;
  draw.height = kHeight;
  draw.stride = m_nWidth;
  draw.x = 0;
  draw.y = top;
  draw.alpha = 255;
  draw.name = "caption";
  draw.frame = 0;
  surface->DrawImage(&draw);
}

/*
 * Sets a caption as three lines of text, draws them on an opaque canvas of its own and copies that
 * to the surface. Load must succeed before Paint.
 */
#include "caption.h"

#include "canvas_paint.h"

bool CCaptionBand::Load(const std::string& fontFolder) {
  return m_regular.Load(fontFolder + "/DejaVuSans.ttf") &&
         m_bold.Load(fontFolder + "/DejaVuSans-Bold.ttf");
}

// Each line points at this band's fonts, so the band must outlive the result.
std::vector<CCaptionBand::Line> CCaptionBand::Layout(const Caption& caption) const {
  return {{&m_bold, caption.title, 20, kMargin, 5, {245, 245, 232, 255}},
          {&m_regular, caption.detail, 15, kMargin, 30, {204, 218, 204, 255}},
          {&m_regular, caption.note, 13, kMargin, 51, {150, 170, 150, 255}}};
}

void CCaptionBand::Paint(IRefHostSurface* surface, int top, const Caption& caption) const {
  Canvas band(m_nWidth, kHeight, kBackground);
  for (const Line& line : Layout(caption))
    line.font->Draw(band, line.text, line.size, line.x, line.y, line.colour);
  PaintCanvas(surface, band, 0, top, "caption");
}

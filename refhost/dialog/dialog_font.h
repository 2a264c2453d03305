// Text in DejaVu Sans for the reference host's dialogs: the printable ASCII
// glyphs baked once into an atlas of ink-coloured pixels, so that drawing a
// line only composites atlas cells onto the surface and allocates nothing.
#pragma once

#include <vector>

#include "refhost/render_surface.h"

class CDialogFont {
 public:
  // The font every dialog shares, loaded on first use; null, after one
  // "[RefHost]" line, when the font file cannot be read.
  static const CDialogFont* Shared();

  // Draws text's first line (up to '\n') with its baseline at y + Ascent(),
  // clipped to clip; characters without a glyph are skipped. Answers the
  // advance in pixels.
  int DrawLine(IRefHostSurface* surface, const char* text, int x, int y, const RECT* clip) const;
  int MeasureLine(const char* text) const;
  int LineHeight() const { return m_nLineHeight; }

 private:
  struct Glyph {
    int x0, y0, x1, y1;  // in the atlas
    float xoff, yoff, advance;
  };

  bool Load(const char* hostPath, float pixelHeight);

  static constexpr int kFirst = 32;
  static constexpr int kCount = 95;
  static constexpr int kAtlasSide = 256;
  std::vector<unsigned> m_atlas;
  Glyph m_glyphs[kCount] = {};
  int m_nAscent = 0;
  int m_nLineHeight = 0;
};

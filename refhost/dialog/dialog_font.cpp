/*
 * Bakes a font file into one atlas of coloured pixels and draws or measures single lines of text
 * from it. Shared loads the font once and hands the same object to its callers. DrawLine and
 * MeasureLine walk the text by the same rules, so a caller can centre a line before drawing it.
 */
#include "dialog/dialog_font.h"

#include "components/host_files.h"
#include "dialog/truetype_calls.h"
#include "refhost/msgbox_window.h"
#include "zwin/win32.h"

#ifndef REFHOST_DIALOG_FONT
#define REFHOST_DIALOG_FONT "Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf"
#endif

namespace {
constexpr float kPixelHeight = 14.0f;
}

const CDialogFont* CDialogFont::Shared() {
  // The static's initialiser runs once, so a failed load is remembered: later calls answer null
  // without reading the file or logging again.
  static CDialogFont* s_font = [] {
    static CDialogFont font;
    if (font.Load(REFHOST_DIALOG_FONT, kPixelHeight)) return &font;
    OutputDebugStringA("[RefHost] dialog font " REFHOST_DIALOG_FONT " cannot be read\n");
    return static_cast<CDialogFont*>(nullptr);
  }();
  return s_font;
}

bool CDialogFont::Load(const char* hostPath, float pixelHeight) {
  std::vector<unsigned char> file;
  if (!ReadHostFile(hostPath, &file) || file.empty()) return false;
  std::vector<unsigned char> coverage(kAtlasSide * kAtlasSide);
  TrueTypeBakedGlyph baked[kCount];
  if (!TrueTypeBake(file.data(), pixelHeight, coverage.data(), kAtlasSide, kFirst, kCount, baked,
                    &m_nAscent, &m_nLineHeight))
    return false;
  for (int i = 0; i < kCount; ++i)
    m_glyphs[i] = Glyph{baked[i].x0,   baked[i].y0,   baked[i].x1,     baked[i].y1,
                        baked[i].xoff, baked[i].yoff, baked[i].advance};
  const unsigned ink = REFHOST_DIALOG_INK & 0xffffff;
  m_atlas.resize(coverage.size());
  // Coverage becomes the alpha byte over a fixed ink colour: coverage 128 gives 0x80 in the top
  // eight bits.
  for (size_t i = 0; i < coverage.size(); ++i)
    m_atlas[i] = ink | static_cast<unsigned>(coverage[i]) << 24;
  return true;
}

int CDialogFont::MeasureLine(const char* text) const {
  float pen = 0.0f;
  for (const char* p = text; p != nullptr && *p != '\0' && *p != '\n'; ++p) {
    // Glyphs start at character 32, so 'A' (65) is index 33 and '~' (126) is 94, the last one.
    int index = static_cast<unsigned char>(*p) - kFirst;
    if (index >= 0 && index < kCount) pen += m_glyphs[index].advance;
  }
  return static_cast<int>(pen + 0.5f);
}

int CDialogFont::DrawLine(IRefHostSurface* surface, const char* text, int x, int y,
                          const RECT* clip) const {
  float pen = static_cast<float>(x);
  const float baseline = static_cast<float>(y + m_nAscent);
  for (const char* p = text; p != nullptr && *p != '\0' && *p != '\n'; ++p) {
    int index = static_cast<unsigned char>(*p) - kFirst;
    if (index < 0 || index >= kCount) continue;
    const Glyph& g = m_glyphs[index];
    // A glyph with an empty cell, such as a space, draws nothing but still moves the pen.
    if (g.x1 > g.x0 && g.y1 > g.y0) {
      // The pixels start at the glyph's own cell, while the row stride stays that of the whole
      // atlas.
      RefHostImageDraw draw{&m_atlas[static_cast<size_t>(g.y0) * kAtlasSide + g.x0],
                            g.x1 - g.x0,
                            g.y1 - g.y0,
                            kAtlasSide,
                            static_cast<int>(pen + g.xoff + 0.5f),
                            static_cast<int>(baseline + g.yoff + 0.5f),
                            clip,
                            255,
                            "glyph",
                            *p};
      surface->DrawImage(&draw);
    }
    pen += g.advance;
  }
  return static_cast<int>(pen + 0.5f) - x;
}

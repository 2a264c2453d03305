/*
 * Reads a TrueType file through stb_truetype and turns UTF-8 text into widths, ink and boxes. Draw
 * and InkBox both walk the text with PlaceGlyphs, so a box matches where the ink lands. Measure
 * adds up the same advances, and DrawCentred combines it with LineHeight to find the corner Draw
 * starts from. Load must have succeeded before text is measured or drawn, since that work reads
 * m_info.
 */
#include "font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// Right and bottom are exclusive, so boxes that merely share an edge do not meet: one ending at 5
// and one starting at 5 fail 5 < 5.
bool PixelBox::Meets(const PixelBox& other) const {
  return !Empty() && !other.Empty() && left < other.right && other.left < right &&
         top < other.bottom && other.top < bottom;
}

// Empty boxes are skipped rather than merged; otherwise a default box at (0, 0) would stretch the
// result to the origin.
PixelBox PixelBox::Joined(const PixelBox& other) const {
  if (other.Empty()) return *this;
  if (Empty()) return other;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

std::vector<int> DecodeUtf8(const std::string& text) {
  std::vector<int> points;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length, and the mask keeps its payload bits. For E2 99 A3
    // the length is 3 and the mask 0x0F, so point goes 0x2, 0x99, 0x2663. Bytes are not validated,
    // and a sequence cut short by the end of the text yields a point from the bytes present.
    int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    int point = length == 1 ? c : c & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    points.push_back(point);
    i += static_cast<size_t>(length);
  }
  return points;
}

bool Font::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  m_data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // m_info keeps a pointer into m_data rather than a copy, so the bytes must stay in place while
  // the font is in use.
  return !m_data.empty() && stbtt_InitFont(&m_info, m_data.data(), 0) != 0;
}

int Font::Measure(const std::string& text, float pixelHeight) const {
  float scale = stbtt_ScaleForPixelHeight(&m_info, pixelHeight);
  float width = 0;
  for (int point : DecodeUtf8(text)) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&m_info, point, &advance, &bearing);
    width += advance * scale;
  }
  // Rounded up, so the result is not narrower than the summed advances.
  return static_cast<int>(std::ceil(width));
}

template <class Place>
void Font::PlaceGlyphs(const std::string& text, float pixelHeight, int x, int y,
                       Place place) const {
  float scale = stbtt_ScaleForPixelHeight(&m_info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&m_info, &ascent, &descent, &gap);
  int baseline = y + static_cast<int>(std::lround(ascent * scale));
  // The pen stays fractional and is rounded only to place a glyph, so rounding errors do not add
  // up along the text. Kerning is not applied.
  float pen = static_cast<float>(x);
  for (int point : DecodeUtf8(text)) {
    place(point, static_cast<int>(std::lround(pen)), baseline, scale);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&m_info, point, &advance, &bearing);
    pen += advance * scale;
  }
}

void Font::Draw(Canvas& canvas, const std::string& text, float pixelHeight, int x, int y,
                Rgba colour) const {
  PlaceGlyphs(text, pixelHeight, x, y, [&](int point, int pen, int baseline, float scale) {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // Each byte is a coverage from 0 to 255, and xoff and yoff lead from the pen and baseline to
    // the bitmap's top-left. stb allocates the bitmap, so it has to be freed for each glyph.
    unsigned char* bitmap =
        stbtt_GetCodepointBitmap(&m_info, scale, scale, point, &w, &h, &xoff, &yoff);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        canvas.Blend(pen + xoff + col, baseline + yoff + row, colour,
                     bitmap[row * w + col] / 255.0f);
    stbtt_FreeBitmap(bitmap, nullptr);
  });
}

PixelBox Font::InkBox(const std::string& text, float pixelHeight, int x, int y) const {
  PixelBox box;
  PlaceGlyphs(text, pixelHeight, x, y, [&](int point, int pen, int baseline, float scale) {
    // The same box stbtt_GetCodepointBitmap sizes its bitmap by.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A glyph without ink, such as a space, gives an empty box, which Joined leaves out.
    stbtt_GetCodepointBitmapBox(&m_info, point, scale, scale, &x0, &y0, &x1, &y1);
    box = box.Joined({pen + x0, baseline + y0, pen + x1, baseline + y1});
  });
  return box;
}

int Font::LineHeight(float pixelHeight) const {
  float scale = stbtt_ScaleForPixelHeight(&m_info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&m_info, &ascent, &descent, &gap);
  // Descent is normally negative, below the baseline, so subtracting it adds its depth to the
  // ascent.
  return static_cast<int>(std::lround((ascent - descent) * scale));
}

void Font::DrawCentred(Canvas& canvas, const std::string& text, float pixelHeight, int cx, int cy,
                       Rgba colour) const {
  // Centres the line box, not the ink, so labels of one size share a baseline whatever their
  // letters.
  Draw(canvas, text, pixelHeight, cx - Measure(text, pixelHeight) / 2,
       cy - LineHeight(pixelHeight) / 2, colour);
}

const char* DefaultFontFolder() { return ZELVO_FONT_FOLDER; }

// A TrueType font for drawing labels onto a canvas.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "stb_truetype.h"

// Pixels from (left, top) up to but not including (right, bottom).
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool Meets(const PixelBox& other) const;
  PixelBox Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // The smallest box holding both; an empty box adds nothing.
  PixelBox Joined(const PixelBox& other) const;
};

class Font {
 public:
  // False when the file cannot be read or is not a font.
  bool Load(const std::string& path);

  // Pixel width of `text` (UTF-8) at `pixelHeight`.
  int Measure(const std::string& text, float pixelHeight) const;
  // Height of the line box Draw starts at its y.
  int LineHeight(float pixelHeight) const;
  // Draws `text` with its top-left corner of the line box at (x, y).
  void Draw(Canvas& canvas, const std::string& text, float pixelHeight, int x, int y,
            Rgba colour) const;
  // Draws `text` centred on (cx, cy).
  void DrawCentred(Canvas& canvas, const std::string& text, float pixelHeight, int cx, int cy,
                   Rgba colour) const;
  // Where Draw with the same arguments may put ink: every glyph's bitmap box.
  PixelBox InkBox(const std::string& text, float pixelHeight, int x, int y) const;

 private:
  // Calls place(codePoint, left, top, scale) with each glyph's bitmap origin as Draw puts it.
  template <class Place>
  void PlaceGlyphs(const std::string& text, float pixelHeight, int x, int y, Place place) const;

  std::vector<unsigned char> m_data;
  stbtt_fontinfo m_info = {};
};

// Code points of a UTF-8 string.
std::vector<int> DecodeUtf8(const std::string& text);

// The DejaVu fonts' folder as this build's programs open it (under Wine, through
// drive Z:).
const char* DefaultFontFolder();

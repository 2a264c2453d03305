// A TrueType font for drawing labels onto a canvas.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "stb_truetype.h"

class Font {
 public:
  // False when the file cannot be read or is not a font.
  bool Load(const std::string& path);

  // Pixel width of `text` (UTF-8) at `pixelHeight`.
  int Measure(const std::string& text, float pixelHeight) const;
  // Draws `text` with its top-left corner of the line box at (x, y).
  void Draw(Canvas& canvas, const std::string& text, float pixelHeight, int x, int y,
            Rgba colour) const;
  // Draws `text` centred on (cx, cy).
  void DrawCentred(Canvas& canvas, const std::string& text, float pixelHeight, int cx, int cy,
                   Rgba colour) const;

 private:
  std::vector<unsigned char> m_data;
  stbtt_fontinfo m_info = {};
};

// Code points of a UTF-8 string.
std::vector<int> DecodeUtf8(const std::string& text);

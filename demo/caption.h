// The band under every frame of the demo that says what the frame shows and
// which component does it, drawn as text with the DejaVu fonts.
#pragma once

#include <string>
#include <vector>

#include "font.h"
#include "refhost/render_surface.h"

struct Caption {
  std::string title;   // the step's number and what the frame shows
  std::string detail;  // the component and the calls that make it happen
  std::string note;    // what changes on every frame
};

class CCaptionBand {
 public:
  static constexpr int kHeight = 72;
  static constexpr int kMargin = 14;
  static constexpr Rgba kBackground = {16, 22, 16, 255};

  explicit CCaptionBand(int width) : m_nWidth(width) {}

  // False when a font cannot be read; the folder is spelt as the C library opens it.
  bool Load(const std::string& fontFolder);

  // One line of a caption as the band draws it, at (x, y) in band coordinates.
  struct Line {
    const Font* font;
    std::string text;
    float size;
    int x, y;
    Rgba colour;
  };
  std::vector<Line> Layout(const Caption& caption) const;

  // Paints the band across the surface from row `top` down.
  void Paint(IRefHostSurface* surface, int top, const Caption& caption) const;

 private:
  int m_nWidth;
  Font m_regular;
  Font m_bold;
};

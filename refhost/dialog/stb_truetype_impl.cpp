// The one translation unit that compiles stb_truetype. Third-party code: built
// with its warnings off (see refhost/CMakeLists.txt).
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "dialog/truetype_calls.h"

// Bakes the glyphs into the caller's bitmap first and reads the font's metrics after that, so a
// failure in the second half returns 0 with coverage and glyphs already written but ascent and
// lineHeight untouched.
int TrueTypeBake(const unsigned char* font, float pixelHeight, unsigned char* coverage, int side,
                 int first, int count, TrueTypeBakedGlyph* glyphs, int* ascent, int* lineHeight) {
  stbtt_bakedchar baked[128];
  // Must come before the bake, which writes count entries into the fixed array.
  if (count > 128) return 0;
  // stb answers a positive row number only when every glyph fitted; a bitmap that is too small
  // gives 0 or less.
  if (stbtt_BakeFontBitmap(font, 0, pixelHeight, coverage, side, side, first, count, baked) <= 0)
    return 0;
  for (int i = 0; i < count; ++i)
    glyphs[i] = TrueTypeBakedGlyph{baked[i].x0,   baked[i].y0,   baked[i].x1,      baked[i].y1,
                                   baked[i].xoff, baked[i].yoff, baked[i].xadvance};
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font, stbtt_GetFontOffsetForIndex(font, 0))) return 0;
  int a = 0, d = 0, gap = 0;
  // The descent is normally negative, so subtracting it adds its size. With a = 1500, d = -500,
  // gap = 0 and a pixel height of 20, the scale is 0.01, the ascent 15 and the line height 20.
  stbtt_GetFontVMetrics(&info, &a, &d, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  *ascent = static_cast<int>(a * scale + 0.5f);
  *lineHeight = static_cast<int>((a - d + gap) * scale + 0.5f);
  return 1;
}

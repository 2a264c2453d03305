// The few stb_truetype calls the host makes; stb itself is compiled with
// internal linkage in stb_truetype_impl.cpp.
#pragma once

struct TrueTypeBakedGlyph {
  int x0, y0, x1, y1;
  float xoff, yoff, advance;
};

// Bakes glyphs first..first+count-1 (count at most 128) into a side x side
// coverage bitmap; 1 on success, with the font's ascent and line height in pixels.
int TrueTypeBake(const unsigned char* font, float pixelHeight, unsigned char* coverage, int side,
                 int first, int count, TrueTypeBakedGlyph* glyphs, int* ascent, int* lineHeight);

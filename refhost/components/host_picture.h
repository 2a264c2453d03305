// A PNG picture as the reference host's drawables show it: frames of equal size
// side by side, their count from the file name ("<base>@<N>.<ext>" has N, 1 to
// 9999; "cards@55.png" holds 55; any other name one). The picture's width must
// divide by N.
#pragma once

#include <string>
#include <vector>

#include "refhost/render_surface.h"

class CHostPicture {
 public:
  // The frame count that name announces.
  static int FrameCountFromName(const char* name);

  // name is a host path. False leaves the picture empty.
  bool Load(const char* name);
  void Clear();

  bool IsEmpty() const { return m_nFrames == 0; }
  int GetFrameCount() const { return m_nFrames; }
  int GetFrameWidth() const { return m_nFrameWidth; }
  int GetHeight() const { return m_nHeight; }
  // What Load was given, while it holds a picture.
  const std::string& GetName() const { return m_strName; }
  // Pixels (0xAABBGGRR) of frame `index`, whose rows lie GetStride () apart;
  // null for an index outside the frames.
  const unsigned* FramePixels(int index) const;
  int GetStride() const { return m_nStripWidth; }

  // What DrawImage needs to composite frame `index` (which must exist) at (x, y).
  RefHostImageDraw FrameDraw(int index, int x, int y, const RECT* clip, int alpha) const;

 private:
  std::vector<unsigned> m_pixels;  // the whole strip, row by row
  int m_nStripWidth = 0;
  int m_nFrameWidth = 0;
  int m_nHeight = 0;
  int m_nFrames = 0;
  std::string m_strName;
};

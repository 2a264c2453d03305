// An animated picture made of frames added one by one, written as an animated
// WebP with libwebp's animation encoder. Builds without libwebp (the Windows
// one) keep the class but write nothing: Available() tells which.
#pragma once

#include <string>
#include <vector>

class CAnimationWriter {
 public:
  // Whether this build writes animations.
  static bool Available();

  CAnimationWriter(int width, int height) : m_nWidth(width), m_nHeight(height) {}

  // One frame of width x height pixels (0xAABBGGRR, row by row, `stride` pixels
  // apart), shown for `ms` milliseconds. Frames wait in memory until Write.
  void Add(const unsigned* pixels, int stride, int ms);
  size_t FrameCount() const { return m_frames.size(); }
  // Encodes every frame into `path` (a native path); false, with *why, when it
  // cannot, and always in a build without libwebp.
  bool Write(const std::string& path, std::string* why) const;

 private:
  struct Frame {
    std::vector<unsigned> pixels;
    int ms;
  };

  int m_nWidth;
  int m_nHeight;
  std::vector<Frame> m_frames;
};

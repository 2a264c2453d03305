/*
 * Computes a strip of frames pixel by pixel, encodes it as PNG in memory and writes the result
 * into the test's folder.
 */
#include "png_strip.h"

#include <vector>

#include "stb_image_write.h"

namespace zelvo_test {
namespace {

// The encoder may deliver its output in several pieces, so each is appended to the string behind
// context.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

std::string WriteStripPng(const TestFolder& folder, const std::string& name, int frames, int width,
                          int height, FramePixel pixel) {
  const int stripWidth = frames * width;
  std::vector<unsigned> pixels(static_cast<size_t>(stripWidth * height));
  // With frames 4 wide, strip column 9 is column 1 of frame 2.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < stripWidth; ++x)
      pixels[static_cast<size_t>(y * stripWidth + x)] = pixel(x / width, x % width, y);
  std::string bytes;
  // 0xAABBGGRR in memory on a little-endian machine is R, G, B, A: what RGBA PNG wants.
  stbi_write_png_to_func(&Append, &bytes, stripWidth, height, 4, pixels.data(), stripWidth * 4);
  folder.WriteFile(name, bytes);
  return folder.PathOf(name);
}

unsigned SolidFrameColour(int frame) {
  // The mask keeps red within its byte: frame 25 gives 260, stored as 4. Reds repeat after 128
  // frames.
  return 0xFF000000u | (0x40u << 16) | (0x80u << 8) |
         static_cast<unsigned>((10 * (frame + 1)) & 0xFF);
}

unsigned SolidFramePixel(int frame, int, int) { return SolidFrameColour(frame); }

}  // namespace zelvo_test

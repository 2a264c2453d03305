/*
 * Converts between PNG bytes and 32-bit pixels by way of the stb calls. Decoding packs each four
 * RGBA bytes into one pixel; encoding unpacks them and lets the writer append its output through
 * AppendToFile. Red sits in the lowest byte and alpha in the highest.
 */
#include "components/png_codec.h"

#include <memory>

#include "components/stb_calls.h"

namespace {

struct StbFree {
  void operator()(unsigned char* pixels) const { StbFreeImage(pixels); }
};

void AppendToFile(void* context, void* data, int size) {
  auto* file = static_cast<std::vector<unsigned char>*>(context);
  auto* bytes = static_cast<const unsigned char*>(data);
  file->insert(file->end(), bytes, bytes + size);
}

}  // namespace

bool DecodePng(const std::vector<unsigned char>& file, int* width, int* height,
               std::vector<unsigned>* pixels) {
  // The loader takes the length as an int, so a larger file is refused before the cast.
  if (file.empty() || file.size() > 0x7fffffff) return false;
  std::unique_ptr<unsigned char, StbFree> rgba(
      StbLoadPngRgba(file.data(), static_cast<int>(file.size()), width, height));
  if (!rgba) return false;
  size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
  pixels->resize(count);
  const unsigned char* p = rgba.get();
  // Bytes 11 22 33 44 (hex) become 0x44332211. Alpha is cast first, as 128 or more shifted by 24
  // would not fit a signed int.
  for (size_t i = 0; i < count; ++i, p += 4)
    (*pixels)[i] = p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24;
  return true;
}

bool EncodePng(int width, int height, const unsigned* pixels, std::vector<unsigned char>* file) {
  if (width < 1 || height < 1 || pixels == nullptr) return false;
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<unsigned char> rgba(count * 4);
  for (size_t i = 0; i < count; ++i)
    for (int c = 0; c < 4; ++c) rgba[i * 4 + c] = static_cast<unsigned char>(pixels[i] >> (8 * c));
  // AppendToFile only appends, so old content must go first.
  file->clear();
  return StbWritePngRgba(AppendToFile, file, width, height, rgba.data()) != 0;
}

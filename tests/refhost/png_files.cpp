// stb's PNG writer and reader for the tests' own files: compiled privately here
// (static functions), so the files do not come from the code under test.
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "png_files.h"

namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

bool EncodeTestPng(int width, int height, int channels, const unsigned char* data,
                   std::string* file) {
  file->clear();
  return stbi_write_png_to_func(Append, file, width, height, channels, data, width * channels) != 0;
}

bool DecodeTestPng(const std::string& file, int* width, int* height,
                   std::vector<unsigned char>* rgba) {
  int channels = 0;
  unsigned char* data =
      stbi_load_from_memory(reinterpret_cast<const unsigned char*>(file.data()),
                            static_cast<int>(file.size()), width, height, &channels, 4);
  if (data == nullptr) return false;
  rgba->assign(data, data + static_cast<size_t>(*width) * *height * 4);
  stbi_image_free(data);
  return true;
}

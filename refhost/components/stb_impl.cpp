// The one translation unit that compiles stb's PNG reader and writer. Third-party
// code: built with its warnings off (see refhost/CMakeLists.txt).
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "components/stb_calls.h"

unsigned char* StbLoadPngRgba(const unsigned char* file, int size, int* width, int* height) {
  int channels = 0;
  return stbi_load_from_memory(file, size, width, height, &channels, 4);
}

void StbFreeImage(unsigned char* pixels) { stbi_image_free(pixels); }

int StbWritePngRgba(StbWriteFn* write, void* context, int width, int height,
                    const unsigned char* rgba) {
  // By default stb tries all five filters on every row and searches deep for
  // matches: half of the demo's run went there. The host's pictures are flat
  // areas of colour, which compress as well unfiltered, at stb's fastest level.
  stbi_write_png_compression_level = 5;
  stbi_write_force_png_filter = 0;
  return stbi_write_png_to_func(write, context, width, height, 4, rgba, width * 4);
}

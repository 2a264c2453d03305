// PNG files to and from pixels in the surface layout, 0xAABBGGRR.
#pragma once

#include <vector>

// Any PNG, converted to RGBA.
bool DecodePng(const std::vector<unsigned char>& file, int* width, int* height,
               std::vector<unsigned>* pixels);
bool EncodePng(int width, int height, const unsigned* pixels, std::vector<unsigned char>* file);

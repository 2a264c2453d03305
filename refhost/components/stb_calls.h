// The few stb calls the host makes. stb itself is compiled with internal linkage
// in stb_impl.cpp, so it cannot clash with another copy in the same program.
#pragma once

typedef void StbWriteFn(void* context, void* data, int size);

// RGBA bytes of any PNG (free with StbFreeImage), or null.
unsigned char* StbLoadPngRgba(const unsigned char* file, int size, int* width, int* height);
void StbFreeImage(unsigned char* pixels);
int StbWritePngRgba(StbWriteFn* write, void* context, int width, int height,
                    const unsigned char* rgba);

// stb_image_write's code for the test helpers, compiled once.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

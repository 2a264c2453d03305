// stb_image's code for reading the demo's pictures back, compiled once.
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

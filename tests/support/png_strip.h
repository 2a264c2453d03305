// Test pictures: strips of equally sized frames side by side, written as PNG
// files that the reference host's images load.
#pragma once

#include <string>

#include "test_folder.h"

namespace zelvo_test {

// Pixel colour of frame `frame` at (x, y) within the frame, as 0xAABBGGRR.
typedef unsigned (*FramePixel)(int frame, int x, int y);

// Writes `name` (use "<base>@<frames>.png" for more than one frame) into the
// folder and returns its host path.
std::string WriteStripPng(const TestFolder& folder, const std::string& name, int frames, int width,
                          int height, FramePixel pixel);

// A solid, distinct opaque colour per frame: red = 10 * (frame + 1), green and
// blue fixed, so a drawn pixel tells which frame it came from.
unsigned SolidFramePixel(int frame, int x, int y);
unsigned SolidFrameColour(int frame);

}  // namespace zelvo_test

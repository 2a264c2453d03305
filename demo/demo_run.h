// One play of the demo scene, as the demo program and its tests run it.
#pragma once

#include <string>
#include <vector>

#include "caption.h"

struct DemoRun {
  std::string error;                // empty when every picture was written
  std::vector<Caption> captions;    // one per frame, in order
  std::vector<std::string> frames;  // native paths, in order
  std::string overview;
  std::string animation;  // the wheel's spin, animated; empty in builds without libwebp
  std::string finale;     // the closing scene, animated; likewise
};

// Writes frame-NN.png for every step, its caption in a band under the table, and
// overview.png (and, where the build has libwebp, the wheel's spin as wheel.webp and the
// closing scene as finale.webp)
// into outputFolder (a native path, created if need be). The fonts
// come from fontFolder, spelt as the C library opens it.
DemoRun PlayDemo(const std::string& outputFolder, const std::string& fontFolder);

// Height of a frame: the table and the caption band under it.
int DemoFrameHeight();

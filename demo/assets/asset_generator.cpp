// Draws the pictures the demo and the pixel tests use, into a folder:
//
//   zelvo_assets <output folder> <font folder>
//
// Frame counts are part of the file names (name@N.png has N frames side by side),
// which is how the reference host's images learn them.
#include <cstdio>
#include <string>

#include "card_faces.h"
#include "digit_strips.h"
#include "font.h"
#include "item_art.h"
#include "wheel_art.h"

namespace {

struct Asset {
  const char* file;
  Canvas (*draw)(const Font& regular, const Font& bold, const Font& mono);
};

const Asset kAssets[] = {
    {"cards@55.png", [](const Font& r, const Font& b, const Font&) { return DrawCardStrip(r, b); }},
    {"digits@10.png", [](const Font&, const Font&, const Font& m) { return DrawDigitStrip(m); }},
    {"signed@22.png", [](const Font&, const Font&, const Font& m) { return DrawSignedStrip(m); }},
    {"wheel.png", [](const Font&, const Font& b, const Font&) { return DrawWheel(b); }},
    {kItems[0].file, [](const Font&, const Font&, const Font&) { return DrawItem(0); }},
    {kItems[1].file, [](const Font&, const Font&, const Font&) { return DrawItem(1); }},
    {kItems[2].file, [](const Font&, const Font&, const Font&) { return DrawItem(2); }},
    {kItems[3].file, [](const Font&, const Font&, const Font&) { return DrawItem(3); }},
};
static_assert(kItemCount == 4, "every item has its picture");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <output folder> <font folder>\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const std::string fonts = argv[2];
  Font regular, bold, mono;
  if (!regular.Load(fonts + "/DejaVuSans.ttf") || !bold.Load(fonts + "/DejaVuSans-Bold.ttf") ||
      !mono.Load(fonts + "/DejaVuSansMono-Bold.ttf")) {
    std::fprintf(stderr, "zelvo_assets: cannot read the DejaVu fonts in %s\n", fonts.c_str());
    return 1;
  }
  for (const Asset& asset : kAssets) {
    const std::string path = out + "/" + asset.file;
    if (!asset.draw(regular, bold, mono).WritePng(path)) {
      std::fprintf(stderr, "zelvo_assets: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

#include "item_art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

Rgba Darker(Rgba c) {
  return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2),
          static_cast<uint8_t>(c.b / 2), 255};
}

// How far inside the shape (in pixels) a pixel centre lies; negative outside.
double Inside(int shape, double dx, double dy) {
  const double half = kItemSize / 2.0 - 2;
  switch (shape) {
    case 0:  // a cut gem: a diamond
      return (half - (std::abs(dx) + std::abs(dy))) / std::sqrt(2.0);
    case 2:  // a square stone
      return half - 3 - std::max(std::abs(dx), std::abs(dy));
    default:  // round: an emerald, a coin
      return half - std::hypot(dx, dy);
  }
}

}  // namespace

Canvas DrawItem(int index) {
  const ItemArt& item = kItems[index];
  Canvas canvas(kItemSize, kItemSize);
  const double centre = kItemSize / 2.0;
  for (int y = 0; y < kItemSize; ++y)
    for (int x = 0; x < kItemSize; ++x) {
      const double depth = Inside(index, x + 0.5 - centre, y + 0.5 - centre);
      if (depth <= -0.5) continue;
      const float coverage = static_cast<float>(std::clamp(depth + 0.5, 0.0, 1.0));
      // A dark outline and, for the coin, a ring inside it.
      const bool ring = depth < 2.5 || (index == 3 && depth > 6 && depth < 8);
      canvas.Blend(x, y, ring ? Darker(item.colour) : item.colour, coverage);
    }
  // A glint, clear of the middle pixel.
  canvas.FillRect(kItemSize / 2 - 8, kItemSize / 2 - 8, 3, 3, {255, 255, 255, 200});
  return canvas;
}

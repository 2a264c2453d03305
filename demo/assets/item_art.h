// The slot grid's items: small pictures of one shape each, their middle pixel
// in the item's own colour.
#pragma once

#include "canvas.h"

constexpr int kItemSize = 40;

struct ItemArt {
  const char* file;  // in the asset folder
  const char* name;  // as a caption calls it
  Rgba colour;
};

constexpr ItemArt kItems[] = {
    {"item-ruby.png", "ruby", {220, 30, 60, 255}},
    {"item-emerald.png", "emerald", {30, 180, 90, 255}},
    {"item-sapphire.png", "sapphire", {40, 80, 220, 255}},
    {"item-coin.png", "coin", {240, 190, 30, 255}},
};
constexpr int kItemCount = static_cast<int>(sizeof kItems / sizeof kItems[0]);

Canvas DrawItem(int index);

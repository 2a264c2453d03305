// The 55-frame card strip: 52 faces (suit 1 clubs, 2 diamonds, 3 hearts,
// 4 spades; ranks ace to king), two jokers and a back, side by side.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "font.h"

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kCardFrames = 55;

// Text printed on a card, its line box starting at (x, y) on the card.
struct CardLabel {
  const Font* font;
  std::string text;
  float size;
  int x, y;
};

// The top-left corner of a card: the only part a covered card keeps in view in a
// hand that lays each card over the one before it. A face shows its rank above
// its suit there, a joker a star, the back nothing. `frame` is the card's place
// in the strip.
std::vector<CardLabel> CornerIndex(const Font& regular, const Font& bold, int frame);
// Where the corner index may put ink on the card; empty for the back.
PixelBox CornerIndexBox(const Font& regular, const Font& bold, int frame);

Canvas DrawCardStrip(const Font& regular, const Font& bold);

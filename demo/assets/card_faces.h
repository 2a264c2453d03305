// The 55-frame card strip: 52 faces (suit 1 clubs, 2 diamonds, 3 hearts,
// 4 spades; ranks ace to king), two jokers and a back, side by side.
#pragma once

#include "canvas.h"
#include "font.h"

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kCardFrames = 55;

Canvas DrawCardStrip(const Font& regular, const Font& bold);

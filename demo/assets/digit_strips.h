// Digit strips: ten digits (frame d is d), and the signed strip of 22 frames
// (plus sign, digits for values of zero and above, minus sign, digits for
// negative values).
#pragma once

#include "canvas.h"
#include "font.h"

constexpr int kDigitWidth = 20;
constexpr int kDigitHeight = 30;

Canvas DrawDigitStrip(const Font& mono);
Canvas DrawSignedStrip(const Font& mono);

/*
 * Draws characters on rounded tiles and pastes them into strips, one frame every kDigitWidth
 * pixels. PutDigits lays ten digits from a given frame on, and both strips are built from it.
 */
#include "digit_strips.h"

#include <string>

namespace {

// The tile is inset by one pixel, so a transparent margin separates neighbouring frames.
Canvas Glyph(const Font& mono, const std::string& text, Rgba tile, Rgba ink) {
  Canvas frame(kDigitWidth, kDigitHeight);
  frame.FillRoundedRect(1, 1, kDigitWidth - 2, kDigitHeight - 2, 3, tile);
  mono.DrawCentred(frame, text, 26, kDigitWidth / 2, kDigitHeight / 2, ink);
  return frame;
}

void PutDigits(Canvas& strip, const Font& mono, int firstFrame, Rgba tile, Rgba ink) {
  for (int d = 0; d <= 9; ++d)
    strip.Paste(Glyph(mono, std::to_string(d), tile, ink), (firstFrame + d) * kDigitWidth, 0);
}

}  // namespace

Canvas DrawDigitStrip(const Font& mono) {
  Canvas strip(kDigitWidth * 10, kDigitHeight);
  PutDigits(strip, mono, 0, {20, 28, 40, 255}, {255, 214, 64, 255});
  return strip;
}

// Plus is frame 0 with its digits at 1 to 10, minus is frame 11 with its digits at 12 to 21. The 7
// of a negative value is therefore frame 12 + 7 = 19.
Canvas DrawSignedStrip(const Font& mono) {
  const Rgba tile = {20, 28, 40, 255};
  const Rgba positive = {90, 230, 120, 255};
  const Rgba negative = {255, 90, 80, 255};
  Canvas strip(kDigitWidth * 22, kDigitHeight);
  strip.Paste(Glyph(mono, "+", tile, positive), 0, 0);
  PutDigits(strip, mono, 1, tile, positive);
  strip.Paste(Glyph(mono, "\u2212", tile, negative), 11 * kDigitWidth, 0);
  PutDigits(strip, mono, 12, tile, negative);
  return strip;
}

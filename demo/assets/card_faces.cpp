/*
 * Composes playing cards from rounded rectangles and font glyphs and lays them side by side in one
 * strip. DrawCardStrip has Face, Joker or Back build each card on its own canvas and pastes it at
 * frame * kCardWidth. The frame number ties things together: it yields suit and rank, picks the
 * corner labels and sets the place in the strip. CornerIndex is the single description of the
 * corner, used for drawing it and for measuring it in CornerIndexBox, so the two stay in step.
 */
#include "card_faces.h"

namespace {

const Rgba kPaper = {252, 252, 248, 255};
const Rgba kEdge = {96, 96, 96, 255};
const Rgba kBlack = {24, 24, 24, 255};
const Rgba kRed = {200, 24, 32, 255};

const char* const kSuitSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"};
const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char kStar[] = "\u2605";

// A count, and therefore also the first frame past the faces, where the black joker sits. The back
// at 54 is the last of the kCardFrames frames.
constexpr int kFaceFrames = 52;
constexpr int kBlackJokerFrame = 52;
constexpr int kRedJokerFrame = 53;
constexpr int kBackFrame = 54;

// Frames run suit by suit, 13 ranks each, and both results count from 1. Frame 27 gives suit 27 /
// 13 + 1 = 3 and rank 27 % 13 + 1 = 2, the two of hearts. Meaningful for face frames only.
int SuitOf(int frame) { return frame / 13 + 1; }
int RankOf(int frame) { return frame % 13 + 1; }

Canvas BlankCard(Rgba face) {
  Canvas card(kCardWidth, kCardHeight);
  // The full card goes down in the edge colour and the face one pixel further in, with a radius
  // one smaller, which leaves a thin border.
  card.FillRoundedRect(0, 0, kCardWidth, kCardHeight, 6, kEdge);
  card.FillRoundedRect(1, 1, kCardWidth - 2, kCardHeight - 2, 5, face);
  return card;
}

void DrawCorner(Canvas& card, const Font& regular, const Font& bold, int frame, Rgba ink) {
  for (const CardLabel& label : CornerIndex(regular, bold, frame))
    label.font->Draw(card, label.text, label.size, label.x, label.y, ink);
}

Canvas Face(const Font& regular, const Font& bold, int frame) {
  const int suit = SuitOf(frame), rank = RankOf(frame);
  Canvas card = BlankCard(kPaper);
  Rgba ink = (suit == 2 || suit == 3) ? kRed : kBlack;
  const std::string label = kRanks[rank - 1];
  const std::string symbol = kSuitSymbols[suit - 1];
  DrawCorner(card, regular, bold, frame, ink);
  // Measured so that the label ends 5 pixels before the right edge whatever its width; "10" starts
  // further left than "9".
  int right = kCardWidth - 5 - bold.Measure(label, 18);
  bold.Draw(card, label, 18, right, kCardHeight - 22, ink);
  // Jack, queen and king get a smaller symbol, because their letter is also drawn above it.
  regular.DrawCentred(card, symbol, rank > 10 ? 34 : 40, kCardWidth / 2, kCardHeight / 2 + 4, ink);
  if (rank > 10) bold.DrawCentred(card, label, 16, kCardWidth / 2, kCardHeight / 2 - 22, ink);
  return card;
}

Canvas Joker(const Font& regular, const Font& bold, int frame, Rgba ink) {
  Canvas card = BlankCard(kPaper);
  DrawCorner(card, regular, bold, frame, ink);
  bold.DrawCentred(card, kStar, 40, kCardWidth / 2, kCardHeight / 2 - 8, ink);
  bold.DrawCentred(card, "JOKER", 14, kCardWidth / 2, kCardHeight / 2 + 26, ink);
  return card;
}

Canvas Back() {
  Canvas card = BlankCard({30, 60, 150, 255});
  // A lattice of diamonds inside a light frame.
  card.FillRect(5, 5, kCardWidth - 10, 1, {220, 220, 240, 255});
  card.FillRect(5, kCardHeight - 6, kCardWidth - 10, 1, {220, 220, 240, 255});
  card.FillRect(5, 5, 1, kCardHeight - 10, {220, 220, 240, 255});
  card.FillRect(kCardWidth - 6, 5, 1, kCardHeight - 10, {220, 220, 240, 255});
  // One set of diagonals lies where x + y is a multiple of 8, the other where x - y is. Adding
  // 800, itself a multiple of 8, keeps the second sum positive without moving its lines.
  for (int y = 8; y < kCardHeight - 8; ++y)
    for (int x = 8; x < kCardWidth - 8; ++x)
      if ((x + y) % 8 == 0 || (x - y + 800) % 8 == 0) card.Blend(x, y, {120, 160, 230, 255});
  return card;
}

}  // namespace

// The labels point at the caller's fonts, which must outlive them. The back and numbers outside
// the strip get an empty list.
std::vector<CardLabel> CornerIndex(const Font& regular, const Font& bold, int frame) {
  if (frame >= 0 && frame < kFaceFrames)
    return {{&bold, kRanks[RankOf(frame) - 1], 18, 5, 3},
            {&regular, kSuitSymbols[SuitOf(frame) - 1], 14, 6, 20}};
  if (frame == kBlackJokerFrame || frame == kRedJokerFrame) return {{&bold, kStar, 18, 4, 3}};
  return {};
}

// Starts from an empty box, which Joined ignores, so a frame without labels returns it unchanged.
PixelBox CornerIndexBox(const Font& regular, const Font& bold, int frame) {
  PixelBox box;
  for (const CardLabel& label : CornerIndex(regular, bold, frame))
    box = box.Joined(label.font->InkBox(label.text, label.size, label.x, label.y));
  return box;
}

Canvas DrawCardStrip(const Font& regular, const Font& bold) {
  Canvas strip(kCardWidth * kCardFrames, kCardHeight);
  for (int frame = 0; frame < kFaceFrames; ++frame)
    strip.Paste(Face(regular, bold, frame), frame * kCardWidth, 0);
  strip.Paste(Joker(regular, bold, kBlackJokerFrame, kBlack), kBlackJokerFrame * kCardWidth, 0);
  strip.Paste(Joker(regular, bold, kRedJokerFrame, kRed), kRedJokerFrame * kCardWidth, 0);
  strip.Paste(Back(), kBackFrame * kCardWidth, 0);
  return strip;
}

/*
 * Computes the hand's corner along one axis: a known mode places it along the row or column and
 * sets the other coordinate to 0.
 */
#include "cardhandcontrol/card_hand_placement.h"

#include <climits>

#include "frame/saturate.h"
#include "zelvo/card_hand_control.h"

void PlaceCardHand(const CardHandPlacement& in, int* x, int* y) {
  const bool noAnchor = in.anchorX == CARD_HAND_ANCHOR_NONE && in.anchorY == CARD_HAND_ANCHOR_NONE;
  // Widened first, since W - w or anchorX - w / 2 could overflow an int.
  const long long w = in.handWidth, h = in.handHeight, W = in.width, H = in.height;
  switch (in.mode) {
    case CARD_HAND_ALIGN_NONE:
      *x = 0;
      *y = 0;
      return;
    case CARD_HAND_ALIGN_CENTRE:
      if (in.horizontal) {
        long long left = noAnchor ? (W - w) / 2 : in.anchorX - w / 2;
        // This order lets the left edge win: W 100 and w 140 give -40 here, then 0.
        if (left + w > W) left = W - w;
        if (left < 0) left = 0;
        *x = Saturate(left);
        *y = 0;
      } else {
        *x = 0;
        *y = Saturate(noAnchor ? (H - h) / 2 : in.anchorY - h / 2);
      }
      return;
    case CARD_HAND_ALIGN_END:
      *x = in.horizontal ? Saturate(W - w) : 0;
      *y = in.horizontal ? 0 : Saturate(H - h);
      return;
    default:
      return;
  }
}

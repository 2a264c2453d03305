// Geometry of a hand: how far each card sits from the next, and the rectangles
// that layout, drawing, hit testing and bands share. Sums wrap like the host's
// 32-bit arithmetic, whatever spacing a holder chose.
#pragma once

#include <map>

#include "elements/wrapping.h"
#include "zwin/win32.h"

// Position (1-based) -> distance to the next card, overriding the spacing.
typedef std::map<int, int> CardGapMap;

// What Gap answers past the last card: further than any card is wide, so the
// last card shows whole.
constexpr int kGapAfterLastCard = 9999;

class CCardSpacing {
 public:
  CCardSpacing(const CardGapMap& gaps, int spacing, int count)
      : m_gaps(gaps), m_nSpacing(spacing), m_nCount(count) {}

  // From card `position` to the next. Inline, as drawing asks it once a card
  // and most hands set no gap of their own.
  int Gap(int position) const {
    if (position < 1 || position >= m_nCount) return kGapAfterLastCard;
    return m_gaps.empty() ? m_nSpacing : SetGap(position);
  }
  // From the first card to the last.
  int Span() const;

 private:
  // The gap set for `position`, or the spacing.
  int SetGap(int position) const;

  const CardGapMap& m_gaps;
  int m_nSpacing;
  int m_nCount;
};

inline RECT RectAt(int left, int top, int width, int height) {
  return RECT{left, top, WrapAdd(left, width), WrapAdd(top, height)};
}

// The rectangle between two corners, grown to one pixel where it has no width or
// no height so that a click still meets something.
RECT BandBetween(int x1, int y1, int x2, int y2);

/*
 * Looks up and sums card gaps, and orders two corners into a rectangle.
 */
#include "elements/card_layout.h"

#include <algorithm>

#include "elements/wrapping.h"

int CCardSpacing::SetGap(int position) const {
  auto it = m_gaps.find(position);
  return it != m_gaps.end() ? it->second : m_nSpacing;
}

int CCardSpacing::Span() const {
  int sum = 0;
  // Stops before the last card, whose gap would add 9999: five cards sum four gaps, one or none
  // gives 0.
  for (int position = 1; position < m_nCount; ++position) sum = WrapAdd(sum, Gap(position));
  return sum;
}

RECT BandBetween(int x1, int y1, int x2, int y2) {
  RECT band = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (band.right == band.left) band.right = WrapAdd(band.right, 1);
  if (band.bottom == band.top) band.bottom = WrapAdd(band.bottom, 1);
  return band;
}

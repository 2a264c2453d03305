/*
 * Copies at most max rectangles but answers the full count.
 */
#include "components/update_region.h"

#include <algorithm>

int CUpdateRegion::GetRects(RECT* buffer, int max) {
  int count = static_cast<int>(m_rects.size());
  if (buffer != nullptr && max > 0) std::copy_n(m_rects.begin(), std::min(max, count), buffer);
  return count;
}

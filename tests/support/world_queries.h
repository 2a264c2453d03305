// What tests read back from a reference-host element world.
#pragma once

#include <vector>

#include "refhost/element_world.h"

namespace zelvo_test {

// The element's rectangle; {-7, -7, -7, -7} when the tree answers nothing.
inline RECT ElementRectOf(IElementTree* tree, int h) {
  RECT rect{-7, -7, -7, -7};
  tree->GetElementRect(h, 0, &rect);
  return rect;
}

// Everything the world recorded, in order.
inline std::vector<RefHostRecord> WorldRecords(IRefHostWorld* world) {
  std::vector<RefHostRecord> out(static_cast<size_t>(world->GetRecordCount()));
  for (size_t i = 0; i < out.size(); ++i) world->GetRecord(static_cast<int>(i), &out[i]);
  return out;
}

}  // namespace zelvo_test

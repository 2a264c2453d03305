// What the world's layout manager was told, as lines like "A(5,2)" (the element,
// then the values), in the order of the world's journal.
#pragma once

#include <string>
#include <vector>

#include "world_queries.h"

namespace zelvo_test {

inline std::vector<std::string> LayoutCalls(IRefHostWorld* world) {
  std::vector<std::string> out;
  for (const RefHostRecord& r : WorldRecords(world)) {
    const char* name = nullptr;
    int values = 0;
    switch (r.kind) {
      case REFHOST_RECORD_LAYOUT_RESIZED: name = "Resized"; break;
      case REFHOST_RECORD_LAYOUT_VISIBILITY: name = "Visibility"; break;
      case REFHOST_RECORD_LAYOUT_A: name = "A", values = 1; break;
      case REFHOST_RECORD_LAYOUT_B: name = "B", values = 1; break;
      case REFHOST_RECORD_LAYOUT_C: name = "C", values = 1; break;
      case REFHOST_RECORD_LAYOUT_D: name = "D", values = 1; break;
      case REFHOST_RECORD_LAYOUT_RELAYOUT: name = "Relayout"; break;
      case REFHOST_RECORD_LAYOUT_QUAD_A: name = "QuadA", values = 4; break;
      case REFHOST_RECORD_LAYOUT_QUAD_B: name = "QuadB", values = 4; break;
      case REFHOST_RECORD_LAYOUT_REMOVE: name = "Remove"; break;
      default: continue;
    }
    const int v[4] = {r.a, r.b, r.c, r.d};
    std::string line = std::string(name) + "(" + std::to_string(r.h);
    for (int i = 0; i < values; ++i) line += "," + std::to_string(v[i]);
    out.push_back(line + ")");
  }
  return out;
}

}  // namespace zelvo_test

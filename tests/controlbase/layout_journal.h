// What the world's layout manager was told, as lines like "A(5,2)" (the element,
// then the values), in the order of the world's journal.
#pragma once

#include <string>
#include <vector>

#include "world_queries.h"

namespace zelvo_test {

inline std::vector<std::string> LayoutCalls(IRefHostWorld* world) {
  static const struct {
    int kind;
    const char* name;
    int values;
  } kCalls[] = {
      {REFHOST_RECORD_LAYOUT_RESIZED, "Resized", 0},
      {REFHOST_RECORD_LAYOUT_VISIBILITY, "Visibility", 0},
      {REFHOST_RECORD_LAYOUT_A, "A", 1},
      {REFHOST_RECORD_LAYOUT_B, "B", 1},
      {REFHOST_RECORD_LAYOUT_C, "C", 1},
      {REFHOST_RECORD_LAYOUT_D, "D", 1},
      {REFHOST_RECORD_LAYOUT_RELAYOUT, "Relayout", 0},
      {REFHOST_RECORD_LAYOUT_QUAD_A, "QuadA", 4},
      {REFHOST_RECORD_LAYOUT_QUAD_B, "QuadB", 4},
      {REFHOST_RECORD_LAYOUT_REMOVE, "Remove", 0},
  };
  std::vector<std::string> out;
  for (const RefHostRecord& r : WorldRecords(world)) {
    for (const auto& call : kCalls) {
      if (call.kind != r.kind) continue;
      const int v[4] = {r.a, r.b, r.c, r.d};
      std::string line = std::string(call.name) + "(" + std::to_string(r.h);
      for (int i = 0; i < call.values; ++i) line += "," + std::to_string(v[i]);
      out.push_back(line + ")");
    }
  }
  return out;
}

}  // namespace zelvo_test

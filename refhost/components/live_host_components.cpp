/*
 * Keeps one count per component ID in a map that a mutex guards, so components may be counted from
 * several threads.
 */
#include "components/live_host_components.h"

#include <map>
#include <mutex>

namespace {

struct LiveCounts {
  std::mutex mutex;
  std::map<int, int> byId;
};

LiveCounts& Counts() {
  // Built before the first component, so destroyed after the last static one.
  static LiveCounts counts;
  return counts;
}

}  // namespace

void TrackHostComponent(int componentId, int delta) {
  LiveCounts& counts = Counts();
  std::lock_guard lock(counts.mutex);
  // A new ID starts at 0 here; an entry back at 0 is erased, so the map holds only IDs with a
  // nonzero count.
  int& count = counts.byId[componentId];
  count += delta;
  if (count == 0) counts.byId.erase(componentId);
}

int LiveHostComponents(int componentId) {
  LiveCounts& counts = Counts();
  std::lock_guard lock(counts.mutex);
  if (componentId != -1) {
    // Unlike [], find adds no entry for an unknown ID.
    auto it = counts.byId.find(componentId);
    return it == counts.byId.end() ? 0 : it->second;
  }
  int total = 0;
  for (const auto& entry : counts.byId) total += entry.second;
  return total;
}

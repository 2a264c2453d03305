// What a world's element host and tooltip service were asked, in order, as
// records a host program reads back through IRefHostWorld.
#pragma once

#include <vector>

#include "refhost/element_world.h"

class CHostJournal {
 public:
  CHostJournal() { m_records.reserve(64); }

  // A zeroed record of kind, appended; valid until the next Add.
  RefHostRecord& Add(int kind, int h, int result);
  // Copies text (null: empty) into the record, truncated.
  static void SetText(RefHostRecord& record, const char* text);

  int Count() const { return static_cast<int>(m_records.size()); }
  int Get(int index, RefHostRecord* out) const;
  // A call whose answer comes after other records were added.
  void SetResult(int index, int result);
  void Clear() { m_records.clear(); }

 private:
  std::vector<RefHostRecord> m_records;
};

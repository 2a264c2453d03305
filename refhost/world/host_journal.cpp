/*
 * Records are appended to a vector and copied out by index, so growth can move them and an index
 * outlasts a reference.
 */
#include "world/host_journal.h"

#include <cstring>

RefHostRecord& CHostJournal::Add(int kind, int h, int result) {
  RefHostRecord record;
  // Clearing the whole record first lets callers fill only the fields their kind uses.
  std::memset(&record, 0, sizeof record);
  record.kind = kind;
  record.h = h;
  record.result = result;
  m_records.push_back(record);
  return m_records.back();
}

void CHostJournal::SetText(RefHostRecord& record, const char* text) {
  if (text == nullptr) text = "";
  // One byte is held back for the terminator, so longer text is cut to fit.
  size_t length = std::min(std::strlen(text), sizeof record.text - 1);
  std::memcpy(record.text, text, length);
  record.text[length] = '\0';
}

void CHostJournal::SetResult(int index, int result) {
  if (index >= 0 && index < Count()) m_records[static_cast<size_t>(index)].result = result;
}

int CHostJournal::Get(int index, RefHostRecord* out) const {
  if (out == nullptr || index < 0 || index >= Count()) return 0;
  *out = m_records[static_cast<size_t>(index)];
  return 1;
}

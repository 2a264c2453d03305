/*
 * Records the control calls a companion receives and returns answers chosen beforehand. A call
 * goes through Add, which makes a zeroed record holding the current answer for its kind; the
 * method then fills in its own arguments, and GetRecord later hands out copies. The constructor
 * and destructor keep the instance in a shared list, which LiveCount, Live and Find read under
 * ListLock.
 */
#include "components/host_companion.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"

namespace {

// Companions are made and released on the host's thread, but a host program may
// look them up from another; the list is guarded.
std::mutex& ListLock() {
  static std::mutex lock;
  return lock;
}
// Holds pointers it does not own, in order of construction. Callers must hold ListLock.
std::vector<CHostCompanion*>& List() {
  static std::vector<CHostCompanion*> list;
  return list;
}

}  // namespace

CHostCompanion::CHostCompanion() : THostComponent(ID_CONTROL_COMPANION) {
  std::fill(std::begin(m_answers), std::end(m_answers), 1);
  m_records.reserve(16);
  std::lock_guard<std::mutex> guard(ListLock());
  List().push_back(this);
}

CHostCompanion::~CHostCompanion() {
  std::lock_guard<std::mutex> guard(ListLock());
  auto& list = List();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

int CHostCompanion::LiveCount() {
  std::lock_guard<std::mutex> guard(ListLock());
  return static_cast<int>(List().size());
}

CHostCompanion* CHostCompanion::Live(int index) {
  std::lock_guard<std::mutex> guard(ListLock());
  const auto& list = List();
  // Indexes shift when a companion goes: with three alive, releasing index 0 makes the former
  // index 1 the new 0. The pointer is good only until its companion is released.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                             : nullptr;
}

CHostCompanion* CHostCompanion::Find(int h) {
  std::lock_guard<std::mutex> guard(ListLock());
  const auto& list = List();
  // Newest first, so of two companions with the same handle the later one answers.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->m_hElement == h) return *it;
  return nullptr;
}

// The reference points into m_records, so finish with it before the next Add or ClearRecords. The
// answer is copied now; a later SetAnswer does not change old records.
RefHostCompanionRecord& CHostCompanion::Add(int kind) {
  RefHostCompanionRecord record;
  std::memset(&record, 0, sizeof record);
  record.kind = kind;
  record.result = m_answers[kind];
  m_records.push_back(record);
  return m_records.back();
}

int CHostCompanion::SetParent(IVisualControl* parent) {
  RefHostCompanionRecord& record = Add(REFHOST_COMPANION_SET_PARENT);
  record.parent = parent;
  return record.result;
}

int CHostCompanion::SetRect(const RECT* rect) {
  RefHostCompanionRecord& record = Add(REFHOST_COMPANION_SET_RECT);
  // Tells a null rect from one whose coordinates are all zero.
  record.hasRect = rect != nullptr ? 1 : 0;
  if (rect != nullptr) record.rect = *rect;
  return record.result;
}

int CHostCompanion::SetHandle(int h) {
  m_hElement = h;
  RefHostCompanionRecord& record = Add(REFHOST_COMPANION_SET_HANDLE);
  record.h = h;
  return record.result;
}

int CHostCompanion::ApplyProperties(IPropertySet* properties) {
  RefHostCompanionRecord& record = Add(REFHOST_COMPANION_APPLY_PROPERTIES);
  record.properties = properties;
  for (size_t i = 0; i < m_watched.size(); ++i) {
    // The cap in WatchProperty keeps i below REFHOST_WATCH_MAX.
    RefHostWatchedValue& value = record.values[i];
    value.id = m_watched[i];
    // The id is recorded even so; type stays 0 for a null set, or for an id held as neither int
    // nor unsigned.
    if (properties == nullptr) continue;
    if (properties->HasInt(value.id)) {
      value.type = 1;
      value.value = properties->GetInt(value.id, 0);
    } else if (properties->HasUInt(value.id)) {
      value.type = 2;
      // Values above the int range turn negative: 4294967295 is stored as -1, and type 2 marks it
      // as unsigned.
      value.value = static_cast<int>(properties->GetUInt(value.id, 0));
    }
  }
  return record.result;
}

int CHostCompanion::GetRecord(int index, RefHostCompanionRecord* out) {
  if (out == nullptr || index < 0 || index >= GetRecordCount()) return 0;
  *out = m_records[static_cast<size_t>(index)];
  return 1;
}

int CHostCompanion::WatchProperty(int id) {
  if (m_watched.size() >= static_cast<size_t>(REFHOST_WATCH_MAX)) return 0;
  m_watched.push_back(id);
  return 1;
}

int CHostCompanion::SetAnswer(int kind, int answer) {
  if (kind < 1 || kind >= REFHOST_COMPANION_KIND_COUNT) return 0;
  m_answers[kind] = answer;
  return 1;
}

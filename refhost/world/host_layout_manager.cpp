/*
 * Setters first ask the element table whether the handle is live, then journal the call with that
 * answer, and store values only when it is. Values live in a map by handle, where the first stored
 * value creates an entry with all others at 0. Get and Preset work on the same map without leaving
 * a record.
 */
#include "world/host_layout_manager.h"

namespace {

int RecordKindOf(int which) {
  switch (which) {
    case REFHOST_LAYOUT_A:
      return REFHOST_RECORD_LAYOUT_A;
    case REFHOST_LAYOUT_B:
      return REFHOST_RECORD_LAYOUT_B;
    case REFHOST_LAYOUT_C:
      return REFHOST_RECORD_LAYOUT_C;
    case REFHOST_LAYOUT_D:
      return REFHOST_RECORD_LAYOUT_D;
    case REFHOST_LAYOUT_QUAD_A:
      return REFHOST_RECORD_LAYOUT_QUAD_A;
    default:
      return REFHOST_RECORD_LAYOUT_QUAD_B;
  }
}

}  // namespace

int CHostLayoutManager::Note(int kind, int h) {
  int result = m_table->IsLive(h) ? 1 : 0;
  m_journal->Add(kind, h, result);
  return result;
}

int CHostLayoutManager::Set(int which, int h, int value) {
  int result = m_table->IsLive(h) ? 1 : 0;
  RefHostRecord& record = m_journal->Add(RecordKindOf(which), h, result);
  record.a = value;
  // Values of a handle that names no element would outlive any RemoveElement.
  if (result != 0) m_values[h].v[which] = value;
  return result;
}

int CHostLayoutManager::SetQuad(int first, int h, int a, int b, int c, int d) {
  int result = m_table->IsLive(h) ? 1 : 0;
  RefHostRecord& record = m_journal->Add(RecordKindOf(first), h, result);
  record.a = a;
  record.b = b;
  record.c = c;
  record.d = d;
  if (result != 0) {
    // A quad takes four consecutive slots starting at first, so its values can also be read one at
    // a time through Get.
    int* v = m_values[h].v + first;
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
  }
  return result;
}

int CHostLayoutManager::Relayout(int parentHandle) {
  int result = parentHandle == 0 || m_table->IsLive(parentHandle) ? 1 : 0;
  m_journal->Add(REFHOST_RECORD_LAYOUT_RELAYOUT, parentHandle, result);
  return result;
}

int CHostLayoutManager::RemoveElement(int h) {
  // The answer depends on stored values and not on the table, so values can be dropped after the
  // element is gone. A second call answers 0.
  int result = m_values.erase(h) != 0 ? 1 : 0;
  m_journal->Add(REFHOST_RECORD_LAYOUT_REMOVE, h, result);
  return result;
}

int CHostLayoutManager::Value(int h, int which) const {
  auto it = m_values.find(h);
  return it == m_values.end() ? 0 : it->second.v[which];
}

// An element with an entry answers 1 even for a value it was never given, which then reads 0;
// without an entry out stays untouched.
int CHostLayoutManager::Get(int h, int which, int* out) const {
  auto it = m_values.find(h);
  if (out == nullptr || which < 0 || which >= REFHOST_LAYOUT_VALUE_COUNT || it == m_values.end())
    return 0;
  *out = it->second.v[which];
  return 1;
}

int CHostLayoutManager::Preset(int h, int which, int value) {
  if (which < 0 || which >= REFHOST_LAYOUT_VALUE_COUNT || !m_table->IsLive(h)) return 0;
  m_values[h].v[which] = value;
  return 1;
}

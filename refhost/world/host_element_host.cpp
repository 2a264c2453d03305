/*
 * Handles are looked up in the element table on each call, so one that names no element yields a
 * 0, a null or an untouched output instead of stale data. Focus, capture, events and commands also
 * go to the journal, where a host program can read them back, refused focus and capture requests
 * included. The two rectangle calls build on the parent's origin from the table.
 */
#include "world/host_element_host.h"

#include "components/host_rect.h"
#include "zelvo/host/property_set.h"

int CHostElementHost::CreateElement(int createParam, int parentHandle, IVisualControl* owner,
                                    IControlBase* control) {
  if (parentHandle != 0 && !m_table->IsLive(parentHandle)) return 0;
  return m_table->Create(createParam, parentHandle, owner, control);
}

// A handle without a node counts as excluded.
int CHostElementHost::IsExcluded(int h) {
  CElementNode* node = m_table->Node(h);
  return node == nullptr || node->excluded != 0 ? 1 : 0;
}

IVisualControl* CHostElementHost::GetVisualControl(int h) {
  CElementNode* node = m_table->Node(h);
  return node != nullptr ? node->visual : nullptr;
}

IControlBase* CHostElementHost::GetControlBase(int h) {
  CElementNode* node = m_table->Node(h);
  return node != nullptr ? node->control : nullptr;
}

// Handle 0 is accepted and clears the holder, which is how focus or capture is released.
int CHostElementHost::Hold(int* holder, int h, int kind) {
  int result = h == 0 || m_table->IsLive(h) ? 1 : 0;
  if (result != 0) *holder = h;
  m_journal->Add(kind, h, result);
  return result;
}

int CHostElementHost::SendEvent(int h, IPropertySet* event) {
  if (event == nullptr) return 0;
  int result = m_table->IsLive(h) ? 1 : 0;
  // The sender may clear and reuse the set, so the values are copied now.
  RefHostRecord& record = m_journal->Add(REFHOST_RECORD_EVENT, h, result);
  record.hasEventId = event->HasInt(4);
  record.eventId = event->GetInt(4, 0);
  // Slot i belongs to the i-th watched id, and WatchEventProperty caps the list at
  // REFHOST_WATCH_MAX. A property that is neither int nor unsigned keeps type 0 from the zeroed
  // record.
  for (size_t i = 0; i < m_watched.size(); ++i) {
    RefHostWatchedValue& value = record.values[i];
    value.id = m_watched[i];
    if (event->HasInt(value.id)) {
      value.type = 1;
      value.value = event->GetInt(value.id, 0);
    } else if (event->HasUInt(value.id)) {
      value.type = 2;
      value.value = static_cast<int>(event->GetUInt(value.id, 0));
    }
  }
  return result;
}

// The answer is whatever SetCommandResult last stored; h is recorded without a check.
int CHostElementHost::SendCommand(int a, int b, int c, int d, int h) {
  RefHostRecord& record = m_journal->Add(REFHOST_RECORD_COMMAND, h, m_nCommandResult);
  record.a = a;
  record.b = b;
  record.c = c;
  record.d = d;
  return m_nCommandResult;
}

// With a parent origin of (100, 50) and a container origin of (0, 30), the rectangle (5, 5, 25,
// 15) becomes (105, 55, 125, 65) in the window and (105, 25, 125, 35) in the container.
RECT* CHostElementHost::ToContainerRect(RECT* out, int h, const RECT* rect) {
  if (out == nullptr || rect == nullptr || (h != 0 && !m_table->IsLive(h))) return out;
  POINT origin = m_table->ParentOrigin(h);
  RECT inWindow = Offset(*rect, origin.x, origin.y);
  *out = Offset(inWindow, -m_ptContainer.x, -m_ptContainer.y);
  return out;
}

RECT* CHostElementHost::GetAbsoluteRect(RECT* out, int h) {
  CElementNode* node = m_table->Node(h);
  if (out == nullptr || node == nullptr) return out;
  POINT origin = m_table->ParentOrigin(h);
  *out = Offset(node->rect, origin.x, origin.y);
  return out;
}

int CHostElementHost::SetHostFlag(int h, int value) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr) return 0;
  node->hostFlag = value;
  return 1;
}

// The fields are cleared directly rather than through Hold, so no focus or capture record is
// added.
void CHostElementHost::Forget(int h) {
  if (m_hFocus == h) m_hFocus = 0;
  if (m_hCapture == h) m_hCapture = 0;
}

int CHostElementHost::WatchEventProperty(int id) {
  if (static_cast<int>(m_watched.size()) >= REFHOST_WATCH_MAX) return 0;
  m_watched.push_back(id);
  return 1;
}

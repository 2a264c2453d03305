#include "components/recording_listener.h"

#include <cstddef>
#include <utility>

namespace {

// Counted across listeners, so that calls to several listeners can be ordered.
int s_nSequence = 0;

}  // namespace

int CRecordingListener::GetCall(int index, RefHostListenerCall* out) {
  if (out == nullptr || index < 0 || index >= GetCallCount()) return 0;
  *out = m_calls[static_cast<std::size_t>(index)];
  return 1;
}

int CRecordingListener::Arm(const RefHostListenerAction* action) {
  if (action == nullptr) return 0;
  switch (action->kind) {
    case REFHOST_LISTENER_RELEASE:
      if (action->component == nullptr) return 0;
      break;
    case REFHOST_LISTENER_ADVISE:
    case REFHOST_LISTENER_UNADVISE:
      if (action->source == nullptr) return 0;
      break;
    default:
      return 0;
  }
  m_armed.push_back(*action);
  return 1;
}

int CRecordingListener::Record(int slot, int argument) {
  m_calls.push_back({slot, argument, ++s_nSequence});
  // Taken out first: an action may make the component call this listener again,
  // and what that call arms waits for the call after it.
  std::vector<RefHostListenerAction> due = std::move(m_armed);
  m_armed.clear();
  for (const RefHostListenerAction& action : due) Run(action);
  return 0;
}

void CRecordingListener::Run(const RefHostListenerAction& action) {
  switch (action.kind) {
    case REFHOST_LISTENER_RELEASE:
      action.component->Release(action.force);
      break;
    case REFHOST_LISTENER_ADVISE:
      action.source->Advise(action.other, action.cookie);
      break;
    case REFHOST_LISTENER_UNADVISE:
      action.source->Unadvise(action.other);
      break;
  }
}

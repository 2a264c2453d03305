// The reference host's recording listener behind IRefHostListener
// (refhost/recording_listener.h).
#pragma once

#include <vector>

#include "refhost/recording_listener.h"

// Records listener calls for a test to read back. Each time call passes its slot and argument to
// Record, which stores it with a sequence number and then runs the actions set through Arm; each
// armed action runs once, on the next call.
class CRecordingListener final : public IRefHostListener {
 public:
  void ReservedTimeCounterListener0() override { Record(0, 0); }
  int OnTimeWarning(int h) override { return Record(1, h); }
  int OnTimeUp(int h) override { return Record(2, h); }

  int GetCallCount() override { return static_cast<int>(m_calls.size()); }
  int GetCall(int index, RefHostListenerCall* out) override;
  void ClearCalls() override { m_calls.clear(); }
  int Arm(const RefHostListenerAction* action) override;

 private:
  int Record(int slot, int argument);
  static void Run(const RefHostListenerAction& action);

  std::vector<RefHostListenerCall> m_calls;
  std::vector<RefHostListenerAction> m_armed;
};

// The reference host's window object (IHostWindow): where components find the
// timer service. It answers the world's one service for kind 1 and null for any
// other kind.
#pragma once

#include "factory/fault_plan.h"
#include "world/host_timer_service.h"
#include "zelvo/host/host_window.h"

class CHostWindow final : public IHostWindow {
 public:
  // Keeps the pointer as given, without a null test.
  explicit CHostWindow(CHostTimerService* timers) : m_timers(timers) {}

  void ReservedHostWindow0() override {}
  void ReservedHostWindow1() override {}
  void ReservedHostWindow2() override {}
  void ReservedHostWindow3() override {}
  void ReservedHostWindow4() override {}
  void ReservedHostWindow5() override {}
  void ReservedHostWindow6() override {}
  void ReservedHostWindow7() override {}
  void ReservedHostWindow8() override {}
  void ReservedHostWindow9() override {}
  void ReservedHostWindow10() override {}
  void ReservedHostWindow11() override {}
  void ReservedHostWindow12() override {}
  void ReservedHostWindow13() override {}
  void ReservedHostWindow14() override {}
  void ReservedHostWindow15() override {}
  void ReservedHostWindow16() override {}
  void ReservedHostWindow17() override {}
  void ReservedHostWindow18() override {}
  void ReservedHostWindow19() override {}
  void ReservedHostWindow20() override {}
  void ReservedHostWindow21() override {}
  void ReservedHostWindow22() override {}
  void ReservedHostWindow23() override {}
  void ReservedHostWindow24() override {}
  void ReservedHostWindow25() override {}
  void ReservedHostWindow26() override {}
  void ReservedHostWindow27() override {}
  void ReservedHostWindow28() override {}
  void ReservedHostWindow29() override {}
  void ReservedHostWindow30() override {}
  void ReservedHostWindow31() override {}
  void ReservedHostWindow32() override {}
  void ReservedHostWindow33() override {}
  void ReservedHostWindow34() override {}
  ITimerService* GetTimerService(int kind) override {
    return kind == 1 && !HostFaultPoint(REFHOST_FAULT_SERVICE_LOOKUP) ? m_timers : nullptr;
  }

 private:
  // Borrowed: nothing here deletes it, so the service must outlive the use of this window.
  CHostTimerService* m_timers;
};

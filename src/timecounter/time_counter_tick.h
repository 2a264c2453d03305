// The time counter's registration with the host's timer: a sink of its own, so
// that the counter stops ticking by deleting it, whichever service it was
// registered with.
#pragma once

#include "zelvo/host/timer_service.h"

class CTimeCounterCtrl;

class CTimeCounterTick final : public ITimerSink {
 public:
  // Registers with service's sink registry unless service is null.
  CTimeCounterTick(CTimeCounterCtrl* owner, ITimerService* service);
  // Unregisters; the host calls the sink no more.
  ~CTimeCounterTick();
  CTimeCounterTick(const CTimeCounterTick&) = delete;
  CTimeCounterTick& operator=(const CTimeCounterTick&) = delete;

  int IsTimerSinkAlive() override { return 1; }
  // The owner's tick may delete this object, so nothing of it is read after.
  int OnTimer() override;
  int OnTimerElapsed(int, int) override { return 0; }

 private:
  CTimeCounterCtrl* m_pOwner;
  ITimerService* m_pService;
};

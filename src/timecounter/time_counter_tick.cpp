/*
 * Connects one counter to the host's timer: construction registers the sink, each OnTimer call
 * runs the owner's OnTick, and destruction unregisters it from the same service.
 */
#include "timecounter/time_counter_tick.h"

#include "timecounter/time_counter.h"

CTimeCounterTick::CTimeCounterTick(CTimeCounterCtrl* owner, ITimerService* service)
    : m_pOwner(owner), m_pService(service) {
  if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pService)) registry->Start(this, 0);
}

CTimeCounterTick::~CTimeCounterTick() {
  if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pService)) registry->Stop(this);
}

int CTimeCounterTick::OnTimer() {
  CTimeCounterCtrl* owner = m_pOwner;
  if (owner != nullptr) owner->OnTick();
  return 1;
}

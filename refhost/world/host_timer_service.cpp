/*
 * Keeps sinks and timers in two vectors and, when Run is pumped, calls back for the entries that
 * are due. Start and SetTimer append, Stop and KillTimer only blank an entry, and Compact erases
 * blanked entries once no pump is running. That split lets a callback change either list while Run
 * walks it. Both lists use the elapsed-time test in Due.
 */
#include "world/host_timer_service.h"

#include <algorithm>

CHostTimerService::CHostTimerService() {
  // Room for the usual few, so that pumps and restarts do not allocate.
  m_sinks.reserve(16);
  m_timers.reserve(8);
}

// With last at 0xFFFFFFFB and now at 5 the difference is 10, so a period of 10 is due and one of
// 11 is not. A period of 0 is due at every pump.
bool CHostTimerService::Due(DWORD now, DWORD last, int period) {
  // Unsigned difference: right across the 32-bit wrap of the tick count.
  return now - last >= static_cast<DWORD>(period);
}

int CHostTimerService::SetTimer(int milliseconds, int) {
  if (milliseconds < 0) return 0;
  int id = m_nNextTimerId++;
  m_timers.push_back(Timer{id, milliseconds, GetTickCount()});
  return id;
}

int CHostTimerService::KillTimer(int timerId) {
  // Id 0 marks a killed entry, so without this test it could match one that a pump has yet to
  // compact.
  if (timerId == 0) return 0;
  for (Timer& timer : m_timers) {
    if (timer.id == timerId) {
      timer.id = 0;
      Compact();
      return 1;
    }
  }
  return 0;
}

int CHostTimerService::Start(ITimerSink* sink, int intervalMs) {
  if (sink == nullptr) return 0;
  int interval = std::max(intervalMs, 0);
  DWORD now = GetTickCount();
  for (Sink& entry : m_sinks) {
    if (entry.sink == sink) {
      entry.interval = interval;
      entry.last = now;
      return 1;
    }
  }
  m_sinks.push_back(Sink{sink, interval, now});
  return 1;
}

int CHostTimerService::Stop(ITimerSink* sink) {
  if (sink == nullptr) return 0;
  for (Sink& entry : m_sinks) {
    if (entry.sink == sink) {
      entry.sink = nullptr;
      Compact();
      return 1;
    }
  }
  return 0;
}

int CHostTimerService::Run() {
  DWORD now = GetTickCount();
  int calls = 0;
  // A count rather than a flag: when a callback calls Run again, the inner pump must not compact
  // the lists under the outer one.
  ++m_nPumping;
  // Indices, not iterators: callbacks may start sinks and timers, which appends.
  size_t sinks = m_sinks.size();
  for (size_t i = 0; i < sinks; ++i) {
    Sink& entry = m_sinks[i];
    int period = entry.interval != 0 ? entry.interval : m_nInterval;
    if (entry.sink == nullptr || !Due(now, entry.last, period)) continue;
    entry.last = now;
    ITimerSink* sink = entry.sink;
    // entry is not touched after this call, since a Start inside it may reallocate m_sinks.
    sink->OnTimer();
    ++calls;
  }
  size_t timers = m_timers.size();
  for (size_t t = 0; t < timers; ++t) {
    if (m_timers[t].id == 0 || !Due(now, m_timers[t].last, m_timers[t].period)) continue;
    m_timers[t].last = now;
    int id = m_timers[t].id;
    // The id is tested before each sink because the previous callback may have killed the timer.
    for (size_t i = 0; i < sinks && m_timers[t].id == id; ++i) {
      if (m_sinks[i].sink == nullptr) continue;
      m_sinks[i].sink->OnTimerElapsed(id, 0);
      ++calls;
    }
  }
  --m_nPumping;
  Compact();
  return calls;
}

void CHostTimerService::Compact() {
  // During a pump, stopped entries keep their places so that indices hold.
  if (m_nPumping != 0) return;
  std::erase_if(m_sinks, [](const Sink& entry) { return entry.sink == nullptr; });
  std::erase_if(m_timers, [](const Timer& timer) { return timer.id == 0; });
}

int CHostTimerService::SinkCount() const {
  return static_cast<int>(std::count_if(m_sinks.begin(), m_sinks.end(),
                                        [](const Sink& entry) { return entry.sink != nullptr; }));
}

int CHostTimerService::TimerCount() const {
  return static_cast<int>(std::count_if(m_timers.begin(), m_timers.end(),
                                        [](const Timer& timer) { return timer.id != 0; }));
}

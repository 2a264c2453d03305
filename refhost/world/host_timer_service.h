// The reference host's timer service: ITimerService with ITimerSinkRegistry one
// pointer after it, as SinkRegistryOf expects. Nothing ticks by itself: the host
// program pumps it (IRefHostWorld::RunTimers), and it measures time with
// GetTickCount, so a test that steers the tick count steers the timers.
//
// In one pump, every registered sink whose interval has passed since its start or
// its latest tick gets one OnTimer (ticks that were missed are not made up, as with
// a window's timer messages); then every timer whose period has passed elapses
// once, reaching every sink registered at that moment through OnTimerElapsed (id,
// 0), since SetTimer names no sink. Timers repeat until KillTimer. Sinks and timers
// go in the order they were started; a sink or timer stopped during a pump gets no
// later call in it, and one started during a pump waits for the next.
#pragma once

#include <vector>

#include "zelvo/host/timer_service.h"
#include "zwin/win32.h"

class CHostTimerService final : public ITimerService, public ITimerSinkRegistry {
 public:
  CHostTimerService();

  void ReservedTimerService0() override {}
  void ReservedTimerService1() override {}
  void ReservedTimerService2() override {}
  void ReservedTimerService3() override {}
  void ReservedTimerService4() override {}
  void ReservedTimerService5() override {}
  int GetInterval() override { return m_nInterval; }
  void ReservedTimerService7() override {}
  void ReservedTimerService8() override {}
  // The new timer's id (from 1); 0 for a negative period. flags is ignored.
  int SetTimer(int milliseconds, int flags) override;
  // 1 when the timer existed.
  int KillTimer(int timerId) override;

  // Registers sink, or gives a registered one its new interval from now; 0 for
  // null. A negative interval is the host's.
  int Start(ITimerSink* sink, int intervalMs) override;
  // 1 when the sink was registered.
  int Stop(ITimerSink* sink) override;

  // Negative intervals count as 0, which ticks at every pump.
  void SetInterval(int ms) { m_nInterval = ms < 0 ? 0 : ms; }
  // The number of calls made to sinks.
  int Run();
  int SinkCount() const;
  int TimerCount() const;

 private:
  struct Sink {
    ITimerSink* sink;  // null once stopped
    int interval;      // 0: the host's
    DWORD last;
  };
  struct Timer {
    int id;  // 0 once killed
    int period;
    DWORD last;
  };

  static bool Due(DWORD now, DWORD last, int period);
  void Compact();

  int m_nInterval = 40;
  int m_nNextTimerId = 1;
  int m_nPumping = 0;
  std::vector<Sink> m_sinks;
  std::vector<Timer> m_timers;
};

// The host's timer service, on whose ticks every animation and countdown runs.
// One service object carries two interfaces: ITimerService, with the tick interval
// and the one-shot timers, and ITimerSinkRegistry, which ticks registered sinks.
// The registry is the object's second interface and so lies one pointer after
// ITimerService, as second interfaces do throughout this system; SinkRegistryOf
// is the one place that relies on that.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

struct ITimerSink;

struct ITimerService {
  virtual void ReservedTimerService0() = 0;  // 0
  virtual void ReservedTimerService1() = 0;  // 1
  virtual void ReservedTimerService2() = 0;  // 2
  virtual void ReservedTimerService3() = 0;  // 3
  virtual void ReservedTimerService4() = 0;  // 4
  virtual void ReservedTimerService5() = 0;  // 5
  // The tick period in milliseconds.
  virtual int GetInterval() = 0;             // 6
  virtual void ReservedTimerService7() = 0;  // 7
  virtual void ReservedTimerService8() = 0;  // 8
  // Returns the timer's id, which later reaches ITimerSink::OnTimerElapsed.
  virtual int SetTimer(int milliseconds, int flags) = 0;  // 9
  virtual int KillTimer(int timerId) = 0;                 // 10
};

struct ITimerSinkRegistry {
  // intervalMs 0 leaves the tick rate to the host.
  virtual int Start(ITimerSink* sink, int intervalMs) = 0;  // 0
  virtual int Stop(ITimerSink* sink) = 0;                   // 1
};

// Implemented by the module; the host calls it on its own thread.
struct ITimerSink {
  // Always 1.
  virtual int IsTimerSinkAlive() = 0;  // 0
  // A tick of a sink registered with ITimerSinkRegistry::Start.
  virtual int OnTimer() = 0;  // 1
  // A timer set with ITimerService::SetTimer has elapsed.
  virtual int OnTimerElapsed(int timerId, int unused) = 0;  // 2
};

// The registry of the service object behind service; null for null.
inline ITimerSinkRegistry* SinkRegistryOf(ITimerService* service) {
  if (service == nullptr) return nullptr;
  return reinterpret_cast<ITimerSinkRegistry*>(reinterpret_cast<char*>(service) + sizeof(void*));
}

// Host listeners registered with a component's IEventSource. Each notification
// takes one 32-bit argument; slot 0 is never called and what a listener answers
// is ignored.
#pragma once

struct ITimeCounterListener {
  virtual void ReservedTimeCounterListener0() = 0;  // 0
  // h is the time counter's node handle.
  virtual int OnTimeWarning(int h) = 0;  // 1
  virtual int OnTimeUp(int h) = 0;       // 2
};

struct IMsgBoxListener {
  virtual void ReservedMsgBoxListener0() = 0;  // 0
  // result: 1 OK or time-out, 2 Cancel, 4 Close.
  virtual int OnClose(int result) = 0;         // 1
  virtual void ReservedMsgBoxListener2() = 0;  // 2
};

// The host object handed to a control as its peer window (second argument of the
// control's SetOwner). The control tells it when its element is shown or hidden.
#pragma once

struct IPeerWindow {
  virtual void ReservedPeerWindow0() = 0;  // 0
  virtual void ReservedPeerWindow1() = 0;  // 1
  virtual void ReservedPeerWindow2() = 0;  // 2
  virtual void ReservedPeerWindow3() = 0;  // 3
  virtual void ReservedPeerWindow4() = 0;  // 4
  virtual void ReservedPeerWindow5() = 0;  // 5
  virtual void ReservedPeerWindow6() = 0;  // 6
  virtual void ReservedPeerWindow7() = 0;  // 7
  virtual void ReservedPeerWindow8() = 0;  // 8
  // command 5 when shown, 0 when hidden; the result is ignored.
  virtual int SetShowState(int command) = 0;  // 9
};

// Component 1127's interface: a wheel picture that spins up, runs at its top
// speed, slows down and comes to rest at its rest angle after whole turns, on
// the host window's timer. It sends EVT_WHEEL_DECELERATING when it begins to
// slow down and EVT_WHEEL_STOPPED once it is at rest.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/visual_control.h"

struct IWheelControl : IVisualControl {
  // Starts a run from rest (or over again); answers the timer's Start, 0 when
  // the host window has no timer service.
  virtual int StartSpin() = 0;  // 40
  // The run ends within one turn at top speed, at the same rest angle.
  virtual void RequestStop() = 0;                                            // 41
  virtual void Uninitialise() = 0;                                           // 42
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 43
};

// IComponent opens the interface.
template <>
struct TComponentLayout<IWheelControl> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 1127;
};

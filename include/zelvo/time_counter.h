// Component 838's interfaces: a control that counts milliseconds between two
// bounds, up or down, on the host window's timer, and shows the time as whole
// seconds (digit pictures) or as a bar. Its listeners (ITimeCounterListener)
// hear OnTimeWarning once when the time left falls below the warning time, and
// OnTimeUp once at the end value, each with the control's node handle:
//
//   ITimeCounterCtrl* counter = ComponentAs<ITimeCounterCtrl>(component);
//   EventSourceOf(counter)->Advise(AsEventListener(&myTimeListener), cookie);
//   counter->SetRange(0, 30);
//   counter->Start(1);
//
// The count follows the tick count, so the timer's rate changes only how often
// the display moves, not the time it shows.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/event_source.h"
#include "zelvo/visual_control.h"

// SetDisplayMode's modes; any other shows neither.
constexpr int TIMER_DISPLAY_DIGITS = 0;
constexpr int TIMER_DISPLAY_BAR = 1;
// SetBarDirection: the side the bar grows from.
constexpr int TIMER_BAR_FROM_LEFT = 0;
constexpr int TIMER_BAR_FROM_RIGHT = 1;
constexpr int TIMER_BAR_FROM_TOP = 2;
constexpr int TIMER_BAR_FROM_BOTTOM = 3;

struct ITimeCounterCtrl : IVisualControl {
  // From the lower bound (bCountUp nonzero) or the upper one; the display moves
  // at the first tick.
  virtual void Start(int bCountUp) = 0;  // 40
  // Back to the start value of the direction; answers the current time in ms.
  virtual unsigned Stop() = 0;  // 41
  // The bounds in seconds, either order; answers the current time in ms, kept
  // inside the new bounds.
  virtual unsigned SetRange(unsigned a, unsigned b) = 0;  // 42
  // A time outside the bounds is ignored; answers the current time in ms.
  virtual unsigned SetTime(unsigned seconds) = 0;         // 43
  virtual void SetDisplayMode(int mode) = 0;              // 44
  virtual void SetBarDirection(int direction) = 0;        // 45
  virtual void SetBackgroundImage(const char* name) = 0;  // 46
  virtual void SetBarImage(const char* name) = 0;         // 47
  virtual void SetBarBackImage(const char* name) = 0;     // 48
  // 0 sends no warning.
  virtual void SetWarningTime(int seconds) = 0;                              // 49
  virtual void SetDigitImage(const char* name) = 0;                          // 50
  virtual void SetDigitPosition(int x, int y) = 0;                           // 51
  virtual void SetDigitSpacing(int spacing) = 0;                             // 52
  virtual void SetDigitLeadingZeros(int flag) = 0;                           // 53
  virtual void Uninitialise() = 0;                                           // 54
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 55
};

// IComponent opens the interface.
template <>
struct TComponentLayout<ITimeCounterCtrl> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 838;
};

// Right after the main interface.
template <>
struct TEventSourceLayout<ITimeCounterCtrl> {
  static constexpr int kInterfacesBefore = 1;
};

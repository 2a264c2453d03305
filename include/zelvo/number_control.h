// Component 1119's interface: a control that shows a number display (1120)
// inside its rectangle, aligned by PID_H_ALIGN (0 left, 1 centre, anything else
// right), and keeps it there as the value, the properties and the size change.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/visual_control.h"

// PID_H_ALIGN values; any value above 1 aligns right.
constexpr int H_ALIGN_LEFT = 0;
constexpr int H_ALIGN_CENTRE = 1;
constexpr int H_ALIGN_RIGHT = 2;

struct INumberControl : IVisualControl {
  // Repaints the display with its new value, laid out anew.
  virtual void SetValue(int value) = 0;                                      // 40
  virtual void Uninitialise() = 0;                                           // 41
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 42
};

// IComponent opens the interface.
template <>
struct TComponentLayout<INumberControl> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 1119;
};

// The host component that shadows every control (component 300): it is told of
// the control's parent, element, rectangle, focus, capture and properties. Each
// operation's result is passed on by the control operation that calls it.
#pragma once

#include "zelvo/component.h"
#include "zelvo/win32_types.h"

struct IPropertySet;
struct IVisualControl;

struct IControlCompanion : IComponent {
  virtual void ReservedControlCompanion5() = 0;  // 5
  virtual void ReservedControlCompanion6() = 0;  // 6
  // parent may be null.
  virtual int SetParent(IVisualControl* parent) = 0;          // 7
  virtual int SetRect(const RECT* rect) = 0;                  // 8
  virtual int SetHandle(int h) = 0;                           // 9
  virtual int OnCapture() = 0;                                // 10
  virtual int OnFocus() = 0;                                  // 11
  virtual int OnReleaseCapture() = 0;                         // 12
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 13
};

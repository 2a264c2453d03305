// A host decoration element (component 371): a background or highlight whose
// look comes entirely from its properties (PID_DECORATION_SHOW,
// PID_DECORATION_PARAM and the size properties).
//
// The host gives its operation no slot number we know of; it sits where the
// other host drawables keep theirs, 18, by our own assignment.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

struct IDecorationElement : IVisualElement {
  virtual void ReservedDecorationElement17() = 0;  // 17
  // The result is not defined by the host and is ignored.
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 18
};

// Host drawables carry IComponent one pointer after their main interface.
template <>
struct TComponentLayout<IDecorationElement> {
  static constexpr int kInterfacesBefore = 1;
};

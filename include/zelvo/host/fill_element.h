// A host fill (component 332): a rectangle of one colour, used for overlays and
// drag bands. Its fill mode and colour arrive as properties (PID_FILL_MODE,
// PID_FILL_COLOR); its alpha is IVisualElement::SetAlpha.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

struct IFillElement : IVisualElement {
  virtual void ReservedFillElement17() = 0;                   // 17
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 18
  virtual int SetSize(int cx, int cy) = 0;                    // 19
};

// Host drawables carry IComponent one pointer after their main interface.
template <>
struct TComponentLayout<IFillElement> {
  static constexpr int kInterfacesBefore = 1;
};

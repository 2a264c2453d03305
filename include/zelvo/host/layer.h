// A host layer (component 334): a drawable that shows the picture its properties
// name. Every control has one as its first visual element.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

struct ILayer : IVisualElement {
  virtual void ReservedLayer17() = 0;  // 17
  // Nonzero when the properties changed the layer, which then needs its size again.
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 18
  virtual int SetSize(int cx, int cy) = 0;                    // 19
};

// Host drawables carry IComponent one pointer after their main interface.
template <>
struct TComponentLayout<ILayer> {
  static constexpr int kInterfacesBefore = 1;
};

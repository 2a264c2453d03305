// A host item element (component 337): the picture of one item in a slot grid
// cell, chosen by the PID_ITEM_NAME property.
//
// The host gives its two operations no slot numbers we know of; they sit where
// the other host drawables keep theirs, 18 and 19, by our own assignment.
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

struct IItemElement : IVisualElement {
  virtual void ReservedItemElement17() = 0;                   // 17
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 18
  virtual int SetSize(int cx, int cy) = 0;                    // 19
};

// Host drawables carry IComponent one pointer after their main interface.
template <>
struct TComponentLayout<IItemElement> {
  static constexpr int kInterfacesBefore = 1;
};

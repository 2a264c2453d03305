// A host grid-lines element (component 789): the lines between a slot grid's
// cells. Orientation 0 is a horizontal line at a y position, 1 a vertical line
// at an x position.
//
// The host gives its operations no slot numbers we know of; they follow the
// other host drawables (properties at 18, size at 19) by our own assignment.
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

struct IGridLinesElement : IVisualElement {
  virtual void ReservedGridLinesElement17() = 0;              // 17
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 18
  // Height first.
  virtual int SetExtent(int height, int width) = 0;        // 19
  virtual int ClearLines(int orientation) = 0;             // 20
  virtual int AddLine(int position, int orientation) = 0;  // 21
};

// Host drawables carry IComponent one pointer after their main interface.
template <>
struct TComponentLayout<IGridLinesElement> {
  static constexpr int kInterfacesBefore = 1;
};

// Whoever holds a drawable hears from it through this host object, the first
// argument of IVisualElement::SetOwner. Elements rely on no result of either call.
#pragma once

#include "zelvo/win32_types.h"

struct IVisualElement;

struct IElementOwner {
  virtual void ReservedElementOwner0() = 0;   // 0
  virtual void ReservedElementOwner1() = 0;   // 1
  virtual void ReservedElementOwner2() = 0;   // 2
  virtual void ReservedElementOwner3() = 0;   // 3
  virtual void ReservedElementOwner4() = 0;   // 4
  virtual void ReservedElementOwner5() = 0;   // 5
  virtual void ReservedElementOwner6() = 0;   // 6
  virtual void ReservedElementOwner7() = 0;   // 7
  virtual void ReservedElementOwner8() = 0;   // 8
  virtual void ReservedElementOwner9() = 0;   // 9
  virtual void ReservedElementOwner10() = 0;  // 10
  virtual void ReservedElementOwner11() = 0;  // 11
  virtual void ReservedElementOwner12() = 0;  // 12
  virtual void ReservedElementOwner13() = 0;  // 13
  virtual void ReservedElementOwner14() = 0;  // 14
  virtual void ReservedElementOwner15() = 0;  // 15
  virtual void ReservedElementOwner16() = 0;  // 16
  virtual void ReservedElementOwner17() = 0;  // 17
  virtual void ReservedElementOwner18() = 0;  // 18
  virtual void ReservedElementOwner19() = 0;  // 19
  // visible is the element's IsVisible after the change. The result is not
  // defined by the host and is ignored.
  virtual int OnVisibleChanged(IVisualElement* element, int visible) = 0;  // 20
  // visibleRect lives only for the call.
  virtual int OnRectChanged(IVisualElement* element, const RECT* visibleRect) = 0;  // 21
};

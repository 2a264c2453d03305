// Component 1120's main interface: an integer drawn right-aligned with digit
// pictures from one host image, the element sized to its digit positions.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IPropertySet;

// How the digit image is used, chosen by its frame count when it is loaded.
constexpr int NUMBER_MODE_NONE = 0;    // nothing is drawn
constexpr int NUMBER_MODE_DIGITS = 1;  // 10 frames: frame d is digit d
// 22 frames: the sign and digits 0 to 9 for values of zero and above, then the
// sign and digits 0 to 9 for negative values.
constexpr int NUMBER_MODE_SIGNED = 2;

// PID_NUMBER_DIGITS value that counts the value's own digits.
constexpr int NUMBER_DIGITS_AUTOMATIC = -1;

struct INumberDisplay : IVisualElement {
  // Both size the element and announce its visible rectangle.
  virtual void SetValue(int value) = 0;                                      // 17
  virtual void ApplyProperties(IPropertySet* set) = 0;                       // 18
  virtual void Uninitialise() = 0;                                           // 19
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 20
  virtual void OnOwnerChanged() = 0;                                         // 21
  virtual void OnVisibilityChanged() = 0;                                    // 22
};

// IComponent follows the main interface directly.
template <>
struct TComponentLayout<INumberDisplay> {
  static constexpr int kInterfacesBefore = 1;
  static constexpr int kComponentId = 1120;
};

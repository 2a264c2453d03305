// Component 839's main interface: an integer shown as a fixed number of digit
// pictures from one host image whose frames 0 to 9 are the digits.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"

struct IDigitCounter : IVisualElement {
  virtual void SetValue(int value) = 0;                                      // 17
  virtual void SetPosition(int x, int y) = 0;                                // 18
  virtual int SetImage(const char* name) = 0;                                // 19
  virtual void SetDigitCount(int count) = 0;                                 // 20
  virtual void SetSpacing(int pixels) = 0;                                   // 21
  virtual void SetLeadingZeros(int flag) = 0;                                // 22
  virtual void SetSize(int width, int height) = 0;                           // 23
  virtual void Uninitialise() = 0;                                           // 24
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 25
  virtual void OnOwnerChanged() = 0;                                         // 26
  virtual void OnVisibilityChanged() = 0;                                    // 27
};

// IComponent follows the main interface directly.
template <>
struct TComponentLayout<IDigitCounter> {
  static constexpr int kInterfacesBefore = 1;
  static constexpr int kComponentId = 839;
};

// A host image (component 214): a picture of one or more equally sized frames,
// of which one is selected and drawn. Width and height are those of one frame.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"
#include "zelvo/win32_types.h"

struct IPropertySet;

struct IImage : IVisualElement {
  virtual int Load(const char* name) = 0;   // 17
  virtual void ReservedImage18() = 0;       // 18
  virtual void ReservedImage19() = 0;       // 19
  virtual void ReservedImage20() = 0;       // 20
  virtual void ReservedImage21() = 0;       // 21
  virtual int GetFrameSize(SIZE* out) = 0;  // 22
  virtual void ReservedImage23() = 0;       // 23
  // Rotation and the like arrive as properties.
  virtual int ApplyProperties(IPropertySet* properties) = 0;  // 24
  virtual void ReservedImage25() = 0;                         // 25
  virtual int SelectFrame(int index) = 0;                     // 26
  virtual int GetFrameCount() = 0;                            // 27
  virtual void ReservedImage28() = 0;                         // 28
  virtual void ReservedImage29() = 0;                         // 29
  virtual void ReservedImage30() = 0;                         // 30
  virtual void ReservedImage31() = 0;                         // 31
  // Drops the loaded picture.
  virtual int Clear() = 0;  // 32
};

// Host drawables carry IComponent one pointer after their main interface.
template <>
struct TComponentLayout<IImage> {
  static constexpr int kInterfacesBefore = 1;
};

// The host's element manager (property 0x300000 of a control's properties): it
// creates elements, knows which control and control base stand behind each one,
// and owns focus, capture, events and the tooltip service. Element handles are
// ints, 0 meaning none.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/win32_types.h"

struct IControlBase;
struct IPropertySet;
struct ITooltipService;
struct IVisualControl;

struct IElementHost {
  virtual void ReservedElementHost0() = 0;  // 0
  virtual void ReservedElementHost1() = 0;  // 1
  virtual void ReservedElementHost2() = 0;  // 2
  virtual void ReservedElementHost3() = 0;  // 3
  virtual void ReservedElementHost4() = 0;  // 4
  virtual void ReservedElementHost5() = 0;  // 5
  virtual void ReservedElementHost6() = 0;  // 6
  // Returns the new element's handle, 0 on failure; owner and control are what
  // GetVisualControl and GetControlBase answer for it afterwards.
  virtual int CreateElement(int createParam, int parentHandle, IVisualControl* owner,
                            IControlBase* control) = 0;  // 7
  virtual void ReservedElementHost8() = 0;               // 8
  virtual void ReservedElementHost9() = 0;               // 9
  virtual void ReservedElementHost10() = 0;              // 10
  virtual void ReservedElementHost11() = 0;              // 11
  virtual void ReservedElementHost12() = 0;              // 12
  virtual void ReservedElementHost13() = 0;              // 13
  virtual void ReservedElementHost14() = 0;              // 14
  virtual void ReservedElementHost15() = 0;              // 15
  // Nonzero for an element that subtree walks and z-order searches must skip.
  virtual int IsExcluded(int h) = 0;         // 16
  virtual void ReservedElementHost17() = 0;  // 17
  virtual void ReservedElementHost18() = 0;  // 18
  virtual void ReservedElementHost19() = 0;  // 19
  virtual void ReservedElementHost20() = 0;  // 20
  // Either may be null: not every element has a control behind it.
  virtual IVisualControl* GetVisualControl(int h) = 0;  // 21
  virtual IControlBase* GetControlBase(int h) = 0;      // 22
  virtual void ReservedElementHost23() = 0;             // 23
  virtual void ReservedElementHost24() = 0;             // 24
  virtual void ReservedElementHost25() = 0;             // 25
  virtual void ReservedElementHost26() = 0;             // 26
  virtual void ReservedElementHost27() = 0;             // 27
  // 0 clears the focus.
  virtual int SetFocus(int h) = 0;  // 28
  virtual int GetFocus() = 0;       // 29
  // 0 releases the capture.
  virtual int SetCapture(int h) = 0;  // 30
  virtual int GetCapture() = 0;       // 31
  // The set's property 4 holds the event code.
  virtual int SendEvent(int h, IPropertySet* event) = 0;  // 32
  // The host's notification operation; what a to d mean is the host's business.
  virtual int SendCommand(int a, int b, int c, int d, int h) = 0;  // 33
  virtual void ReservedElementHost34() = 0;                        // 34
  virtual void ReservedElementHost35() = 0;                        // 35
  // Null when the host has none; asked anew at each use.
  virtual ITooltipService* GetTooltipService() = 0;  // 36
  virtual void ReservedElementHost37() = 0;          // 37
  virtual void ReservedElementHost38() = 0;          // 38
  virtual void ReservedElementHost39() = 0;          // 39
  virtual void ReservedElementHost40() = 0;          // 40
  virtual void ReservedElementHost41() = 0;          // 41
  virtual void ReservedElementHost42() = 0;          // 42
  virtual void ReservedElementHost43() = 0;          // 43
  virtual void ReservedElementHost44() = 0;          // 44
  // rect, in h's coordinates, converted into container coordinates in out.
  virtual RECT* ToContainerRect(RECT* out, int h, const RECT* rect) = 0;  // 45
  virtual void ReservedElementHost46() = 0;                               // 46
  // h's rectangle in window coordinates.
  virtual RECT* GetAbsoluteRect(RECT* out, int h) = 0;  // 47
  virtual void ReservedElementHost48() = 0;             // 48
  // Takes a control's PID_HOST_FLAG value.
  virtual int SetHostFlag(int h, int value) = 0;  // 49
};

// A host window that holds a message box layout (component 186, or a window the
// host hands in), and the sink through which it reports events of the layout's
// controls. Node handles are ints.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component.h"

struct IControlEventSink;
struct IHostControl;
struct IHostDialog;
struct IPropertySet;
struct ITimerService;

struct IMsgBoxWindow : IComponent {
  // Nonzero on success; argument is the host's and passed through unchanged.
  virtual int Load(int argument) = 0;  // 5
  // Returns the node handle of the loaded dialog, 0 on failure.
  virtual int LoadInto(int a, int b) = 0;                        // 6
  virtual void ReservedMsgBoxWindow7() = 0;                      // 7
  virtual void ReservedMsgBoxWindow8() = 0;                      // 8
  virtual void ReservedMsgBoxWindow9() = 0;                      // 9
  virtual void ReservedMsgBoxWindow10() = 0;                     // 10
  virtual void ReservedMsgBoxWindow11() = 0;                     // 11
  virtual void ReservedMsgBoxWindow12() = 0;                     // 12
  virtual void ReservedMsgBoxWindow13() = 0;                     // 13
  virtual void ReservedMsgBoxWindow14() = 0;                     // 14
  virtual void ReservedMsgBoxWindow15() = 0;                     // 15
  virtual void ReservedMsgBoxWindow16() = 0;                     // 16
  virtual void ReservedMsgBoxWindow17() = 0;                     // 17
  virtual void ReservedMsgBoxWindow18() = 0;                     // 18
  virtual void ReservedMsgBoxWindow19() = 0;                     // 19
  virtual void ReservedMsgBoxWindow20() = 0;                     // 20
  virtual int FindChild(const char* name) = 0;                   // 21
  virtual void ReservedMsgBoxWindow22() = 0;                     // 22
  virtual IHostControl* GetChild(int h) = 0;                     // 23
  virtual IHostDialog* GetDialog() = 0;                          // 24
  virtual void ReservedMsgBoxWindow25() = 0;                     // 25
  virtual void ReservedMsgBoxWindow26() = 0;                     // 26
  virtual int AdviseEvents(int h, IControlEventSink* sink) = 0;  // 27
  virtual void ReservedMsgBoxWindow28() = 0;                     // 28
  virtual void ReservedMsgBoxWindow29() = 0;                     // 29
  virtual void ReservedMsgBoxWindow30() = 0;                     // 30
  virtual void ReservedMsgBoxWindow31() = 0;                     // 31
  virtual void ReservedMsgBoxWindow32() = 0;                     // 32
  virtual void ReservedMsgBoxWindow33() = 0;                     // 33
  virtual void ReservedMsgBoxWindow34() = 0;                     // 34
  // The module asks with kind 1.
  virtual ITimerService* GetTimerService(int kind) = 0;  // 35
};

// Implemented by the module; the host calls it for events of a control whose
// events were advised.
struct IControlEventSink {
  // Always 1.
  virtual int IsEventSinkAlive() = 0;  // 0
  // The event's property 4 holds its code.
  virtual int OnEvent(int h, IPropertySet* event) = 0;  // 1
};

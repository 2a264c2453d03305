// Host controls met inside a host layout: the message box's dialog and its text
// children. They share the layout of the module's own controls (IComponent, then
// the 35 control operations up to slot 39, then their own), of which only the
// operations the module calls are named here.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component.h"
#include "zelvo/win32_types.h"

struct IVisualControl;

struct IHostControl : IComponent {
  virtual void ReservedHostControl5() = 0;  // 5
  virtual void ReservedHostControl6() = 0;  // 6
  virtual void ReservedHostControl7() = 0;  // 7
  virtual void ReservedHostControl8() = 0;  // 8
  virtual void ReservedHostControl9() = 0;  // 9
  virtual int GetHandle() = 0;              // 10
  // absolute nonzero: window coordinates; 0: the parent's.
  virtual RECT* GetRect(RECT* out, int absolute) = 0;                               // 11
  virtual void ReservedHostControl12() = 0;                                         // 12
  virtual void ReservedHostControl13() = 0;                                         // 13
  virtual void ReservedHostControl14() = 0;                                         // 14
  virtual void AlignToRect(const RECT* ref, int flags, int dx, int dy) = 0;         // 15
  virtual void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) = 0;  // 16
  virtual int SetRect(const RECT* rect) = 0;                                        // 17
  virtual void SetVisible(int visible) = 0;                                         // 18
  virtual void ReservedHostControl19() = 0;                                         // 19
  virtual void ReservedHostControl20() = 0;                                         // 20
  virtual void ReservedHostControl21() = 0;                                         // 21
  virtual void ReservedHostControl22() = 0;                                         // 22
  virtual void ReservedHostControl23() = 0;                                         // 23
  virtual void ReservedHostControl24() = 0;                                         // 24
  virtual void ReservedHostControl25() = 0;                                         // 25
  virtual void ReservedHostControl26() = 0;                                         // 26
  virtual int BringToTop() = 0;                                                     // 27
  virtual void ReservedHostControl28() = 0;                                         // 28
  virtual void ReservedHostControl29() = 0;                                         // 29
  virtual void ReservedHostControl30() = 0;                                         // 30
  virtual void ReservedHostControl31() = 0;                                         // 31
  virtual void ReservedHostControl32() = 0;                                         // 32
  virtual void ReservedHostControl33() = 0;                                         // 33
  virtual void ReservedHostControl34() = 0;                                         // 34
  virtual void ReservedHostControl35() = 0;                                         // 35
  virtual void SetUserData(int value) = 0;                                          // 36
  virtual int GetUserData() = 0;                                                    // 37
  // Stores 1 for 0 and 0 otherwise; returns what it stored.
  virtual int SetNegatedFlag(int value) = 0;  // 38
  virtual void ReservedHostControl39() = 0;   // 39
};

struct IHostDialog : IHostControl {
  virtual int Prepare() = 0;                // 40
  virtual void ReservedHostDialog41() = 0;  // 41
  virtual void ReservedHostDialog42() = 0;  // 42
  virtual void ReservedHostDialog43() = 0;  // 43
  // Runs the host's modal loop; returns the value given to EndModal.
  virtual int RunModal() = 0;            // 44
  virtual int EndModal(int result) = 0;  // 45
};

struct IHostStatic : IHostControl {
  virtual int SetText(const char* text) = 0;  // 40
};

struct IHostRichEdit : IHostControl {
  virtual void ReservedHostRichEdit40() = 0;     // 40
  virtual void ReservedHostRichEdit41() = 0;     // 41
  virtual int AppendText(const char* text) = 0;  // 42
  virtual int Clear() = 0;                       // 43
};

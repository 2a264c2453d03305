// The host's element tree (property 0x300001 of a control's properties): parent,
// children and sibling order, visibility and enable state, and each element's
// rectangle in its parent's coordinates. Handles are ints; 0 is none and -1 ends
// a sibling walk.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/win32_types.h"

struct IElementTree {
  virtual void ReservedElementTree0() = 0;  // 0
  virtual void ReservedElementTree1() = 0;  // 1
  virtual void ReservedElementTree2() = 0;  // 2
  virtual void ReservedElementTree3() = 0;  // 3
  virtual void ReservedElementTree4() = 0;  // 4
  virtual void ReservedElementTree5() = 0;  // 5
  // The rectangle travels by value.
  virtual int AddRootElement(int h, RECT rect) = 0;                     // 6
  virtual int AddChildElement(int parentHandle, int h, RECT rect) = 0;  // 7
  virtual void ReservedElementTree8() = 0;                              // 8
  virtual void ReservedElementTree9() = 0;                              // 9
  virtual int SetParentElement(int h, int parentHandle) = 0;            // 10
  virtual void ReservedElementTree11() = 0;                             // 11
  virtual int PlaceFirst(int h) = 0;                                    // 12
  virtual int PlaceAfter(int h, int hAfter) = 0;                        // 13
  virtual void ReservedElementTree14() = 0;                             // 14
  virtual void ReservedElementTree15() = 0;                             // 15
  virtual void ReservedElementTree16() = 0;                             // 16
  virtual void ReservedElementTree17() = 0;                             // 17
  virtual void ReservedElementTree18() = 0;                             // 18
  // -1 when h has no parent.
  virtual int GetParentHandle(int h) = 0;  // 19
  virtual int GetLastChild(int h) = 0;     // 20
  virtual int GetFirstChild(int h) = 0;    // 21
  virtual int GetNextSibling(int h) = 0;   // 22
  virtual int GetPrevSibling(int h) = 0;   // 23
  // Nonzero when other lies in h's subtree.
  virtual int IsAncestorOf(int h, int other) = 0;  // 24
  // Effective visibility: h's own flag and those of all its ancestors.
  virtual int IsShown(int h) = 0;  // 25
  // h's own flag only.
  virtual int GetVisibleFlag(int h) = 0;               // 26
  virtual int IsEnabled(int h) = 0;                    // 27
  virtual void ReservedElementTree28() = 0;            // 28
  virtual void ReservedElementTree29() = 0;            // 29
  virtual int SetVisibleFlag(int h, int visible) = 0;  // 30
  virtual int SetDisabled(int h, int disabled) = 0;    // 31
  // Two element flags whose meaning is the host's; controls only forward them.
  virtual int SetTreeFlagA(int h, int value) = 0;                     // 32
  virtual int SetTreeFlagB(int h, int value) = 0;                     // 33
  virtual void ReservedElementTree34() = 0;                           // 34
  virtual int SetElementRect(int h, const RECT* rect, int flag) = 0;  // 35
  virtual void ReservedElementTree36() = 0;                           // 36
  virtual RECT* GetElementRect(int h, int flag, RECT* out) = 0;       // 37
  virtual void ReservedElementTree38() = 0;                           // 38
  virtual void ReservedElementTree39() = 0;                           // 39
  virtual void ReservedElementTree40() = 0;                           // 40
  virtual void ReservedElementTree41() = 0;                           // 41
  // Converts rect in place from one element's coordinates into another's.
  virtual int MapRect(int fromHandle, int toHandle, RECT* rect) = 0;  // 42
};

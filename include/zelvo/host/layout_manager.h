// The host's layout manager (property 0x300003 of a control's properties; a
// control may have none). Controls tell it when an element's size or visibility
// changes and hand it the layout values of their properties, whose meaning is
// the host's.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

struct ILayoutManager {
  virtual void ReservedLayoutManager0() = 0;          // 0
  virtual void ReservedLayoutManager1() = 0;          // 1
  virtual void ReservedLayoutManager2() = 0;          // 2
  virtual void ReservedLayoutManager3() = 0;          // 3
  virtual void ReservedLayoutManager4() = 0;          // 4
  virtual void ReservedLayoutManager5() = 0;          // 5
  virtual int OnElementResized(int h) = 0;            // 6
  virtual int OnElementVisibilityChanged(int h) = 0;  // 7
  virtual int SetLayoutA(int h, int value) = 0;       // 8
  virtual int GetLayoutA(int h) = 0;                  // 9
  virtual int SetLayoutB(int h, int value) = 0;       // 10
  virtual int GetLayoutB(int h) = 0;                  // 11
  virtual int SetLayoutC(int h, int value) = 0;       // 12
  virtual int SetLayoutD(int h, int value) = 0;       // 13
  // Lays out the children of parentHandle again.
  virtual int Relayout(int parentHandle) = 0;                         // 14
  virtual int SetLayoutQuadB(int h, int a, int b, int c, int d) = 0;  // 15
  virtual int SetLayoutQuadA(int h, int a, int b, int c, int d) = 0;  // 16
  virtual void ReservedLayoutManager17() = 0;                         // 17
  virtual int RemoveElement(int h) = 0;                               // 18
};

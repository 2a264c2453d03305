// Where a control's drawables are placed (container coordinates) and painted in
// the container's own z-order, and the tracker that batches their repaints. Both
// are handed to a control together when it is shown.
//
// Results the host does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/win32_types.h"

struct ITimerService;
struct IVisualElement;

struct IElementContainer {
  virtual void ReservedElementContainer0() = 0;  // 0
  virtual void ReservedElementContainer1() = 0;  // 1
  virtual void ReservedElementContainer2() = 0;  // 2
  // Places element without a predecessor; code is the host's placement rule.
  virtual int InsertElement(IVisualElement* element, int x, int y, int code) = 0;  // 3
  virtual void ReservedElementContainer4() = 0;                                    // 4
  virtual void ReservedElementContainer5() = 0;                                    // 5
  virtual int GetElementPosition(IVisualElement* element, POINT* out) = 0;         // 6
  // The two flags are the host's.
  virtual int MoveElement(IVisualElement* element, int x, int y, int flagA, int flagB) = 0;  // 7
  virtual int RemoveElement(IVisualElement* element) = 0;                                    // 8
  virtual void ReservedElementContainer9() = 0;                                              // 9
  virtual void ReservedElementContainer10() = 0;                                             // 10
  virtual void ReservedElementContainer11() = 0;                                             // 11
  virtual void ReservedElementContainer12() = 0;                                             // 12
  // Places element right after anchor in paint order.
  virtual int InsertElementAfter(IVisualElement* anchor, IVisualElement* element, int x,
                                 int y) = 0;      // 13
  virtual void ReservedElementContainer14() = 0;  // 14
  // Moves count elements starting at first so that they follow after.
  virtual int MoveElementRange(IVisualElement* first, int count, IVisualElement* after) = 0;  // 15
  virtual void ReservedElementContainer16() = 0;                                              // 16
  virtual void ReservedElementContainer17() = 0;                                              // 17
  virtual void ReservedElementContainer18() = 0;                                              // 18
  virtual void ReservedElementContainer19() = 0;                                              // 19
  virtual void ReservedElementContainer20() = 0;                                              // 20
  virtual void ReservedElementContainer21() = 0;                                              // 21
  virtual void ReservedElementContainer22() = 0;                                              // 22
  virtual void ReservedElementContainer23() = 0;                                              // 23
  virtual void ReservedElementContainer24() = 0;                                              // 24
  virtual ITimerService* GetTimerService() = 0;                                               // 25
};

struct IUpdateTracker {
  // Invalidations between BeginUpdate and the matching EndUpdate are repainted
  // once, at the end.
  virtual int BeginUpdate() = 0;                               // 0
  virtual void ReservedUpdateTracker1() = 0;                   // 1
  virtual int InvalidateElement(IVisualElement* element) = 0;  // 2
  virtual int EndUpdate() = 0;                                 // 3
};

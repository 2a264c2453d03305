// Slots 0 to 34 of every control base: what the element host answers for an
// element (IElementHost::GetControlBase), and all that a host or another control
// calls on it, so the order is fixed. The module's own control base continues
// the table with operations only the control itself uses.
#pragma once

#include "zelvo/win32_types.h"

// Pointers to these types are all the table needs, so forward declarations suffice; RECT comes
// from the included header.
struct IElementContainer;
struct ILayer;
struct IPeerWindow;
struct IPropertySet;
struct IUpdateTracker;
struct IVisualControl;
struct IVisualElement;

// Holds no data and declares no virtual destructor: a destructor would take room in the table and
// shift the slots declared after it. A new operation cannot be appended here either, because the
// module's own base continues at slot 35 and its slots would move.
struct IControlBase {
  virtual void SetOwner(IVisualControl* owner, IPeerWindow* peerWindow, int peerData) = 0;  // 0
  virtual void SetContainer(IElementContainer* container, IUpdateTracker* tracker) = 0;     // 1
  virtual IElementContainer* GetContainer() = 0;                                            // 2
  virtual IUpdateTracker* GetTracker() = 0;                                                 // 3
  virtual int HitTestElements(int x, int y) = 0;                                            // 4
  // Hook for input messages.
  virtual int HandleMessage(IPropertySet* message) = 0;                      // 5
  // Takes only a rectangle; SetContainer is the one slot that is handed a container.
  virtual void AttachToContainer(const RECT* rect) = 0;                      // 6
  virtual void MoveInContainer(const RECT* rect) = 0;                        // 7
  // The duration is unsigned, so -1 would arrive as 4294967295 milliseconds.
  virtual void FadeTo(int bShow, unsigned durationMs) = 0;                   // 8
  virtual void ClearElements() = 0;                                          // 9
  virtual int GetElementCount() = 0;                                         // 10
  virtual IVisualElement* GetFirstNormalElement() = 0;                       // 11
  virtual IVisualElement* GetLastNormalElement() = 0;                        // 12
  // The top pair runs last then first, the reverse of the normal pair above. All four signatures
  // match, so a swap would compile and silently answer with the other end.
  virtual IVisualElement* GetLastTopElement() = 0;                           // 13
  virtual IVisualElement* GetFirstTopElement() = 0;                          // 14
  virtual const char* GetTooltipText() = 0;                                  // 15
  virtual int GetTooltipStyle() = 0;                                         // 16
  virtual int GetTagValue() = 0;                                             // 17
  virtual void SetFloating(int bFloating) = 0;                               // 18
  virtual int IsFloating() = 0;                                              // 19
  virtual void UpdateClip() = 0;                                             // 20
  virtual RECT* GetClipRect(RECT* out) = 0;                                  // 21
  virtual void OnRectChanged(const RECT* oldRect, const RECT* newRect) = 0;  // 22
  // Keeps its place in the table: without it GetStringSlot would move from slot 24 to 23, from
  // byte offset 96 to 92 with 4-byte pointers.
  virtual int ReservedQuery23() = 0;                                         // 23
  // Answers a bool, not an int like most queries here; a caller that declares int may read
  // undefined upper bits of the return register.
  virtual bool GetStringSlot(int index, char* buffer, unsigned size) = 0;    // 24
  virtual ILayer* GetLayer() = 0;                                            // 25
  virtual int GetPercent() = 0;                                              // 26
  virtual IPeerWindow* GetPeerWindow() = 0;                                  // 27
  virtual int GetPeerData() = 0;                                             // 28
  virtual int GetAuxValue() = 0;                                             // 29
  virtual bool HasCapture() = 0;                                             // 30
  virtual bool HasFocus() = 0;                                               // 31
  // One byte, 0 to 255: passing 256 wraps to 0.
  virtual void SetElementsAlpha(unsigned char alpha) = 0;                    // 32
  virtual void SetElementsParentVisible(int bVisible, int bInvalidate) = 0;  // 33
  virtual int ReservedQuery34() = 0;                                         // 34
};

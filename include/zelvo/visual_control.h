// The 35 control operations that follow IComponent in every control's main
// interface (slots 5 to 39). The control base reaches its owner, its parent and
// the controls behind other elements through these alone.
//
// Results the contract does not define are declared int and ignored by callers.
#pragma once

#include "zelvo/component.h"
#include "zelvo/win32_types.h"

// Declared only, because this header passes both types by pointer; code that calls through them
// must include their definitions.
struct IDrawSurface;
struct IPropertySet;

// Code built against this interface calls by position, so the order of the declarations is part of
// the contract. Inserting, removing or reordering a method shifts every slot after it. Even one
// added at the end moves IWheelControl's StartSpin off 40. Each method here has its own name,
// which matters because Microsoft's compiler may group overloads and lay them out in a different
// order from the declarations.
struct IVisualControl : IComponent {
  virtual int Create(int createParam, IVisualControl* parent) = 0;  // 5
  virtual int SetParent(IVisualControl* parent) = 0;                // 6
  virtual int ApplyProperties(IPropertySet* properties) = 0;        // 7
  virtual int GetProperties(IPropertySet* properties) = 0;          // 8
  virtual IVisualControl* GetParent() = 0;                          // 9
  virtual int GetHandle() = 0;                                      // 10
  // absolute nonzero: window coordinates; 0: the parent's.
  virtual RECT* GetRect(RECT* out, int absolute) = 0;                               // 11
  virtual int IsVisible() = 0;                                                      // 12
  virtual int IsEnabled() = 0;                                                      // 13
  virtual void Draw(IDrawSurface* surface, int x, int y) = 0;                       // 14
  // The rectangle crosses by address, so caller and control must agree on the size of RECT: its
  // fields are LONG, which the Linux declarations make as wide as a long.
  virtual void AlignToRect(const RECT* ref, int flags, int dx, int dy) = 0;         // 15
  virtual void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) = 0;  // 16
  // Inside an implementing class this name hides the Win32 SetRect, so a call to that one must be
  // written ::SetRect.
  virtual int SetRect(const RECT* rect) = 0;                                        // 17
  virtual void SetVisible(int visible) = 0;                                         // 18
  virtual int Enable(int enable) = 0;                                               // 19
  virtual int Invalidate(int ignored) = 0;                                          // 20
  virtual void SetTooltip(const char* text) = 0;                                    // 21
  virtual int SetFocus() = 0;                                                       // 22
  virtual int SetCapture() = 0;                                                     // 23
  virtual int ReleaseCapture() = 0;                                                 // 24
  virtual void BeginUpdate() = 0;                                                   // 25
  virtual void EndUpdate() = 0;                                                     // 26
  virtual int BringToTop() = 0;                                                     // 27
  // Takes an int, as PlaceAfter does, where SetParent and AlignToControl take an interface
  // pointer.
  virtual int IsAncestorOf(int h) = 0;                                              // 28
  virtual void ShowTooltip() = 0;                                                   // 29
  virtual IVisualControl* GetFirstChild() = 0;                                      // 30
  virtual IVisualControl* GetLastChild() = 0;                                       // 31
  virtual IVisualControl* GetNextSibling() = 0;                                     // 32
  virtual IVisualControl* GetPrevSibling() = 0;                                     // 33
  virtual int PlaceAfter(int hSibling) = 0;                                         // 34
  virtual void SendEvent(IPropertySet* event) = 0;                                  // 35
  // An int does not hold a pointer in a 64-bit build.
  virtual void SetUserData(int value) = 0;                                          // 36
  virtual int GetUserData() = 0;                                                    // 37
  // Stores 1 for 0 and 0 otherwise; returns what it stored.
  virtual int SetNegatedFlag(int value) = 0;               // 38
  virtual int PostNotify(int a, int b, int c, int d) = 0;  // 39
};

// The seventeen operations with which every drawable begins: the host's layers,
// images and fills as much as the module's own elements. A holder attaches, clips,
// shows and paints any drawable through these alone, so their order is fixed.
#pragma once

#include "zelvo/win32_types.h"

struct IDrawSurface;
struct IElementOwner;

struct IVisualElement {
  // (x, y) is where the element's top-left corner lands; clip is in surface
  // coordinates. The visible rectangle does not limit this call.
  virtual int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) = 0;  // 0
  // Paints only where the surface's dirty rectangles meet the visible rectangle.
  virtual int Draw(IDrawSurface* surface, int x, int y) = 0;  // 1
  virtual int GetWidth() = 0;                                 // 2
  virtual int GetHeight() = 0;                                // 3
  virtual int ReservedQuery1(int a, int b) = 0;               // 4
  virtual unsigned char GetAlpha() = 0;                       // 5
  virtual void SetAlpha(unsigned char alpha) = 0;             // 6
  // Nonzero only while both the element's own flag and its holder's flag are set.
  virtual int IsVisible() = 0;                     // 7
  virtual void SetVisible(int visible) = 0;        // 8
  virtual void SetParentVisible(int visible) = 0;  // 9
  // The holder's hit test asks this of every element under the point, in
  // element coordinates.
  virtual int ReservedQuery2(int x, int y) = 0;  // 10
  // Neither pointer is owned and either may be null; a holder passes (null, null)
  // when it lets the element go.
  virtual void SetOwner(IElementOwner* owner, void* relayTarget) = 0;  // 11
  virtual void SetClipRect(const RECT* clip) = 0;                      // 12
  virtual RECT* GetClipRect(RECT* out) = 0;                            // 13
  virtual void SetTag(int tag) = 0;                                    // 14
  virtual int GetTag() = 0;                                            // 15
  virtual void SetHostValue(int value) = 0;                            // 16
};

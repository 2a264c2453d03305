// The host surface that drawables paint on, and the dirty region it carries so
// that an element redraws only what changed. Colours are the host's 32-bit values,
// passed through uninterpreted.
#pragma once

#include "zelvo/win32_types.h"

struct IUpdateRegion;

// Drawing results are not defined by the host; callers ignore them.
struct IDrawSurface {
  virtual void ReservedDrawSurface0() = 0;                                           // 0
  virtual void ReservedDrawSurface1() = 0;                                           // 1
  virtual void ReservedDrawSurface2() = 0;                                           // 2
  virtual void ReservedDrawSurface3() = 0;                                           // 3
  virtual void ReservedDrawSurface4() = 0;                                           // 4
  virtual void ReservedDrawSurface5() = 0;                                           // 5
  virtual int FillRect(const RECT* rect, unsigned colour, unsigned char alpha) = 0;  // 6
  virtual void ReservedDrawSurface7() = 0;                                           // 7
  virtual int FrameRect(const RECT* rect, unsigned colour, const RECT* clip) = 0;    // 8
  virtual void ReservedDrawSurface9() = 0;                                           // 9
  virtual void ReservedDrawSurface10() = 0;                                          // 10
  virtual void ReservedDrawSurface11() = 0;                                          // 11
  virtual void ReservedDrawSurface12() = 0;                                          // 12
  virtual IUpdateRegion* GetUpdateRegion() = 0;                                      // 13
};

struct IUpdateRegion {
  virtual void ReservedUpdateRegion0() = 0;  // 0
  virtual void ReservedUpdateRegion1() = 0;  // 1
  virtual void ReservedUpdateRegion2() = 0;  // 2
  virtual void ReservedUpdateRegion3() = 0;  // 3
  virtual void ReservedUpdateRegion4() = 0;  // 4
  // Returns how many rectangles the region holds and copies at most max of them;
  // (nullptr, 0) only counts.
  virtual int GetRects(RECT* buffer, int max) = 0;  // 5
};

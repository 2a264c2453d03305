// The slots of IDrawSurface that no drawable calls, answered once for every
// surface class (the reference host's own and those of tests).
#pragma once

#include "zelvo/host/draw_surface.h"

template <class Interface>
class TReservedSurfaceSlots : public Interface {
 public:
  void ReservedDrawSurface0() override {}
  void ReservedDrawSurface1() override {}
  void ReservedDrawSurface2() override {}
  void ReservedDrawSurface3() override {}
  void ReservedDrawSurface4() override {}
  void ReservedDrawSurface5() override {}
  void ReservedDrawSurface7() override {}
  void ReservedDrawSurface9() override {}
  void ReservedDrawSurface10() override {}
  void ReservedDrawSurface11() override {}
  void ReservedDrawSurface12() override {}
};

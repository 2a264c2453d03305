// The dirty region a reference-host surface reports to drawables: a list of
// rectangles that the host program sets.
#pragma once

#include <vector>

#include "zelvo/host/draw_surface.h"

class CUpdateRegion final : public IUpdateRegion {
 public:
  void ReservedUpdateRegion0() override {}
  void ReservedUpdateRegion1() override {}
  void ReservedUpdateRegion2() override {}
  void ReservedUpdateRegion3() override {}
  void ReservedUpdateRegion4() override {}
  int GetRects(RECT* buffer, int max) override;

  void SetRects(const RECT* rects, int count) { m_rects.assign(rects, rects + count); }

 private:
  std::vector<RECT> m_rects;
};

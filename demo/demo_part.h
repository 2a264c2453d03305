// One part of the demo's script: steps played in order, each painted onto the
// same surface and captioned.
#pragma once

#include <cstddef>

#include "caption.h"
#include "refhost/render_surface.h"

class CDemoPart {
 public:
  virtual ~CDemoPart() = default;
  virtual size_t StepCount() const = 0;
  // Makes step `index` (from 0, in order) happen and tells what it shows.
  virtual Caption Play(size_t index) = 0;
  // Paints the current state onto the surface, above the caption band.
  virtual void Paint(IRefHostSurface* surface) = 0;
};

// Painting steps that several host drawables share.
#pragma once

#include "refhost/render_surface.h"
#include "zelvo/host/draw_surface.h"
#include "zwin/win32.h"

// The surface as a reference-host one, or null when it signs otherwise. Only
// reference-host surfaces ever reach the reference host's pictures; the
// signature only guards against mix-ups, so a drawable asks it only when it has
// a picture to paint (see IRefHostSurface::RefHostSurfaceSignature).
inline IRefHostSurface* AsRefHostSurface(IDrawSurface* surface) {
  if (surface == nullptr) return nullptr;
  auto* target = static_cast<IRefHostSurface*>(surface);
  return target->RefHostSurfaceSignature() == REFHOST_SURFACE_SIGNATURE ? target : nullptr;
}

// Hands the surface the part of rect inside box, unless nothing of it is left;
// true when it did.
inline bool FillWithin(IDrawSurface* surface, const RECT& rect, const RECT& box, unsigned colour,
                       unsigned char alpha) {
  RECT part{};
  if (!IntersectRect(&part, &rect, &box)) return false;
  surface->FillRect(&part, colour, alpha);
  return true;
}

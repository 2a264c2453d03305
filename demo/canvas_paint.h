// Puts a canvas the demo drew itself (caption text, a tooltip box) onto a host
// surface.
#pragma once

#include "canvas.h"
#include "refhost/render_surface.h"

// Copies the canvas's pixels opaque onto the surface with its top-left at (x, y).
void PaintCanvas(IRefHostSurface* surface, const Canvas& canvas, int x, int y, const char* name);

// The reference host's drawing surface: a pixel buffer that host programs (tests,
// the demo) create with RefHostCreateSurface, hand to drawables as their
// IDrawSurface, and then inspect.
//
// Colours given to FillRect and FrameRect are read as Win32 COLORREFs, 0x00BBGGRR:
// red in the low byte; the top byte is ignored. Pixels (GetPixel, Fill, image
// data) are 0xAABBGGRR, the same layout with alpha on top, which is also their
// byte order in memory (R, G, B, A) and in saved PNG files. Colour channels are
// not premultiplied; everything painted is composited source-over.
//
// Every drawing call that reaches the surface is also recorded as an op, so that a
// test sees what was asked for as well as what was painted. Only the latest 1024
// ops are kept, so that a surface painted frame after frame stays the same size;
// GetOpCount counts every op since ClearOps. FillRect and FrameRect
// return 1 when they painted a pixel and 0 otherwise; a null rectangle is not
// recorded. The reserved slots do nothing.
//
// Slots from 14 on are the reference host's own. They are called by slot across
// module boundaries, so they take only ints, pointers and the POD structs below.
#pragma once

#include "zelvo/host/draw_surface.h"
#include "zwin/win32.h"

// What RefHostSurfaceSignature answers.
constexpr unsigned REFHOST_SURFACE_SIGNATURE = 0x5A524653;
// The largest width and height RefHostCreateSurface accepts.
constexpr int REFHOST_SURFACE_MAX_SIDE = 8192;

constexpr int REFHOST_OP_FILL = 1;   // FillRect
constexpr int REFHOST_OP_FRAME = 2;  // FrameRect
constexpr int REFHOST_OP_IMAGE = 3;  // DrawImage

// A COLORREF from its channels, as drawables receive them in properties.
constexpr unsigned RefHostColour(unsigned r, unsigned g, unsigned b) {
  return (r & 0xff) | (g & 0xff) << 8 | (b & 0xff) << 16;
}
// A pixel from its channels.
constexpr unsigned RefHostPixel(unsigned r, unsigned g, unsigned b, unsigned a) {
  return RefHostColour(r, g, b) | (a & 0xff) << 24;
}

struct RefHostDrawOp {
  int kind;  // REFHOST_OP_*
  // Fill, frame: the rectangle passed. Image: the frame's rectangle at (x, y).
  RECT requested;
  // requested clipped to the clip and to the surface; may be empty.
  RECT rect;
  // The clip passed, or the surface's bounds when there was none (hasClip 0).
  RECT clip;
  int hasClip;
  unsigned colour;  // fill, frame: as passed; image: 0
  int alpha;        // fill: as passed; frame: 255; image: the alpha applied to every pixel
  int x, y;         // image: where the frame's top-left corner went; else 0
  int frame;        // image: the frame index; else -1
  char name[128];   // image: the name it was loaded from, truncated; else empty
};
static_assert(sizeof(RefHostDrawOp) == 204, "RefHostDrawOp crosses module boundaries");

// One frame of a picture, as a host image hands it to DrawImage.
struct RefHostImageDraw {
  const unsigned* pixels;  // the frame's top-left pixel
  int width, height;       // of the frame
  int stride;              // pixels from the start of one row to the next
  int x, y;                // where the top-left corner lands
  const RECT* clip;        // surface coordinates; null for none
  int alpha;               // 0 to 255, multiplies every pixel's own alpha
  const char* name;        // recorded with the op; may be null
  int frame;               // recorded with the op
};
static_assert(sizeof(RefHostImageDraw) == 40, "RefHostImageDraw crosses module boundaries");

struct IRefHostSurface : IDrawSurface {
  // Drawables that need more than IDrawSurface ask this first. It is only a
  // check against mix-ups: calling it on a surface of another host would itself
  // be unsafe, and the reference host only ever meets its own surfaces.
  virtual unsigned RefHostSurfaceSignature() = 0;  // 14
  // Frees the surface; whoever created it calls this once.
  virtual void Destroy() = 0;          // 15
  virtual int GetSurfaceWidth() = 0;   // 16
  virtual int GetSurfaceHeight() = 0;  // 17
  // The rectangles GetUpdateRegion reports from now on, copied; initially the
  // whole surface as one. Returns 0, changing nothing, for count < 0 or a null
  // array with count > 0.
  virtual int SetUpdateRects(const RECT* rects, int count) = 0;  // 18
  // Back to the whole surface as one rectangle.
  virtual void ResetUpdateRects() = 0;  // 19
  virtual void ClearOps() = 0;          // 20
  virtual int GetOpCount() = 0;         // 21
  // Copies op `index` (0 is the first since ClearOps) into out; 0, with out
  // untouched, when there is no such op or it is no longer kept.
  virtual int GetOp(int index, RefHostDrawOp* out) = 0;  // 22
  // 0 outside the surface.
  virtual unsigned GetPixel(int x, int y) = 0;  // 23
  // Sets every pixel, without blending and without recording an op.
  virtual void Fill(unsigned pixel) = 0;  // 24
  // Writes the surface as an RGBA PNG file; hostPath is spelt as on Windows.
  virtual int SavePng(const char* hostPath) = 0;  // 25
  // Composites one frame of a picture, clipped to draw->clip and the surface,
  // and records an image op. Returns 1 if any pixel lay inside both.
  virtual int DrawImage(const RefHostImageDraw* draw) = 0;  // 26
  // Width * height pixels, row by row, valid until Destroy.
  virtual const unsigned* GetPixelData() = 0;  // 27
};

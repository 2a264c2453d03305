// Helpers for the reference host's tests: pixels spelt as channels, surfaces as
// character pictures, PNG files written and read with stb independently of the
// host's own codec, and recording doubles for what drawables call.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "element_owner_base.h"
#include "zelvo/host/draw_surface.h"
#include "zelvo/host/element_owner.h"
#include "refhost/render_surface.h"
#include "refhost/reserved_surface_slots.h"
#include "surface_ptr.h"
#include "test_folder.h"
#include "zwin/win32.h"

bool operator==(const RECT& a, const RECT& b);
void PrintTo(const RECT& rect, std::ostream* out);

namespace zelvo_test {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
void PrintTo(const Rgba& pixel, std::ostream* out);

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kBlack{0, 0, 0, 255};
// Alpha-128 red and blue over white.
constexpr Rgba kHalfRed{255, 127, 127, 255};
constexpr Rgba kHalfBlue{127, 127, 255, 255};

// A reference-host object released through its own slot when its pointer goes.
template <class T>
struct ReleaseDeleter {
  void operator()(T* component) const { component->Release(0); }
};

// The documented pixel layout, 0xAABBGGRR, written out here on its own.
inline Rgba FromPixel(unsigned pixel) {
  return Rgba{static_cast<int>(pixel & 0xff), static_cast<int>(pixel >> 8 & 0xff),
              static_cast<int>(pixel >> 16 & 0xff), static_cast<int>(pixel >> 24)};
}
inline unsigned ToPixel(Rgba c) {
  return static_cast<unsigned>(c.r) | static_cast<unsigned>(c.g) << 8 |
         static_cast<unsigned>(c.b) << 16 | static_cast<unsigned>(c.a) << 24;
}

// A surface made by the refhost objects linked into the test, filled with background.
SurfacePtr NewSurface(int width, int height, Rgba background);

inline Rgba PixelAt(IRefHostSurface* surface, int x, int y) {
  return FromPixel(surface->GetPixel(x, y));
}

// The surface as rows of characters, one per pixel, from legend; '?' for a pixel
// of no listed colour. Rows end with '\n'.
typedef std::vector<std::pair<Rgba, char>> Legend;
std::string Picture(IRefHostSurface* surface, const Legend& legend);
// What Picture shows for a surface of background with `rect` painted in `mark`.
std::string RectPicture(int width, int height, const RECT& rect, char mark = '#');

std::vector<RefHostDrawOp> Ops(IRefHostSurface* surface);

// An RGBA PNG of width x height pixels, row by row; channels 1 writes grey from .r.
void WritePng(const TestFolder& folder, const std::string& relative, int width, int height,
              const std::vector<Rgba>& pixels, int channels = 4);
// Reads a PNG by host path; false if it cannot.
bool ReadPng(const std::string& hostPath, int* width, int* height, std::vector<Rgba>* pixels);

// Owner calls as text, in order: "visible 0", "rect {0, 0, 4, 3}".
class RecordingOwner : public ElementOwnerBase {
 public:
  int OnVisibleChanged(IVisualElement* element, int visible) override;
  int OnRectChanged(IVisualElement* element, const RECT* visibleRect) override;

  std::vector<std::string> calls;
  std::vector<IVisualElement*> elements;
};

// A surface of some other host: only IDrawSurface, its FillRect and FrameRect
// calls recorded as text ("fill {1, 2, 3, 4} 0xff alpha 64").
class PlainSurface : public TReservedSurfaceSlots<IDrawSurface> {
 public:
  int FillRect(const RECT* rect, unsigned colour, unsigned char alpha) override;
  int FrameRect(const RECT* rect, unsigned colour, const RECT* clip) override;
  IUpdateRegion* GetUpdateRegion() override { return nullptr; }

  std::vector<std::string> calls;
};

std::string RectText(const RECT& rect);

}  // namespace zelvo_test

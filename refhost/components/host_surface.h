// The reference host's surface behind IRefHostSurface (refhost/render_surface.h).
#pragma once

#include <cstdint>
#include <vector>

#include "components/update_region.h"
#include "refhost/render_surface.h"
#include "refhost/reserved_surface_slots.h"

class CHostSurface final : public TReservedSurfaceSlots<IRefHostSurface> {
 public:
  CHostSurface(int width, int height);

  int FillRect(const RECT* rect, unsigned colour, unsigned char alpha) override;
  // A one-pixel outline just inside rect; clip may be null.
  int FrameRect(const RECT* rect, unsigned colour, const RECT* clip) override;
  IUpdateRegion* GetUpdateRegion() override { return &m_region; }

  unsigned RefHostSurfaceSignature() override { return REFHOST_SURFACE_SIGNATURE; }
  void Destroy() override { delete this; }
  int GetSurfaceWidth() override { return m_nWidth; }
  int GetSurfaceHeight() override { return m_nHeight; }
  int SetUpdateRects(const RECT* rects, int count) override;
  void ResetUpdateRects() override;
  void ClearOps() override { m_nOpCount = 0; }
  int GetOpCount() override { return m_nOpCount; }
  int GetOp(int index, RefHostDrawOp* out) override;
  unsigned GetPixel(int x, int y) override;
  void Fill(unsigned pixel) override;
  int SavePng(const char* hostPath) override;
  int DrawImage(const RefHostImageDraw* draw) override;
  const unsigned* GetPixelData() override { return m_pixels.data(); }

 private:
  ~CHostSurface() = default;

  RECT Bounds() const { return RECT{0, 0, m_nWidth, m_nHeight}; }
  // rect clipped to clip (when given) and to the surface; empty when nothing is left.
  RECT Clipped(const RECT& rect, const RECT* clip) const;
  RefHostDrawOp& Record(int kind, const RECT& requested, const RECT& drawn, const RECT* clip);
  void BlendRect(const RECT& rect, unsigned pixel, unsigned alpha);

  int m_nWidth;
  int m_nHeight;
  std::vector<unsigned> m_pixels;
  CUpdateRegion m_region;
  // The latest ops, a ring of kKeptOps taken once on the first op: a surface
  // that a host keeps painting must not grow with every frame. GetOp numbers
  // ops since ClearOps; those the ring has overwritten are gone.
  static constexpr int kKeptOps = 1024;
  std::vector<RefHostDrawOp> m_ops;
  int m_nOpCount = 0;
};

// A new surface, or null for a side outside 1..REFHOST_SURFACE_MAX_SIDE or when
// memory runs out.
IRefHostSurface* CreateHostSurface(int width, int height);

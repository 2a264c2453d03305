// The reference host's image (component 214): a PNG file whose frames sit side by
// side. The frame count comes from the file name: "<base>@<N>.<ext>" has N frames
// (1 to 9999; "cards@55.png" holds 55), any other name one. The picture's width
// must divide by N.
//
// It draws only onto reference-host surfaces (refhost/render_surface.h), through
// IRefHostSurface::DrawImage, which composites the selected frame with its
// per-pixel alpha times the image's alpha.
#pragma once

#include <string>
#include <vector>

#include "components/host_drawable.h"
#include "zelvo/host/image.h"

class CHostImage final : public THostDrawable<CHostImage, IImage> {
 public:
  CHostImage();

  // The frame count that name announces.
  static int FrameCountFromName(const char* name);

  // 0 without reaching the surface when invisible or empty; else the surface's
  // DrawImage, which records the request even when clip (null: none) misses the
  // frame, and answers whether it painted.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nFrameWidth; }
  int GetHeight() override { return m_nHeight; }

  // name is a host path. 1 when loaded; 0 leaves the image empty. Either way the
  // first frame is selected.
  int Load(const char* name) override;
  void ReservedImage18() override {}
  void ReservedImage19() override {}
  void ReservedImage20() override {}
  void ReservedImage21() override {}
  // Writes one frame's size ({0, 0} when empty); 1 when there is a picture.
  int GetFrameSize(SIZE* out) override;
  void ReservedImage23() override {}
  // Rotation and the other properties an image may be given are accepted and not
  // shown: the reference host draws frames upright.
  int ApplyProperties(IPropertySet* properties) override;
  void ReservedImage25() override {}
  // 0, keeping the selection, for an index outside the frames.
  int SelectFrame(int index) override;
  int GetFrameCount() override { return m_nFrames; }
  void ReservedImage28() override {}
  void ReservedImage29() override {}
  void ReservedImage30() override {}
  void ReservedImage31() override {}
  int Clear() override;

  int GetSelectedFrame() const { return m_nSelected; }
  const std::string& GetName() const { return m_strName; }

 private:
  void Empty();

  std::vector<unsigned> m_pixels;  // the whole strip, 0xAABBGGRR, row by row
  int m_nStripWidth = 0;
  int m_nFrameWidth = 0;
  int m_nHeight = 0;
  int m_nFrames = 0;
  int m_nSelected = 0;
  std::string m_strName;  // what Load was given, for the surface's ops
};

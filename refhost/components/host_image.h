// The reference host's image (component 214): a PNG picture of one or more
// frames (host_picture.h says how the file name counts them), of which the
// selected one is drawn.
//
// Rotation, as a wheel asks for it through properties (ints): PID_ROTATE_ENABLE
// nonzero turns the selected frame by PID_ROTATE_ANGLE degrees clockwise about
// the point (PID_ROTATE_CENTER_X, PID_ROTATE_CENTER_Y) of the frame. That point
// lies between pixels: (2, 2) is the middle of a 4 x 4 frame. The turned picture
// is sampled at the nearest pixel within the frame's own rectangle, which stays
// where the upright frame would be: corners turned out of it are cut, and what
// nothing covers is transparent. Each property keeps its value until it comes
// again, also across Load and Clear; angles count modulo 360.
//
// It draws only onto reference-host surfaces (refhost/render_surface.h), through
// IRefHostSurface::DrawImage, which composites the frame with its per-pixel alpha
// times the image's alpha.
#pragma once

#include <string>
#include <vector>

#include "components/host_drawable.h"
#include "components/host_picture.h"
#include "zelvo/host/image.h"

class CHostImage final : public THostDrawable<CHostImage, IImage> {
 public:
  CHostImage();

  static int FrameCountFromName(const char* name) { return CHostPicture::FrameCountFromName(name); }

  // 0 without reaching the surface when invisible or empty; else the surface's
  // DrawImage, which records the request even when clip (null: none) misses the
  // frame, and answers whether it painted.
  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_picture.GetFrameWidth(); }
  int GetHeight() override { return m_picture.GetHeight(); }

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
  // Takes the rotation properties present as ints; 0 only for a null set.
  int ApplyProperties(IPropertySet* properties) override;
  void ReservedImage25() override {}
  // 0, keeping the selection, for an index outside the frames.
  int SelectFrame(int index) override;
  int GetFrameCount() override { return m_picture.GetFrameCount(); }
  void ReservedImage28() override {}
  void ReservedImage29() override {}
  void ReservedImage30() override {}
  void ReservedImage31() override {}
  int Clear() override;

  int GetSelectedFrame() const { return m_nSelected; }
  const std::string& GetName() const { return m_picture.GetName(); }
  // The angle the frame is drawn at now, 0 to 359; 0 while rotation is off.
  int GetShownAngle() const { return m_bTurned ? m_nAngle : 0; }

 private:
  // Renders the turned frame into m_turned whenever what it shows changed, so
  // that painting only copies.
  void Turn();

  CHostPicture m_picture;
  int m_nSelected = 0;
  int m_bRotate = 0;
  int m_nCenterX = 0;
  int m_nCenterY = 0;
  int m_nAngle = 0;  // 0 to 359
  bool m_bTurned = false;
  std::vector<unsigned> m_turned;  // one frame, rows of its width
};

/*
 * Draws one frame of a picture, upright or turned. Load, SelectFrame, ApplyProperties and Clear
 * change the state and then call Turn, which renders the turned frame into m_turned ahead of time.
 * DrawClipped only chooses between the picture's own pixels and that buffer, going by m_bTurned. A
 * new method that changes the picture, the frame or the rotation must therefore call Turn as well.
 */
#include "components/host_image.h"

#include <cmath>
#include <new>

#include "components/host_paint.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

CHostImage::CHostImage() : THostDrawable(ID_IMAGE) {}

int CHostImage::Load(const char* name) {
  m_nSelected = 0;
  int loaded = m_picture.Load(name) ? 1 : 0;
  // Needed after a failed load too, since m_turned may still hold a frame of the previous picture.
  Turn();
  UpdateVisibleRect();
  return loaded;
}

int CHostImage::GetFrameSize(SIZE* out) {
  if (out == nullptr) return 0;
  *out = SIZE{m_picture.GetFrameWidth(), m_picture.GetHeight()};
  return m_picture.IsEmpty() ? 0 : 1;
}

int CHostImage::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  if (properties->HasInt(PID_ROTATE_ENABLE))
    m_bRotate = properties->GetInt(PID_ROTATE_ENABLE, m_bRotate);
  if (properties->HasInt(PID_ROTATE_CENTER_X))
    m_nCenterX = properties->GetInt(PID_ROTATE_CENTER_X, m_nCenterX);
  if (properties->HasInt(PID_ROTATE_CENTER_Y))
    m_nCenterY = properties->GetInt(PID_ROTATE_CENTER_Y, m_nCenterY);
  if (properties->HasInt(PID_ROTATE_ANGLE)) {
    // The remainder takes the sign of the dividend, so -90 stays -90 and then becomes 270, while
    // 725 becomes 5.
    int angle = properties->GetInt(PID_ROTATE_ANGLE, m_nAngle) % 360;
    m_nAngle = angle < 0 ? angle + 360 : angle;
  }
  Turn();
  return 1;
}

int CHostImage::SelectFrame(int index) {
  if (index < 0 || index >= m_picture.GetFrameCount()) return 0;
  if (index != m_nSelected) {
    m_nSelected = index;
    Turn();
  }
  return 1;
}

int CHostImage::Clear() {
  m_nSelected = 0;
  m_picture.Clear();
  m_turned.clear();
  // clear alone keeps the capacity; this asks for the memory back.
  m_turned.shrink_to_fit();
  Turn();
  UpdateVisibleRect();
  return 1;
}

// Each early return leaves m_bTurned false, so DrawClipped falls back to the upright frame, also
// when the buffer cannot be allocated.
void CHostImage::Turn() {
  m_bTurned = false;
  const unsigned* source = m_picture.FramePixels(m_nSelected);
  // The buffer stays for the next angle: a wheel turns through 0 every turn.
  if (m_bRotate == 0 || m_nAngle == 0 || source == nullptr) return;
  const int width = m_picture.GetFrameWidth();
  const int height = m_picture.GetHeight();
  const int stride = m_picture.GetStride();
  try {
    m_turned.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  } catch (const std::bad_alloc&) {
    m_turned.clear();
    return;
  }
  // Quarter turns exactly, so that they move whole pixels without rounding.
  double c = 0, s = 0;
  switch (m_nAngle) {
    case 90:
      s = 1;
      break;
    case 180:
      c = -1;
      break;
    case 270:
      s = -1;
      break;
    default: {
      const double radians = m_nAngle * 3.14159265358979323846 / 180.0;
      c = std::cos(radians);
      s = std::sin(radians);
    }
  }
  // Each target pixel's centre turned back by the angle names the source pixel
  // it shows; y grows downwards, so a positive angle turns clockwise.
  const double cx = m_nCenterX, cy = m_nCenterY;
  unsigned* target = m_turned.data();
  for (int y = 0; y < height; ++y) {
    const double uy = y + 0.5 - cy;
    for (int x = 0; x < width; ++x) {
      const double ux = x + 0.5 - cx;
      // In a 4 x 4 frame turned 90 degrees about (2, 2), target pixel (3, 0) has ux = 1.5 and uy =
      // -1.5, giving sx = 0.5 and sy = 0.5: it shows source pixel (0, 0), so the top left moves to
      // the top right.
      const double sx = cx + c * ux + s * uy;
      const double sy = cy - s * ux + c * uy;
      unsigned pixel = 0;
      // The range is tested before the casts, which truncate towards zero: -0.3 would otherwise
      // become 0 and smear the edge pixels outwards.
      if (sx >= 0 && sy >= 0 && sx < width && sy < height)
        pixel = source[static_cast<size_t>(sy) * stride + static_cast<size_t>(sx)];
      *target++ = pixel;
    }
  }
  m_bTurned = true;
}

int CHostImage::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (surface == nullptr || !IsVisible() || m_picture.IsEmpty()) return 0;
  IRefHostSurface* target = AsRefHostSurface(surface);
  if (target == nullptr) return 0;
  RefHostImageDraw draw = m_picture.FrameDraw(m_nSelected, x, y, clip, GetAlpha());
  if (m_bTurned) {
    draw.pixels = m_turned.data();
    // m_turned is packed in rows of one frame's width, so the picture's own stride does not apply
    // to it.
    draw.stride = draw.width;
  }
  return target->DrawImage(&draw);
}

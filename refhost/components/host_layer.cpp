#include "components/host_layer.h"

#include <algorithm>
#include <new>

#include "components/host_files.h"
#include "components/host_image.h"
#include "components/png_codec.h"
#include "refhost/host_properties.h"
#include "refhost/render_surface.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"

namespace {

constexpr int kFillModeFill = 1;
constexpr int kNameMax = 1024;

}  // namespace

CHostLayer::CHostLayer() : THostDrawable(ID_LAYER) {}

bool CHostLayer::LoadPicture(const std::string& name) {
  m_pixels.clear();
  m_pixels.shrink_to_fit();
  m_nStripWidth = m_nFrameWidth = m_nPictureHeight = m_nFrames = 0;
  if (name.empty()) return true;
  try {
    std::vector<unsigned char> file;
    int width = 0, height = 0;
    int frames = CHostImage::FrameCountFromName(name.c_str());
    if (ReadHostFile(name.c_str(), &file) && DecodePng(file, &width, &height, &m_pixels) &&
        width % frames == 0) {
      m_nStripWidth = width;
      m_nFrameWidth = width / frames;
      m_nPictureHeight = height;
      m_nFrames = frames;
      return true;
    }
  } catch (const std::bad_alloc&) {
  }
  m_pixels.clear();
  return false;
}

int CHostLayer::ApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return 0;
  bool changed = false;
  if (properties->HasString(REFHOST_PID_LAYER_IMAGE)) {
    char name[kNameMax] = {};
    properties->GetString(REFHOST_PID_LAYER_IMAGE, name, kNameMax, 0);
    if (m_strName != name || (m_nFrames == 0 && name[0] != '\0')) {
      m_strName = name;
      LoadPicture(m_strName);
      changed = true;
    }
  }
  if (properties->HasInt(REFHOST_PID_LAYER_FRAME)) {
    int frame = properties->GetInt(REFHOST_PID_LAYER_FRAME, m_nFrame);
    changed = changed || frame != m_nFrame;
    m_nFrame = frame;
  }
  if (properties->HasInt(REFHOST_PID_LAYER_FILL_MODE)) {
    int mode = properties->GetInt(REFHOST_PID_LAYER_FILL_MODE, m_nFillMode);
    changed = changed || mode != m_nFillMode;
    m_nFillMode = mode;
  }
  if (properties->HasUInt(REFHOST_PID_LAYER_COLOR)) {
    unsigned colour = properties->GetUInt(REFHOST_PID_LAYER_COLOR, m_dwColour);
    changed = changed || colour != m_dwColour;
    m_dwColour = colour;
  }
  return changed ? 1 : 0;
}

int CHostLayer::SetSize(int cx, int cy) {
  m_nWidth = std::max(cx, 0);
  m_nHeight = std::max(cy, 0);
  UpdateVisibleRect();
  return 1;
}

int CHostLayer::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (surface == nullptr || !IsVisible()) return 0;
  RECT box = RectOfSize(x, y, m_nWidth, m_nHeight);
  if (clip != nullptr && !IntersectRect(&box, &box, clip)) return 0;
  if (IsRectEmpty(&box)) return 0;
  int painted = 0;
  if (m_nFillMode == kFillModeFill) {
    surface->FillRect(&box, m_dwColour, GetAlpha());
    painted = 1;
  }
  if (m_nFrames > 0 && m_nFrame >= 0 && m_nFrame < m_nFrames) {
    // Only reference-host surfaces ever reach the reference host (see DrawImage).
    auto* target = static_cast<IRefHostSurface*>(surface);
    if (target->RefHostSurfaceSignature() == REFHOST_SURFACE_SIGNATURE) {
      RefHostImageDraw draw{};
      draw.pixels = m_pixels.data() + static_cast<size_t>(m_nFrame) * m_nFrameWidth;
      draw.width = m_nFrameWidth;
      draw.height = m_nPictureHeight;
      draw.stride = m_nStripWidth;
      draw.x = x;
      draw.y = y;
      draw.clip = &box;
      draw.alpha = GetAlpha();
      draw.name = m_strName.c_str();
      draw.frame = m_nFrame;
      target->DrawImage(&draw);
      painted = 1;
    }
  }
  return painted;
}

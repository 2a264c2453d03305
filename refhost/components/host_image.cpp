#include "components/host_image.h"

#include <cstring>
#include <new>

#include "components/host_files.h"
#include "components/png_codec.h"
#include "zelvo/component_ids.h"
#include "refhost/render_surface.h"

namespace {

constexpr int kMaxFrames = 9999;

}  // namespace

CHostImage::CHostImage() : THostDrawable(ID_IMAGE) {}

int CHostImage::FrameCountFromName(const char* name) {
  if (name == nullptr) return 1;
  const char* file = name;
  for (const char* p = name; *p != '\0'; ++p)
    if (*p == '\\' || *p == '/') file = p + 1;
  const char* end = std::strrchr(file, '.');
  if (end == nullptr) end = file + std::strlen(file);
  const char* at = nullptr;
  for (const char* p = file; p < end; ++p)
    if (*p == '@') at = p;
  if (at == nullptr || at + 1 == end) return 1;
  int count = 0;
  for (const char* p = at + 1; p < end; ++p) {
    if (*p < '0' || *p > '9') return 1;
    count = count * 10 + (*p - '0');
    if (count > kMaxFrames) return 1;
  }
  return count > 0 ? count : 1;
}

void CHostImage::Empty() {
  m_pixels.clear();
  m_pixels.shrink_to_fit();
  m_nStripWidth = m_nFrameWidth = m_nHeight = m_nFrames = m_nSelected = 0;
  m_strName.clear();
}

int CHostImage::Load(const char* name) {
  Empty();
  bool loaded = false;
  try {
    std::vector<unsigned char> file;
    int width = 0, height = 0;
    int frames = FrameCountFromName(name);
    if (ReadHostFile(name, &file) && DecodePng(file, &width, &height, &m_pixels) &&
        width % frames == 0) {
      m_nStripWidth = width;
      m_nFrameWidth = width / frames;
      m_nHeight = height;
      m_nFrames = frames;
      m_strName = name;
      loaded = true;
    }
  } catch (const std::bad_alloc&) {
  }
  if (!loaded) Empty();
  UpdateVisibleRect();
  return loaded ? 1 : 0;
}

int CHostImage::GetFrameSize(SIZE* out) {
  if (out == nullptr) return 0;
  *out = SIZE{m_nFrameWidth, m_nHeight};
  return m_nFrames > 0 ? 1 : 0;
}

int CHostImage::ApplyProperties(IPropertySet* properties) { return properties != nullptr ? 1 : 0; }

int CHostImage::SelectFrame(int index) {
  if (index < 0 || index >= m_nFrames) return 0;
  m_nSelected = index;
  return 1;
}

int CHostImage::Clear() {
  Empty();
  UpdateVisibleRect();
  return 1;
}

int CHostImage::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (surface == nullptr || !IsVisible() || m_nFrames == 0) return 0;
  // Only reference-host surfaces ever reach the reference host (see DrawImage).
  auto* target = static_cast<IRefHostSurface*>(surface);
  if (target->RefHostSurfaceSignature() != REFHOST_SURFACE_SIGNATURE) return 0;
  RefHostImageDraw draw{};
  draw.pixels = m_pixels.data() + static_cast<size_t>(m_nSelected) * m_nFrameWidth;
  draw.width = m_nFrameWidth;
  draw.height = m_nHeight;
  draw.stride = m_nStripWidth;
  draw.x = x;
  draw.y = y;
  draw.clip = clip;
  draw.alpha = GetAlpha();
  draw.name = m_strName.c_str();
  draw.frame = m_nSelected;
  return target->DrawImage(&draw);
}

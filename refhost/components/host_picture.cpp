/*
 * Turns a PNG strip into frames that are drawn without copying their pixels. Sizes and name are
 * set only after reading, decoding and the width check succeed, so a failed load ends with zero
 * frames and FramePixels then answers null for any index.
 */
#include "components/host_picture.h"

#include <cstring>
#include <new>

#include "components/host_files.h"
#include "components/png_codec.h"
#include "factory/fault_plan.h"

namespace {

constexpr int kMaxFrames = 9999;

}  // namespace

int CHostPicture::FrameCountFromName(const char* name) {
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
    // Checked after each digit, so count never passes 99999 and cannot overflow.
    if (count > kMaxFrames) return 1;
  }
  return count > 0 ? count : 1;
}

void CHostPicture::Clear() {
  m_pixels.clear();
  m_pixels.shrink_to_fit();
  m_nStripWidth = m_nFrameWidth = m_nHeight = m_nFrames = 0;
  m_strName.clear();
}

bool CHostPicture::Load(const char* name) {
  Clear();
  if (name == nullptr || name[0] == '\0' || HostFaultPoint(REFHOST_FAULT_IMAGE_LOAD)) return false;
  try {
    std::vector<unsigned char> file;
    int width = 0, height = 0;
    int frames = FrameCountFromName(name);
    // frames is at least 1, so the remainder is defined: 110 pixels at 55 frames gives 2 each, 111
    // fails.
    if (ReadHostFile(name, &file) && DecodePng(file, &width, &height, &m_pixels) &&
        width % frames == 0 && width > 0 && height > 0) {
      m_nStripWidth = width;
      m_nFrameWidth = width / frames;
      m_nHeight = height;
      m_nFrames = frames;
      m_strName = name;
      return true;
    }
  } catch (const std::bad_alloc&) {
  }
  // Drops pixels already decoded when the width check fails.
  Clear();
  return false;
}

const unsigned* CHostPicture::FramePixels(int index) const {
  if (index < 0 || index >= m_nFrames) return nullptr;
  // With frames 10 wide, frame 2 starts at pixel 20 of the top row.
  return m_pixels.data() + static_cast<size_t>(index) * m_nFrameWidth;
}

RefHostImageDraw CHostPicture::FrameDraw(int index, int x, int y, const RECT* clip,
                                         int alpha) const {
  RefHostImageDraw draw{};
  draw.pixels = FramePixels(index);
  draw.width = m_nFrameWidth;
  draw.height = m_nHeight;
  draw.stride = m_nStripWidth;
  draw.x = x;
  draw.y = y;
  draw.clip = clip;
  draw.alpha = alpha;
  // The request borrows pixels, name and clip, so use it before the next Load or Clear.
  draw.name = m_strName.c_str();
  draw.frame = index;
  return draw;
}

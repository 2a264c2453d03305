#include "components/host_surface.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "components/host_files.h"
#include "components/host_rect.h"
#include "components/png_codec.h"

static_assert(sizeof(unsigned) == 4, "pixels are 32-bit");

namespace {

unsigned Channel(unsigned pixel, int shift) { return (pixel >> shift) & 0xff; }

// Source-over with straight (not premultiplied) channels; alpha is the source's
// final alpha, 0 to 255. Rounded to nearest so that an opaque source at full alpha
// lands exactly and a zero alpha leaves the destination exactly as it was.
unsigned Over(unsigned destination, unsigned source, unsigned alpha) {
  if (alpha == 0) return destination;
  unsigned destAlpha = Channel(destination, 24);
  // Over a fully transparent pixel the old colour has no weight, so the source colour is taken
  // whole with its alpha.
  if (alpha == 255 || destAlpha == 0) return (source & 0xffffff) | alpha << 24;
  // Everything scaled by 255 to stay in integers: at most 2 * 255^3.
  unsigned keep = destAlpha * (255 - alpha);
  // The result's alpha times 255. Example: white at alpha 128 over opaque black gives keep 32385
  // and outAlpha255 65025, so alpha 255 and each channel 128. It cannot be zero here, as alpha is
  // at least 1, so it can serve as the divisor below.
  unsigned outAlpha255 = alpha * 255 + keep;
  unsigned result = (outAlpha255 + 127) / 255 << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    unsigned value = (Channel(source, shift) * alpha * 255 + Channel(destination, shift) * keep +
                      outAlpha255 / 2) /
                     outAlpha255;
    result |= value << shift;
  }
  return result;
}

bool IsEmpty(const RECT& rect) { return rect.left >= rect.right || rect.top >= rect.bottom; }

// Whether every pixel of the row is opaque; a reduction without branches.
bool AllOpaque(const unsigned* row, int width) {
  unsigned all = 0xff000000u;
  for (int i = 0; i < width; ++i) all &= row[i];
  return all >= 0xff000000u;
}

// Over onto an opaque destination, where it reduces to a weighted mean per
// channel: the same rounding as Over, which an opaque destination keeps
// opaque, in a loop without branches that the compiler can vectorise.
// sourceAlpha is 0 to 255 per pixel; 0 leaves the destination exactly, 255
// replaces it exactly.
inline unsigned MeanChannel(unsigned destination, unsigned source, unsigned sourceAlpha,
                            int shift) {
  return (Channel(source, shift) * sourceAlpha + Channel(destination, shift) * (255 - sourceAlpha) +
          127) /
         255;
}
// The channels written out: a loop over them would keep GCC at -O2 from
// vectorising the loop over the pixels.
inline unsigned OverOpaque(unsigned destination, unsigned source, unsigned sourceAlpha) {
  return 0xff000000u | MeanChannel(destination, source, sourceAlpha, 0) |
         MeanChannel(destination, source, sourceAlpha, 8) << 8 |
         MeanChannel(destination, source, sourceAlpha, 16) << 16;
}

// One colour at one alpha over a row.
void BlendRow(unsigned* row, int width, unsigned pixel, unsigned alpha) {
  if (AllOpaque(row, width)) {
    for (int i = 0; i < width; ++i) row[i] = OverOpaque(row[i], pixel, alpha);
    return;
  }
  for (int i = 0; i < width; ++i) row[i] = Over(row[i], pixel, alpha);
}

// A row of a picture over a row of the surface, each source pixel's own alpha
// multiplied by alpha (0 to 255).
void CompositeRow(unsigned* row, const unsigned* source, int width, unsigned alpha) {
  if (AllOpaque(row, width)) {
    for (int i = 0; i < width; ++i)
      row[i] = OverOpaque(row[i], source[i], (Channel(source[i], 24) * alpha + 127) / 255);
    return;
  }
  for (int i = 0; i < width; ++i)
    row[i] = Over(row[i], source[i], (Channel(source[i], 24) * alpha + 127) / 255);
}

}  // namespace

IRefHostSurface* CreateHostSurface(int width, int height) {
  // Checked before the constructor, which casts both sides to size_t, where a negative one would
  // become huge.
  if (width < 1 || height < 1 || width > REFHOST_SURFACE_MAX_SIDE ||
      height > REFHOST_SURFACE_MAX_SIDE)
    return nullptr;
  try {
    return new CHostSurface(width, height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

CHostSurface::CHostSurface(int width, int height)
    : m_nWidth(width),
      m_nHeight(height),
      m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0u) {
  ResetUpdateRects();
}

RECT CHostSurface::Clipped(const RECT& rect, const RECT* clip) const {
  RECT bounds = Bounds();
  RECT result{};
  if (!IntersectRect(&result, &rect, &bounds)) return RECT{};
  if (clip != nullptr && !IntersectRect(&result, &result, clip)) return RECT{};
  return result;
}

RefHostDrawOp& CHostSurface::Record(int kind, const RECT& requested, const RECT& drawn,
                                    const RECT* clip) {
  RefHostDrawOp op{};
  op.kind = kind;
  op.requested = requested;
  op.rect = drawn;
  op.hasClip = clip != nullptr ? 1 : 0;
  op.clip = clip != nullptr ? *clip : Bounds();
  op.frame = -1;
  if (m_ops.empty()) m_ops.resize(kKeptOps);
  RefHostDrawOp& slot = m_ops[static_cast<size_t>(m_nOpCount % kKeptOps)];
  slot = op;
  // Past INT_MAX the numbering starts over, as after ClearOps.
  m_nOpCount = m_nOpCount == INT_MAX ? 0 : m_nOpCount + 1;
  return slot;
}

void CHostSurface::BlendRect(const RECT& rect, unsigned pixel, unsigned alpha) {
  if (alpha == 0 || IsEmpty(rect)) return;
  const int width = rect.right - rect.left;
  for (int y = rect.top; y < rect.bottom; ++y) {
    unsigned* row = &m_pixels[static_cast<size_t>(y) * m_nWidth + rect.left];
    if (alpha == 255)
      std::fill_n(row, width, (pixel & 0xffffff) | 0xff000000u);
    else
      BlendRow(row, width, pixel, alpha);
  }
}

int CHostSurface::FillRect(const RECT* rect, unsigned colour, unsigned char alpha) {
  if (rect == nullptr) return 0;
  RECT drawn = Clipped(*rect, nullptr);
  RefHostDrawOp& op = Record(REFHOST_OP_FILL, *rect, drawn, nullptr);
  op.colour = colour;
  op.alpha = alpha;
  BlendRect(drawn, colour, alpha);
  return IsEmpty(drawn) ? 0 : 1;
}

int CHostSurface::FrameRect(const RECT* rect, unsigned colour, const RECT* clip) {
  if (rect == nullptr) return 0;
  RECT drawn = Clipped(*rect, clip);
  RefHostDrawOp& op = Record(REFHOST_OP_FRAME, *rect, drawn, clip);
  op.colour = colour;
  op.alpha = 255;
  // Past this test rect has at least one pixel each way, so the + 1 and - 1 below cannot overflow.
  if (IsEmpty(drawn)) return 0;
  const RECT& r = *rect;
  // The four edges, each clipped on its own; rows take the corners.
  RECT edges[4] = {{r.left, r.top, r.right, r.top + 1},
                   {r.left, r.bottom - 1, r.right, r.bottom},
                   {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                   {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
  int painted = 0;
  for (const RECT& edge : edges) {
    RECT part{};
    // A clip may lie wholly inside the outline, where drawn is not empty but no edge is hit; then
    // painted stays 0.
    if (!IntersectRect(&part, &edge, &drawn)) continue;
    BlendRect(part, colour, 255);
    painted = 1;
  }
  return painted;
}

int CHostSurface::SetUpdateRects(const RECT* rects, int count) {
  if (count < 0 || (rects == nullptr && count > 0)) return 0;
  m_region.SetRects(rects, count);
  return 1;
}

void CHostSurface::ResetUpdateRects() {
  RECT whole = Bounds();
  m_region.SetRects(&whole, 1);
}

int CHostSurface::GetOp(int index, RefHostDrawOp* out) {
  if (out == nullptr || index < 0 || index >= m_nOpCount || index < m_nOpCount - kKeptOps)
    return 0;
  *out = m_ops[static_cast<size_t>(index % kKeptOps)];
  return 1;
}

unsigned CHostSurface::GetPixel(int x, int y) {
  // Outside the surface the answer is 0, the same as for a fully transparent black pixel.
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
  return m_pixels[static_cast<size_t>(y) * m_nWidth + x];
}

void CHostSurface::Fill(unsigned pixel) { std::fill(m_pixels.begin(), m_pixels.end(), pixel); }

int CHostSurface::SavePng(const char* hostPath) {
  if (hostPath == nullptr) return 0;
  std::vector<unsigned char> file;
  if (!EncodePng(m_nWidth, m_nHeight, m_pixels.data(), &file)) return 0;
  return WriteHostFile(hostPath, file.data(), file.size()) ? 1 : 0;
}

int CHostSurface::DrawImage(const RefHostImageDraw* draw) {
  if (draw == nullptr || draw->pixels == nullptr || draw->width < 0 || draw->height < 0 ||
      draw->stride < draw->width)
    return 0;
  RECT requested = RectOfSize(draw->x, draw->y, draw->width, draw->height);
  RECT drawn = Clipped(requested, draw->clip);
  unsigned alpha = static_cast<unsigned>(std::clamp(draw->alpha, 0, 255));
  RefHostDrawOp& op = Record(REFHOST_OP_IMAGE, requested, drawn, draw->clip);
  op.alpha = static_cast<int>(alpha);
  op.x = draw->x;
  op.y = draw->y;
  op.frame = draw->frame;
  if (draw->name != nullptr) {
    std::strncpy(op.name, draw->name, sizeof(op.name) - 1);
    op.name[sizeof(op.name) - 1] = '\0';
  }
  const int width = drawn.right - drawn.left;
  for (int y = drawn.top; y < drawn.bottom; ++y) {
    long long sourceY = static_cast<long long>(y) - draw->y;
    const unsigned* source =
        draw->pixels + sourceY * draw->stride + (static_cast<long long>(drawn.left) - draw->x);
    unsigned* row = &m_pixels[static_cast<size_t>(y) * m_nWidth + drawn.left];
    CompositeRow(row, source, width, alpha);
  }
  return IsEmpty(drawn) ? 0 : 1;
}

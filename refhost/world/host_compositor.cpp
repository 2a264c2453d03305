/*
 * Keeps the damaged part of the window as a list of rectangles that never overlap, and repaints it
 * on request. Damage arrives directly through Invalidate, in window coordinates, or from the
 * tracker through Gather, which shifts it by the container's origin. AddDisjoint clips both kinds
 * to the window and stores only what is not yet covered. Paint then fills the region, draws the
 * container's elements over it and empties it.
 */
#include "world/host_compositor.h"

#include "components/host_rect.h"
#include "zelvo/host/visual_element.h"
#include "zwin/win32.h"

namespace {

// A region of more rectangles than this is painted as its bounding box instead.
constexpr size_t kMaxRegion = 256;

// Up to four pieces of p that lie outside cut, appended to out.
void Subtract(const RECT& p, const RECT& cut, std::vector<RECT>* out) {
  RECT common{};
  // Without overlap p survives whole.
  if (!IntersectRect(&common, &p, &cut)) {
    out->push_back(p);
    return;
  }
  // The bands above and below take p's full width, the side pieces only the height of the overlap,
  // so no two pieces overlap. Cutting (2,2,5,5) out of (0,0,10,10) leaves (0,0,10,2), (0,5,10,10),
  // (0,2,2,5) and (5,2,10,5).
  if (p.top < common.top) out->push_back(RECT{p.left, p.top, p.right, common.top});
  if (common.bottom < p.bottom) out->push_back(RECT{p.left, common.bottom, p.right, p.bottom});
  if (p.left < common.left) out->push_back(RECT{p.left, common.top, common.left, common.bottom});
  if (common.right < p.right)
    out->push_back(RECT{common.right, common.top, p.right, common.bottom});
}

}  // namespace

CHostCompositor::CHostCompositor(CHostElementContainer* container, CHostUpdateTracker* tracker,
                                 int width, int height)
    : m_container(container), m_tracker(tracker), m_rcWindow{0, 0, width, height} {
  m_region.reserve(32);
  m_flushed.reserve(32);
  m_pieces.reserve(32);
  m_next.reserve(32);
  // A window that was never painted is damaged all over.
  m_region.push_back(m_rcWindow);
}

void CHostCompositor::AddDisjoint(const RECT& rect) {
  RECT part{};
  if (!IntersectRect(&part, &rect, &m_rcWindow)) return;
  m_pieces.assign(1, part);
  // Each stored rectangle is cut out of what remains of the new one; the loop ends early once
  // nothing remains, as when the area was already damaged.
  for (size_t i = 0; i < m_region.size() && !m_pieces.empty(); ++i) {
    m_next.clear();
    for (const RECT& piece : m_pieces) Subtract(piece, m_region[i], &m_next);
    m_pieces.swap(m_next);
  }
  m_region.insert(m_region.end(), m_pieces.begin(), m_pieces.end());
  // The 257th rectangle collapses the list into one box, which may repaint undamaged areas but
  // keeps the list short.
  if (m_region.size() > kMaxRegion) {
    RECT all = m_region.front();
    for (const RECT& r : m_region) UnionRect(&all, &all, &r);
    m_region.assign(1, all);
  }
}

void CHostCompositor::Invalidate(const RECT* rect) {
  AddDisjoint(rect != nullptr ? *rect : m_rcWindow);
}

void CHostCompositor::Gather(POINT containerOrigin) {
  // The scratch list must start empty, or earlier damage would be added again.
  m_flushed.clear();
  m_tracker->TakeDamage(&m_flushed);
  for (const RECT& rect : m_flushed)
    AddDisjoint(Offset(rect, containerOrigin.x, containerOrigin.y));
}

int CHostCompositor::Damage(POINT containerOrigin, RECT* buffer, int max) {
  Gather(containerOrigin);
  int count = static_cast<int>(m_region.size());
  // Copies at most max rectangles but returns the full count; the region is left for Paint to
  // clear.
  for (int i = 0; buffer != nullptr && i < count && i < max; ++i)
    buffer[i] = m_region[static_cast<size_t>(i)];
  return count;
}

int CHostCompositor::Paint(IRefHostSurface* surface, POINT containerOrigin) {
  // Returns before Gather, so no damage is lost.
  if (surface == nullptr) return 0;
  Gather(containerOrigin);
  int count = static_cast<int>(m_region.size());
  if (count == 0) return 0;
  // Set before any drawing, so that elements asking the surface for its update region get exactly
  // this damage.
  surface->SetUpdateRects(m_region.data(), count);
  // Opaque, so that translucent elements blend with the background and not with their previous
  // picture.
  for (const RECT& rect : m_region) surface->FillRect(&rect, m_dwBackground, 255);
  // By index: the count is read again in case a drawable changes the container.
  for (int i = 0; i < m_container->Count(); ++i) {
    const RefHostContainerEntry* entry = m_container->Entry(i);
    IVisualElement* element = entry->element;
    if (element->IsVisible() == 0) continue;
    // Container order is painting order: a later entry covers an earlier one.
    element->Draw(surface, SaturatedAdd(entry->x, containerOrigin.x),
                  SaturatedAdd(entry->y, containerOrigin.y));
  }
  m_region.clear();
  return count;
}

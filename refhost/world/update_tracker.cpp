/*
 * Moves rectangles through three lists: m_pending while a batch is open, m_lastFlush for the
 * newest flush alone, and m_damage for what the window has yet to paint. Outside a batch an
 * invalidation flushes at once.
 */
#include "world/update_tracker.h"

#include <algorithm>

#include "world/host_container.h"
#include "zwin/win32.h"

int CHostUpdateTracker::BeginUpdate() {
  ++m_nDepth;
  return 1;
}

int CHostUpdateTracker::EndUpdate() {
  // An unmatched call is refused, so the depth cannot go below zero and upset later batches.
  if (m_nDepth == 0) return 0;
  if (--m_nDepth == 0) Flush();
  return 1;
}

int CHostUpdateTracker::InvalidateElement(IVisualElement* element) {
  RECT rect{};
  if (m_container == nullptr || !m_container->PaintedRect(element, &rect)) return 0;
  Invalidate(rect);
  return 1;
}

void CHostUpdateTracker::Invalidate(const RECT& rect) {
  if (IsRectEmpty(&rect)) return;
  bool known = std::any_of(m_pending.begin(), m_pending.end(),
                           [&](const RECT& other) { return EqualRect(&other, &rect) != 0; });
  if (!known) m_pending.push_back(rect);
  if (m_nDepth == 0) Flush();
}

void CHostUpdateTracker::Flush() {
  if (m_pending.empty()) return;
  // Swapping hands the buffers over without copying; the older flush is then dropped by the clear.
  m_lastFlush.swap(m_pending);
  m_pending.clear();
  ++m_nFlushes;
  // Bounded: many small flushes between two paints collapse into their union.
  constexpr size_t kMaxDamage = 256;
  // With 250 rectangles waiting, a flush of 7 makes 257, and one enclosing rectangle replaces
  // them.
  if (m_damage.size() + m_lastFlush.size() > kMaxDamage) {
    RECT all = m_lastFlush.front();
    for (const RECT& rect : m_damage) UnionRect(&all, &all, &rect);
    for (const RECT& rect : m_lastFlush) UnionRect(&all, &all, &rect);
    m_damage.assign(1, all);
    return;
  }
  m_damage.insert(m_damage.end(), m_lastFlush.begin(), m_lastFlush.end());
}

void CHostUpdateTracker::TakeDamage(std::vector<RECT>* out) {
  out->insert(out->end(), m_damage.begin(), m_damage.end());
  m_damage.clear();
}

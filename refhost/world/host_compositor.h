// The reference host's compositor for one window: it repaints the damage that
// the update tracker flushed (and what the host program invalidated itself) by
// filling it with the window's background and drawing the container's visible
// elements over it in z-order. Each element draws itself through Draw, so its own
// clip rectangle and alpha apply; the surface's update region is the damage, cut
// into disjoint rectangles so that nothing translucent is blended twice.
#pragma once

#include <vector>

#include "refhost/render_surface.h"
#include "world/host_container.h"
#include "world/update_tracker.h"

class CHostCompositor {
 public:
  CHostCompositor(CHostElementContainer* container, CHostUpdateTracker* tracker, int width,
                  int height);

  void SetBackground(unsigned colour) { m_dwBackground = colour; }
  // rect in window coordinates; null: the whole window.
  void Invalidate(const RECT* rect);
  // What the next Paint repaints, window coordinates; copies at most max.
  int Damage(POINT containerOrigin, RECT* buffer, int max);
  // Repaints the damage onto surface and forgets it; answers how many disjoint
  // rectangles it painted. A null surface paints nothing and keeps the damage.
  int Paint(IRefHostSurface* surface, POINT containerOrigin);

 private:
  // Takes the tracker's flushes into m_region as disjoint window rectangles.
  void Gather(POINT containerOrigin);
  void AddDisjoint(const RECT& rect);

  CHostElementContainer* m_container;
  CHostUpdateTracker* m_tracker;
  RECT m_rcWindow;
  unsigned m_dwBackground = 0;
  std::vector<RECT> m_region;
  std::vector<RECT> m_flushed;
  std::vector<RECT> m_pieces;
  std::vector<RECT> m_next;
};

// The reference host's update tracker (IUpdateTracker): invalidated rectangles,
// in container coordinates, collected through nested batches and flushed as one
// repaint request at the outermost EndUpdate.
#pragma once

#include <vector>

#include "zelvo/host/element_container.h"

class CHostElementContainer;

class CHostUpdateTracker final : public IUpdateTracker {
 public:
  CHostUpdateTracker() {
    m_pending.reserve(32);
    m_lastFlush.reserve(32);
    m_damage.reserve(32);
  }
  void SetContainer(CHostElementContainer* container) { m_container = container; }

  int BeginUpdate() override;
  void ReservedUpdateTracker1() override {}
  // 0 for an element the container does not hold.
  int InvalidateElement(IVisualElement* element) override;
  int EndUpdate() override;

  // Repaints rect with the next flush; an empty rectangle is nothing to repaint.
  void Invalidate(const RECT& rect);

  int Depth() const { return m_nDepth; }
  int FlushCount() const { return m_nFlushes; }
  const std::vector<RECT>& Pending() const { return m_pending; }
  const std::vector<RECT>& LastFlush() const { return m_lastFlush; }
  // Every flushed rectangle since the last call, appended to out; the window
  // paints them.
  void TakeDamage(std::vector<RECT>* out);

 private:
  void Flush();

  CHostElementContainer* m_container = nullptr;
  int m_nDepth = 0;
  int m_nFlushes = 0;
  std::vector<RECT> m_pending;
  std::vector<RECT> m_lastFlush;
  std::vector<RECT> m_damage;
};

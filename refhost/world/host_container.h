// The reference host's element container (IElementContainer): the visual
// elements of one window in z-order (index 0 painted first), each at its place in
// container coordinates. Changes that uncover or reorder pixels are handed to the
// update tracker. What it answers where the interface leaves it open is in
// refhost/element_world.h.
#pragma once

#include <vector>

#include "factory/fault_plan.h"
#include "refhost/element_world.h"
#include "world/update_tracker.h"
#include "zelvo/host/element_container.h"

class CHostElementContainer final : public IElementContainer {
 public:
  CHostElementContainer(CHostUpdateTracker* tracker, ITimerService* timers)
      : m_tracker(tracker), m_timers(timers) {
    m_entries.reserve(32);
  }

  void ReservedElementContainer0() override {}
  void ReservedElementContainer1() override {}
  void ReservedElementContainer2() override {}
  int InsertElement(IVisualElement* element, int x, int y, int code) override;
  void ReservedElementContainer4() override {}
  void ReservedElementContainer5() override {}
  int GetElementPosition(IVisualElement* element, POINT* out) override;
  int MoveElement(IVisualElement* element, int x, int y, int flagA, int flagB) override;
  int RemoveElement(IVisualElement* element) override;
  void ReservedElementContainer9() override {}
  void ReservedElementContainer10() override {}
  void ReservedElementContainer11() override {}
  void ReservedElementContainer12() override {}
  // A null anchor is the bottom; an anchor outside the container fails.
  int InsertElementAfter(IVisualElement* anchor, IVisualElement* element, int x, int y) override;
  void ReservedElementContainer14() override {}
  int MoveElementRange(IVisualElement* first, int count, IVisualElement* after) override;
  void ReservedElementContainer16() override {}
  void ReservedElementContainer17() override {}
  void ReservedElementContainer18() override {}
  void ReservedElementContainer19() override {}
  void ReservedElementContainer20() override {}
  void ReservedElementContainer21() override {}
  void ReservedElementContainer22() override {}
  void ReservedElementContainer23() override {}
  void ReservedElementContainer24() override {}
  ITimerService* GetTimerService() override {
    return m_bTimers && !HostFaultPoint(REFHOST_FAULT_SERVICE_LOOKUP) ? m_timers : nullptr;
  }

  // The z-order index of element, -1 when it is not held (or null).
  int IndexOf(IVisualElement* element) const;
  // What element paints, in container coordinates; false when it is not held.
  bool PaintedRect(IVisualElement* element, RECT* out) const;
  int Count() const { return static_cast<int>(m_entries.size()); }
  const RefHostContainerEntry* Entry(int index) const;
  // false: GetTimerService answers null, as a container without a timer does.
  void SetTimerServiceEnabled(bool enabled) { m_bTimers = enabled; }

 private:
  int Insert(int index, IVisualElement* element, int x, int y, int code);
  RECT PaintedRect(const RefHostContainerEntry& entry) const;

  CHostUpdateTracker* m_tracker;
  ITimerService* m_timers;
  bool m_bTimers = true;
  std::vector<RefHostContainerEntry> m_entries;
};

// The reference host's part in showing controls: it hands the controls of a
// subtree the world's container and their place in it, and when an element's
// rectangle changes it moves and re-clips the controls that the change carries
// along, as a real host does for the controls it shows.
// What it does is described in refhost/element_world.h (AttachControls).
#pragma once

#include <vector>

#include "world/element_table.h"
#include "world/host_container.h"
#include "world/host_element_host.h"
#include "world/host_element_tree.h"
#include "world/update_tracker.h"

class CControlPlacer final : public IElementRectObserver {
 public:
  CControlPlacer(CElementTable* table, CHostElementHost* host, CHostElementContainer* container,
                 CHostUpdateTracker* tracker)
      : m_table(table), m_host(host), m_container(container), m_tracker(tracker) {}

  // The number of controls attached in h's subtree (0: every root's).
  int AttachControls(int h);
  void OnElementRectChanged(int h, const RECT& oldRect) override;

 private:
  // h and its live descendants, parents before children.
  std::vector<int> Subtree(int h);
  // Where h's rectangle lies in the container.
  RECT ContainerRect(int h);

  CElementTable* m_table;
  CHostElementHost* m_host;
  CHostElementContainer* m_container;
  CHostUpdateTracker* m_tracker;
};

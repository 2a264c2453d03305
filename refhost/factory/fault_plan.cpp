/*
 * Decides under one mutex whether a creation request fails, by its component ID or by its place in
 * the running count.
 */
#include "factory/fault_plan.h"

void CFaultPlan::FailComponent(int componentId, bool fail) {
  std::lock_guard lock(m_mutex);
  if (fail)
    m_failingIds.insert(componentId);
  else
    m_failingIds.erase(componentId);
}

void CFaultPlan::FailNthCreation(int n) {
  std::lock_guard lock(m_mutex);
  // Counts from now: after 5 creations, n = 2 stores 7, so the second request from here fails.
  m_nFailAt = n > 0 ? m_nCreations + n : 0;
}

void CFaultPlan::Reset() {
  std::lock_guard lock(m_mutex);
  m_failingIds.clear();
  m_nFailAt = 0;
  m_nCreations = 0;
}

bool CFaultPlan::CountAndCheck(int componentId) {
  std::lock_guard lock(m_mutex);
  ++m_nCreations;
  return m_failingIds.count(componentId) != 0 || m_nCreations == m_nFailAt;
}

int CFaultPlan::CreationCount() {
  std::lock_guard lock(m_mutex);
  return m_nCreations;
}

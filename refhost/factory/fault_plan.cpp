/*
 * Turns "the n-th from now" into an absolute number and compares it with running counters as
 * services are requested. A creation advances both its own counter and the shared point counter,
 * so either plan can fail it. One mutex guards all the state.
 */
#include "factory/fault_plan.h"

CFaultPlan& HostFaults() {
  static CFaultPlan plan;
  return plan;
}

void CFaultPlan::FailComponent(int componentId, bool fail) {
  std::lock_guard lock(m_mutex);
  if (fail)
    m_failingIds.insert(componentId);
  else
    m_failingIds.erase(componentId);
}

void CFaultPlan::FailNthCreation(int n) {
  std::lock_guard lock(m_mutex);
  // With 5 creations counted, n = 2 stores 7. Counting starts at 1, so a stored 0 matches no
  // creation.
  m_nFailAt = n > 0 ? m_nCreations + n : 0;
}

void CFaultPlan::FailNthPoint(int n, bool persistent) {
  std::lock_guard lock(m_mutex);
  m_nPointFailAt = n > 0 ? m_nPoints + n : 0;
  m_bPersistent = n > 0 && persistent;
}

void CFaultPlan::Reset() {
  std::lock_guard lock(m_mutex);
  m_failingIds.clear();
  m_nFailAt = 0;
  m_nCreations = 0;
  m_nPointFailAt = 0;
  m_bPersistent = false;
  m_nPoints = 0;
  m_nFailedPoints = 0;
  for (int& count : m_nKindPoints) count = 0;
}

bool CFaultPlan::CountAndCheck(int componentId) {
  std::lock_guard lock(m_mutex);
  ++m_nCreations;
  // Taken before the return, whose || would otherwise skip counting the point when the ID already
  // fails.
  const bool point = CheckPointLocked(REFHOST_FAULT_CREATION);
  return m_failingIds.count(componentId) != 0 || m_nCreations == m_nFailAt || point;
}

bool CFaultPlan::CheckPoint(int kind) {
  std::lock_guard lock(m_mutex);
  return CheckPointLocked(kind);
}

// The caller must hold m_mutex, which is not recursive and so cannot be locked again here.
bool CFaultPlan::CheckPointLocked(int kind) {
  ++m_nPoints;
  // A kind out of range still counts towards the total, but has no counter of its own.
  if (kind >= 0 && kind < REFHOST_FAULT_KIND_COUNT) ++m_nKindPoints[kind];
  const bool fail = m_nPointFailAt > 0 &&
                    (m_nPoints == m_nPointFailAt || (m_bPersistent && m_nPoints > m_nPointFailAt));
  if (fail) ++m_nFailedPoints;
  return fail;
}

int CFaultPlan::CreationCount() {
  std::lock_guard lock(m_mutex);
  return m_nCreations;
}

int CFaultPlan::PointCount(int kind) {
  std::lock_guard lock(m_mutex);
  if (kind < 0) return m_nPoints;
  return kind < REFHOST_FAULT_KIND_COUNT ? m_nKindPoints[kind] : 0;
}

int CFaultPlan::FailedPointCount() {
  std::lock_guard lock(m_mutex);
  return m_nFailedPoints;
}

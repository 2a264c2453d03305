// Which host services fail, so tests can prove that every component survives a
// missing one. Every creation through the factory, file read, image load and
// service lookup is a fault point, counted in the order the host meets them;
// a plan fails the n-th point from now once, or that point and every later one.
#pragma once

#include <mutex>
#include <set>

#include "refhost/refhost_api.h"

class CFaultPlan {
 public:
  void FailComponent(int componentId, bool fail);
  void FailNthCreation(int n);
  // The n-th fault point from now (1 = the next; 0 switches it off), and with
  // persistent every one after it too.
  void FailNthPoint(int n, bool persistent);
  void Reset();
  // Counts one creation request and says whether it must fail.
  bool CountAndCheck(int componentId);
  // Counts one fault point of kind (REFHOST_FAULT_*) and says whether it must fail.
  bool CheckPoint(int kind);
  int CreationCount();
  // Points of kind since the last reset (-1: of every kind); failed ones included.
  int PointCount(int kind);
  // Points that failed since the last reset.
  int FailedPointCount();

 private:
  bool CheckPointLocked(int kind);

  std::mutex m_mutex;
  std::set<int> m_failingIds;
  int m_nFailAt = 0;  // creation number that fails; 0 for none
  int m_nCreations = 0;
  int m_nPointFailAt = 0;  // point number that fails; 0 for none
  bool m_bPersistent = false;
  int m_nPoints = 0;
  int m_nFailedPoints = 0;
  int m_nKindPoints[REFHOST_FAULT_KIND_COUNT] = {};
};

// The host's one plan, for every service of the reference host.
CFaultPlan& HostFaults();
// A fault point of the reference host: true when the service must fail.
inline bool HostFaultPoint(int kind) { return HostFaults().CheckPoint(kind); }

// Which creations the factory refuses, so tests can prove that every component
// survives a missing host service.
#pragma once

#include <mutex>
#include <set>

class CFaultPlan {
 public:
  void FailComponent(int componentId, bool fail);
  void FailNthCreation(int n);
  void Reset();
  // Counts one creation request and says whether it must fail.
  bool CountAndCheck(int componentId);
  int CreationCount();

 private:
  std::mutex m_mutex;
  std::set<int> m_failingIds;
  int m_nFailAt = 0;  // creation number that fails; 0 for none
  int m_nCreations = 0;
};

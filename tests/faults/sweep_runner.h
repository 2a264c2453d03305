// Runs a scenario with one fault point failing, once (only point n) or from n
// on (n and every later one), and checks what the host must see afterwards: no
// exception out of the module, nothing of the module alive, every host
// component given back, and no leak where LeakSanitizer looks.
#pragma once

#include <string>
#include <vector>

#include "scenario.h"
#include "sweep_host.h"

namespace zelvo_faults {

struct RunOutcome {
  int points = 0;        // fault points the run passed
  int failedPoints = 0;  // of which failed
  int kindPoints[REFHOST_FAULT_KIND_COUNT] = {};
  std::vector<std::string> problems;
};

struct SweepTally {
  int points = 0;  // of the clean run
  int kindPoints[REFHOST_FAULT_KIND_COUNT] = {};
  int runs = 0;
  int failures = 0;                        // runs with a problem
  std::vector<std::string> firstProblems;  // a few, for the report
};

class SweepRunner {
 public:
  explicit SweepRunner(SweepHost& host) : m_host(host) {}

  // failAt 0: no point fails.
  RunOutcome RunOnce(const Scenario& scenario, int failAt, bool persistent);
  // The clean run, then for every n of Points (all of them, or the sample)
  // point n failed once and from n on.
  // only > 0: that point alone (once, or from there on when onlyPersistent).
  SweepTally Sweep(const Scenario& scenario, bool everyPoint, int only = 0,
                   bool onlyPersistent = false);

 private:
  bool LeakFree(std::string* why);

  SweepHost& m_host;
};

// The n at which a sweep fails points, of `points` in the clean run: every one,
// or the first two, the last two and a fixed stride between (about `samples`).
std::vector<int> PointsToFail(int points, bool everyPoint, int samples);

}  // namespace zelvo_faults

/*
 * Counts the fault points a scenario passes when nothing fails, then reruns it with chosen points
 * failing and gathers what went wrong as lines of text. Sweep needs the clean count first, because
 * PointsToFail picks from the range 1 to that count; RunOnce carries out each single run. The runs
 * share one SweepHost, so RunOnce judges by the change in the host's counters and disarms the
 * fault plan before it returns. Problems travel from the ScenarioContext into the RunOutcome and
 * from there into the tally.
 */
#include "sweep_runner.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>

#include "debug_capture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace zelvo_faults {

namespace {

constexpr int kSamples = 24;
#if defined(__SANITIZE_ADDRESS__)
// Off after the first leak, which every later check in the program would repeat.
bool g_bLeakChecks = true;
#endif
constexpr size_t kProblemsKept = 8;

std::string RunName(const Scenario& scenario, int failAt, bool persistent) {
  if (failAt == 0) return std::string(scenario.name) + ", clean";
  return std::string(scenario.name) + ", point " + std::to_string(failAt) +
         (persistent ? " and on" : " once");
}

// Turns an exception into a recorded problem and returns normally, so the steps after it, above
// all the release, still happen.
template <class Fn>
void Guarded(ScenarioContext& context, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    context.Problem(std::string("an exception crossed into the host in ") + what + ": " + e.what());
  } catch (...) {
    context.Problem(std::string("an exception crossed into the host in ") + what);
  }
}

}  // namespace

// Returns ascending numbers without duplicates, none for 0 points. With 100 points and 24 samples
// the stride is 100 / 20 = 5, giving 1, 6, ... 96, and the ends add 2, 99 and 100: 23 in all. With
// 25 to 39 points the stride is 1, so each one is taken although that exceeds the sample count.
std::vector<int> PointsToFail(int points, bool everyPoint, int samples) {
  std::set<int> chosen;
  if (everyPoint || points <= samples) {
    for (int n = 1; n <= points; ++n) chosen.insert(n);
  } else {
    const int stride = std::max(1, points / std::max(1, samples - 4));
    for (int n = 1; n <= points; n += stride) chosen.insert(n);
    for (int n : {1, 2, points - 1, points}) chosen.insert(n);
  }
  return {chosen.begin(), chosen.end()};
}

bool SweepRunner::LeakFree(std::string* why) {
#if defined(__SANITIZE_ADDRESS__)
  if (!g_bLeakChecks) return true;
  // The recoverable check returns nonzero on a leak and lets the program go on, so the sweep can
  // report it like other problems.
  if (__lsan_do_recoverable_leak_check() == 0) return true;
  g_bLeakChecks = false;
  *why = "LeakSanitizer found a leak (its report above; later runs are not checked for leaks)";
  return false;
#else
  (void)why;
  return true;
#endif
}

RunOutcome SweepRunner::RunOnce(const Scenario& scenario, int failAt, bool persistent) {
  RunOutcome outcome;
  CRefHostClient* client = m_host.Client();
  // Relative to the run's start, so that one run's leak is not every later run's.
  const int hostLiveBefore = client->LiveCount(-1);
  // False if an earlier run left a component alive; the check after the release is then skipped,
  // so the same leftover is not blamed on this run too.
  const bool moduleEmptyBefore = m_host.CanUnloadNow() == 1;
  IRefHostWorld* world = m_host.NewWorld(kWorldWidth, kWorldHeight);
  IRefHostSurface* surface = client->CreateSurface(kWorldWidth, kWorldHeight);
  if (world == nullptr || surface == nullptr) {
    outcome.problems.push_back("the host made no world or surface");
  } else {
    world->SetTimerInterval(0);
    ScenarioContext context(m_host, world, surface);
    std::unique_ptr<ScenarioRun> run = scenario.make();
    run->Prepare(context);
    m_host.Reconfigure();
    // The baselines are taken after Prepare, so points passed while preparing are not counted.
    const int pointsBefore = client->FaultPointCount(-1);
    const int failedBefore = client->FailedPointCount();
    int kindsBefore[REFHOST_FAULT_KIND_COUNT];
    for (int kind = 0; kind < REFHOST_FAULT_KIND_COUNT; ++kind)
      kindsBefore[kind] = client->FaultPointCount(kind);
    zelvo_test::DebugCapture capture;
    client->FailNthPoint(failAt, persistent ? 1 : 0);
    // The plan stays armed through the run and the release, so the clean-up has to cope with
    // failing points as well.
    Guarded(context, "the run", [&] { run->Run(context); });
    // What the run did not release, the host releases now: it must still go.
    Guarded(context, "the release", [&] { context.ReleaseLeftovers(); });
    // Whatever the host still holds of a released component, it would call or draw.
    if (world->GetTimerSinkCount() != 0)
      context.Problem(std::to_string(world->GetTimerSinkCount()) +
                      " timer sinks left with the host's timer service");
    if (world->GetContainerCount() != 0)
      context.Problem(std::to_string(world->GetContainerCount()) +
                      " elements left in the host's container");
    // Without this a persistent failure would reach the teardown below and the next run.
    client->FailNthPoint(0, 0);
    const std::string said = capture.Text();
    // A failed creation says so; a clean-up cut short may leave the host calling.
    if (context.nullCreations > 0 && said.find("Zelvo[Error]") == std::string::npos)
      context.Problem("CreateComponent answered null without a \"Zelvo[Error]\" line");
    if (said.find("Uninitialise of component") != std::string::npos)
      context.Problem("a release's clean-up was cut short");
    outcome.points = client->FaultPointCount(-1) - pointsBefore;
    outcome.failedPoints = client->FailedPointCount() - failedBefore;
    for (int kind = 0; kind < REFHOST_FAULT_KIND_COUNT; ++kind)
      outcome.kindPoints[kind] = client->FaultPointCount(kind) - kindsBefore[kind];
    outcome.problems = context.problems;
  }
  // The scenario's run and context ended with the block above, before the world and surface they
  // were given. These two go before the live count is compared.
  if (surface != nullptr) surface->Destroy();
  if (world != nullptr) world->Destroy();

  if (moduleEmptyBefore && m_host.CanUnloadNow() != 1)
    outcome.problems.push_back("components of the module still alive after the release");
  const int hostLive = client->LiveCount(-1);
  if (hostLive != hostLiveBefore)
    outcome.problems.push_back(std::to_string(hostLive - hostLiveBefore) +
                               " host components not given back");
  // A failure can change the path, so a run may end before its point: with failAt 30 and 28 points
  // passed, nothing is wrong.
  if (failAt > 0 && failAt <= outcome.points && outcome.failedPoints == 0)
    outcome.problems.push_back("point " + std::to_string(failAt) + " was reached and did not fail");
  std::string leak;
  if (!LeakFree(&leak)) outcome.problems.push_back(leak);
  for (std::string& problem : outcome.problems)
    problem = RunName(scenario, failAt, persistent) + ": " + problem;
  return outcome;
}

SweepTally SweepRunner::Sweep(const Scenario& scenario, bool everyPoint, int only,
                              bool onlyPersistent) {
  SweepTally tally;
  auto note = [&](const RunOutcome& outcome) {
    ++tally.runs;
    if (outcome.problems.empty()) return;
    ++tally.failures;
    for (const std::string& problem : outcome.problems) {
      std::printf("sweep problem: %s\n", problem.c_str());
      if (tally.firstProblems.size() < kProblemsKept) tally.firstProblems.push_back(problem);
    }
  };
  // Once to settle what a first run makes for good (the host's caches), then the count.
  note(RunOnce(scenario, 0, false));
  const RunOutcome clean = RunOnce(scenario, 0, false);
  note(clean);
  tally.points = clean.points;
  for (int kind = 0; kind < REFHOST_FAULT_KIND_COUNT; ++kind)
    tally.kindPoints[kind] = clean.kindPoints[kind];
  if (only > 0) {
    note(RunOnce(scenario, only, onlyPersistent));
    return tally;
  }
  // Two runs a point: 23 chosen points make 46 runs, 48 with the two clean ones.
  for (int n : PointsToFail(clean.points, everyPoint, kSamples)) {
    note(RunOnce(scenario, n, false));
    note(RunOnce(scenario, n, true));
  }
  return tally;
}

}  // namespace zelvo_faults

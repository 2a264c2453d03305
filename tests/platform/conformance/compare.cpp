/*
 * Matches the result lines of two runs by case id and reports where their outputs disagree. The
 * inputs are checked first, since outputs can be compared only if both sides drew the same cases.
 * After that each Linux case is looked up among the Windows ones, and a difference is either
 * counted under the first accepted reason that applies or reported. Windows cases left unmatched
 * at the end count as missing, as do Linux cases without a partner.
 */
#include "compare.h"

#include <map>
#include <string>

namespace conformance {

namespace {

// Whether both sides drew the same inputs for the cases they share. When they did not,
// their generators disagree, and every case after the first would show as a fault of
// the layer; the report names the first such case instead.
bool SameDraws(const std::vector<CaseLine>& linuxCases, const std::vector<CaseLine>& windowsCases,
               FILE* out) {
  // The map points into windowsCases, which must stay unchanged while it is in use. The same holds
  // for the map in CompareResults.
  std::map<std::string, const CaseLine*> windowsById;
  for (const CaseLine& line : windowsCases) windowsById[line.id] = &line;
  const CaseLine* firstLinux = nullptr;
  const CaseLine* firstWindows = nullptr;
  int other = 0;
  int shared = 0;
  for (const CaseLine& linuxCase : linuxCases) {
    auto found = windowsById.find(linuxCase.id);
    // A case on one side only says nothing about the generators; CompareResults reports it as
    // missing.
    if (found == windowsById.end()) continue;
    ++shared;
    if (found->second->input == linuxCase.input) continue;
    if (++other == 1) {
      firstLinux = &linuxCase;
      firstWindows = found->second;
    }
  }
  if (other == 0) return true;
  std::fprintf(out,
               "the two sides drew different cases: %d of %d inputs differ, so their "
               "generators disagree and no output was compared\n"
               "first at %s\n  input (Linux):   %s\n  input (Windows): %s\n",
               other, shared, firstLinux->id.c_str(), firstLinux->input.c_str(),
               firstWindows->input.c_str());
  return false;
}

}  // namespace

bool CompareResults(const std::vector<CaseLine>& linuxCases,
                    const std::vector<CaseLine>& windowsCases, FILE* out, FILE* all) {
  // Limits the lines printed to `out`, not the counting: the summary still has the full numbers.
  // Missing cases of both sides share one limit.
  constexpr int kShown = 15;
  if (!SameDraws(linuxCases, windowsCases, out)) return false;
  const std::vector<AcceptedDifference>& accepted = AcceptedDifferences();
  std::map<std::string, const CaseLine*> windowsById;
  for (const CaseLine& line : windowsCases) windowsById[line.id] = &line;

  std::vector<int> acceptedCounts(accepted.size(), 0);
  int differing = 0;
  int missing = 0;
  for (const CaseLine& linuxCase : linuxCases) {
    auto found = windowsById.find(linuxCase.id);
    if (found == windowsById.end()) {
      if (++missing <= kShown) std::fprintf(out, "only on Linux: %s\n", linuxCase.id.c_str());
      continue;
    }
    const CaseLine& windowsCase = *found->second;
    // Erasing leaves the Windows-only cases in the map for the loop below. windowsCase stays
    // valid, as it refers to the vector's element and not to the map's entry.
    windowsById.erase(found);
    if (linuxCase.input == windowsCase.input && linuxCase.output == windowsCase.output) continue;
    bool excused = false;
    for (size_t i = 0; i < accepted.size() && !excused; ++i) {
      if (accepted[i].applies(linuxCase, windowsCase)) {
        ++acceptedCounts[i];
        excused = true;
      }
    }
    if (excused) continue;
    if (all) {
      std::fprintf(all, "%s\t%s\tWindows: %s\tLinux: %s\n", linuxCase.id.c_str(),
                   linuxCase.input.c_str(), windowsCase.output.c_str(), linuxCase.output.c_str());
    }
    if (++differing <= kShown) {
      std::fprintf(out, "differs: %s\n  input:   %s\n", linuxCase.id.c_str(), linuxCase.input.c_str());
      std::fprintf(out, "  Windows: %s\n  Linux:   %s\n", windowsCase.output.c_str(),
                   linuxCase.output.c_str());
    }
  }
  for (const auto& [id, line] : windowsById) {
    if (++missing <= kShown) std::fprintf(out, "only on Windows: %s\n", id.c_str());
  }
  std::fprintf(out, "%zu cases on Linux, %zu on Windows: %d differ, %d missing on one side\n",
               linuxCases.size(), windowsCases.size(), differing, missing);
  for (size_t i = 0; i < accepted.size(); ++i) {
    std::fprintf(out, "  accepted %4d: %s\n", acceptedCounts[i], accepted[i].why);
  }
  // Without the last condition two empty result lists would pass, having nothing that differs.
  return differing == 0 && missing == 0 && !linuxCases.empty();
}

}  // namespace conformance

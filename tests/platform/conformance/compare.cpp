#include "compare.h"

#include <map>
#include <string>

namespace conformance {

bool CompareResults(const std::vector<CaseLine>& linuxCases,
                    const std::vector<CaseLine>& windowsCases, FILE* out, FILE* all) {
  constexpr int kShown = 15;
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
    windowsById.erase(found);
    if (linuxCase.input == windowsCase.input && linuxCase.output == windowsCase.output) continue;
    bool excused = false;
    for (size_t i = 0; i < accepted.size() && !excused; ++i) {
      if (linuxCase.input == windowsCase.input && accepted[i].applies(linuxCase, windowsCase)) {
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
      if (windowsCase.input != linuxCase.input) {
        std::fprintf(out, "  input (Windows): %s\n", windowsCase.input.c_str());
      }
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
  return differing == 0 && missing == 0 && !linuxCases.empty();
}

}  // namespace conformance

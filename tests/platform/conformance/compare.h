// Compares the Linux layer's results with the real functions' results, case by case.
#pragma once

#include <cstdio>
#include <vector>

#include "results.h"

namespace conformance {

// A difference the comparison lets pass: where Wine is not Windows and the layer
// follows Windows, or where Windows' answer is absurd and the module never relies
// on it. `applies` sees the same case from both sides.
struct AcceptedDifference {
  const char* why;
  bool (*applies)(const CaseLine& linuxCase, const CaseLine& windowsCase);
};

const std::vector<AcceptedDifference>& AcceptedDifferences();

// Prints a summary and the first differing cases to `out`, and every one to `all`
// unless null; true when every case is on both sides and each difference is accepted.
// Where the two sides drew other inputs for a case, it says so and compares nothing.
bool CompareResults(const std::vector<CaseLine>& linuxCases,
                    const std::vector<CaseLine>& windowsCases, FILE* out, FILE* all);

}  // namespace conformance

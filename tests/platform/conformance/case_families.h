// Each family draws its cases from the seed, runs them through the Win32 calls and
// adds one result line per case. They run in the current directory, which must be
// an empty folder of their own.
#pragma once

#include <cstdint>

#include "results.h"

namespace conformance {

// How many cases each family draws; the total is a few thousand.
struct CaseCounts {
  int profileFiles = 900;  // five lookups each
  int rectangles = 2500;
  int moduleNames = 400;  // GetModuleHandleA; a quarter as many LoadLibraryA
};

void RunProfileCases(uint64_t seed, int files, Results& results);
void RunRectCases(uint64_t seed, int count, Results& results);
void RunModuleCases(uint64_t seed, int drawn, Results& results);
void RunEnvironmentCases(uint64_t seed, Results& results);

}  // namespace conformance

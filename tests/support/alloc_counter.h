// Counts the allocations a piece of a test makes. Linking zelvo_alloc_counter
// replaces the program's global allocation functions, so a program that links
// it should hold only tests that count: nothing else then runs with them.
#pragma once

#include <utility>

namespace zelvo_test {

enum class AllocationOrigin {
  kAnywhere,
  // Only what the program's own code asks for. Where a loaded module shares
  // the program's allocation functions (ELF), the reference host's drawing and
  // bookkeeping are its business, not the code under test.
  kThisProgram,
  // Only what one loaded module's own code asks for (StartCountingModuleAllocations);
  // on ELF only, where the module shares the program's allocation functions.
  kLoadedModule,
  // Both of the above: the module's code linked into the program and the
  // parts a loaded copy of it makes (StartCountingCodeAllocations).
  kThisProgramOrLoadedModule,
};

// Counting starts from zero; it does not nest.
void StartCountingAllocations(AllocationOrigin origin);
// Counts only the calls made from the loaded module that holds addressInModule
// (any of its functions, an export found with GetProcAddress). What it asks of
// a shared C++ library that allocates for it lies outside the module.
void StartCountingModuleAllocations(const void* addressInModule);
// Counts the program's own calls and, on ELF, those of the loaded module that
// holds addressInModule; on Windows that module's allocations never reach the
// program's allocation functions and only the program's own are counted.
void StartCountingCodeAllocations(const void* addressInModule);
// The allocations since the start.
int StopCountingAllocations();

template <class Fn>
int CountAllocations(Fn&& fn, AllocationOrigin origin = AllocationOrigin::kAnywhere) {
  StartCountingAllocations(origin);
  std::forward<Fn>(fn)();
  return StopCountingAllocations();
}

template <class Fn>
int CountCodeAllocations(const void* addressInModule, Fn&& fn) {
  StartCountingCodeAllocations(addressInModule);
  std::forward<Fn>(fn)();
  return StopCountingAllocations();
}

template <class Fn>
int CountOwnAllocations(Fn&& fn) {
  return CountAllocations(std::forward<Fn>(fn), AllocationOrigin::kThisProgram);
}

// 1 where the counter sees the program's own allocations: each counting test
// checks it first, so that its zeros mean something.
inline int CountOneOwnAllocation() {
  return CountOwnAllocations([] {
    int* volatile p = new int(1);
    delete p;
  });
}

}  // namespace zelvo_test

// Counts the allocations a piece of a test makes, and fails the one a test names. Linking
// zelvo_alloc_counter replaces the program's global allocation functions, so a program that links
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

// While counting, the n-th counted allocation (1 = the first) fails as when
// memory runs out, and with persistent every one after it: the throwing forms
// of operator new throw std::bad_alloc, the nothrow forms answer null. 0
// switches it off; the stop does too.
void FailCountedAllocation(int n, bool persistent = false);
// How many counted allocations failed since the start.
int FailedAllocationCount();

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

// Runs run() once to count its own allocations, then again for each of them
// failing, once and from there on; after every run check(n, persistent) looks
// at what it left (n 0: the clean run). Answers how many allocations the clean
// run made, so that a test can insist there were some. prepare(), before each
// run, is neither counted nor failed: for a run that needs fresh state made
// each time (a control not yet attached).
template <class Prepare, class Run, class Check>
int ForEachFailedOwnAllocation(Prepare&& prepare, Run&& run, Check&& check) {
  prepare();
  const int count = CountOwnAllocations(run);
  check(0, false);
  for (int n = 1; n <= count; ++n)
    for (bool persistent : {false, true}) {
      prepare();
      StartCountingAllocations(AllocationOrigin::kThisProgram);
      FailCountedAllocation(n, persistent);
      run();
      StopCountingAllocations();
      check(n, persistent);
    }
  return count;
}

template <class Run, class Check>
int ForEachFailedOwnAllocation(Run&& run, Check&& check) {
  return ForEachFailedOwnAllocation([] {}, run, check);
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

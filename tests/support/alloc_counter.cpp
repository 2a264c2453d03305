#include "alloc_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace {

bool g_bCounting = false;
zelvo_test::AllocationOrigin g_origin = zelvo_test::AllocationOrigin::kAnywhere;
// Where the counted module lies, when only one loaded module's own calls count.
const void* g_pCountedModule = nullptr;
int g_nAllocations = 0;
int g_nFailAt = 0;
bool g_bFailOn = false;
int g_nFailed = 0;

// Whether the caller lies in this program rather than in a loaded module. A
// Windows module has allocation functions of its own, so everything that
// reaches these lies in the program.
bool CalledFromHere(const void* caller) {
#ifndef _WIN32
  Dl_info own{}, from{};
  static const int marker = 0;
  if (dladdr(&marker, &own) == 0 || dladdr(caller, &from) == 0) return true;
  return own.dli_fbase == from.dli_fbase;
#else
  (void)caller;
  return true;
#endif
}

// Whether the caller lies in the loaded module at g_pCountedModule. A Windows
// module allocates with functions of its own, which never reach these.
bool CalledFromModule(const void* caller) {
#ifndef _WIN32
  Dl_info from{};
  return dladdr(caller, &from) != 0 && from.dli_fbase == g_pCountedModule;
#else
  (void)caller;
  return false;
#endif
}

bool Counts(const void* caller) {
  switch (g_origin) {
    case zelvo_test::AllocationOrigin::kAnywhere:
      return true;
    case zelvo_test::AllocationOrigin::kThisProgram:
      return CalledFromHere(caller);
    case zelvo_test::AllocationOrigin::kLoadedModule:
      return CalledFromModule(caller);
    case zelvo_test::AllocationOrigin::kThisProgramOrLoadedModule:
      return CalledFromHere(caller) || CalledFromModule(caller);
  }
  return true;
}

// Not inlined, so that the return address each operator passes is its caller's.
__attribute__((noinline)) void* Allocate(std::size_t size, const void* caller) {
  if (g_bCounting && Counts(caller)) {
    ++g_nAllocations;
    if (g_nFailAt > 0 &&
        (g_nAllocations == g_nFailAt || (g_bFailOn && g_nAllocations > g_nFailAt))) {
      ++g_nFailed;
      return nullptr;
    }
  }
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace zelvo_test {

void StartCountingAllocations(AllocationOrigin origin) {
  g_nAllocations = 0;
  g_nFailed = 0;
  g_origin = origin;
  g_bCounting = true;
}

namespace {

void FindCountedModule(const void* addressInModule) {
#ifndef _WIN32
  Dl_info module{};
  g_pCountedModule = dladdr(addressInModule, &module) != 0 ? module.dli_fbase : nullptr;
#else
  (void)addressInModule;
  g_pCountedModule = nullptr;
#endif
}

}  // namespace

void StartCountingModuleAllocations(const void* addressInModule) {
  FindCountedModule(addressInModule);
  StartCountingAllocations(AllocationOrigin::kLoadedModule);
}

void StartCountingCodeAllocations(const void* addressInModule) {
  FindCountedModule(addressInModule);
  StartCountingAllocations(AllocationOrigin::kThisProgramOrLoadedModule);
}

int StopCountingAllocations() {
  g_bCounting = false;
  g_nFailAt = 0;
  g_bFailOn = false;
  return g_nAllocations;
}

void FailCountedAllocation(int n, bool persistent) {
  g_nFailAt = n > 0 ? n : 0;
  g_bFailOn = n > 0 && persistent;
}

int FailedAllocationCount() { return g_nFailed; }

}  // namespace zelvo_test

void* operator new(std::size_t size) {
  if (void* p = Allocate(size, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size, __builtin_return_address(0))) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, __builtin_return_address(0));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

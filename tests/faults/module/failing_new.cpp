// The module's own allocation functions, for the fault sweep's build of the
// module only: each allocation asks the program's hook first and fails when the
// hook says so, the throwing forms with std::bad_alloc and the nothrow forms
// with null. The version script (ELF) and the static runtime (Windows) keep
// these for the module's own code, whatever the program and its sanitizer use.
#include <cstddef>
#include <cstdlib>
#include <new>

#include "failing_new.h"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

PFN_ZelvoAllocationHook g_hook = nullptr;

bool MustFail() { return g_hook != nullptr && g_hook(ZELVO_FAULT_ALLOCATION) != 0; }

#if defined(_WIN32)
void* Take(std::size_t size, bool) { return std::malloc(size == 0 ? 1 : size); }
void Give(void* p, bool) { std::free(p); }
#else
// The process's own operator new and delete, which the sanitizer pairs: the C++
// library's copies of std::string and the like, outside this module, allocate
// with them, and what they allocate may be freed here and the other way round.
typedef void* (*NewFn)(std::size_t, const std::nothrow_t&);
typedef void (*DeleteFn)(void*);

template <class Fn>
Fn Resolve(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

void* Take(std::size_t size, bool array) {
  static const NewFn single = Resolve<NewFn>("_ZnwjRKSt9nothrow_t");
  static const NewFn many = Resolve<NewFn>("_ZnajRKSt9nothrow_t");
  const NewFn take = array ? many : single;
  return take != nullptr ? take(size, std::nothrow) : std::malloc(size == 0 ? 1 : size);
}

void Give(void* p, bool array) {
  static const DeleteFn single = Resolve<DeleteFn>("_ZdlPv");
  static const DeleteFn many = Resolve<DeleteFn>("_ZdaPv");
  const DeleteFn give = array ? many : single;
  if (give != nullptr)
    give(p);
  else
    std::free(p);
}
#endif

void* Allocate(std::size_t size, bool array) { return MustFail() ? nullptr : Take(size, array); }

// With ZELVO_SWEEP_TRACE set, where each std::bad_alloc starts (sanitizer builds),
// to find the call that lets it out.
[[noreturn]] void Throw() {
#if defined(__SANITIZE_ADDRESS__)
  static const bool trace = std::getenv("ZELVO_SWEEP_TRACE") != nullptr;
  if (trace) __sanitizer_print_stack_trace();
#endif
  throw std::bad_alloc();
}

}  // namespace

bool FaultHookFails(int kind) { return g_hook != nullptr && g_hook(kind) != 0; }

extern "C" FAULTS_EXPORT void ZelvoFaultSetAllocationHook(PFN_ZelvoAllocationHook hook) {
  g_hook = hook;
}

void* operator new(std::size_t size) {
  if (void* p = Allocate(size, false)) return p;
  Throw();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size, true)) return p;
  Throw();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, false);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, true);
}
void operator delete(void* p) noexcept { Give(p, false); }
void operator delete[](void* p) noexcept { Give(p, true); }
void operator delete(void* p, std::size_t) noexcept { Give(p, false); }
void operator delete[](void* p, std::size_t) noexcept { Give(p, true); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p, false); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p, true); }

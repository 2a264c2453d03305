/*
 * Implements the critical section calls by building a recursive pthread mutex inside the caller's
 * own storage, which must therefore stay in place from initialisation to deletion.
 */
#include <pthread.h>

#include <new>

#include "zwin/win32.h"

static_assert(sizeof(pthread_mutex_t) <= sizeof(CRITICAL_SECTION),
              "a pthread mutex must fit in CRITICAL_SECTION's storage");
static_assert(alignof(pthread_mutex_t) <= alignof(CRITICAL_SECTION),
              "CRITICAL_SECTION's storage must be aligned for a pthread mutex");

namespace {
pthread_mutex_t* MutexOf(LPCRITICAL_SECTION section) {
  // The storage is declared as an array of pointers, so launder is needed to reach the mutex
  // object that placement new built there.
  return std::launder(reinterpret_cast<pthread_mutex_t*>(section->opaque));
}
}  // namespace

void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  // The owning thread may enter again, as on Windows; a default mutex could deadlock. Each
  // successful enter needs its own leave.
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(::new (static_cast<void*>(section->opaque)) pthread_mutex_t, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section) {
  pthread_mutex_lock(MutexOf(section));
}

BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section) {
  return pthread_mutex_trylock(MutexOf(section)) == 0 ? TRUE : FALSE;
}

void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section) {
  pthread_mutex_unlock(MutexOf(section));
}

void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section) {
  pthread_mutex_destroy(MutexOf(section));
}

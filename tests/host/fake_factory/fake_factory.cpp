// Factory modules that go wrong: one without the CreateComponent export, one
// whose CreateComponent has nothing to give.
#include "zelvo/component.h"

#if defined(_WIN32)
#define FAKE_EXPORT
#else
#define FAKE_EXPORT __attribute__((visibility("default")))
#endif

#if defined(FAKE_FACTORY_RETURNS_NULL)
extern "C" FAKE_EXPORT IComponent* CreateComponent(int, int) { return nullptr; }
#else
extern "C" FAKE_EXPORT int CreateSomethingElse(int, int) { return 0; }
#endif

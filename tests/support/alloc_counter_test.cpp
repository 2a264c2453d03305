// Which allocations each origin counts. The profiled scene's figure of the
// module's own allocations rests on kLoadedModule telling the module's calls
// from the program's and the reference host's.
#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include "alloc_counter.h"
#include "debug_capture.h"
#include "loaded_module.h"
#include "refhost_session.h"
#include "zelvo/component_ids.h"
#include "zelvo/module_exports.h"

namespace zelvo_test {
namespace {

class AllocationOriginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    ASSERT_NE(m_module.Handle(), nullptr) << m_module.Path();
    m_module.Export<PFN_SetDLLRegistry>(ZELVO_EXPORT_SET_DLL_REGISTRY)(
        m_folder.PathOf("Zelvo.ini").c_str());
    m_create = m_module.Export<PFN_CreateComponent>(ZELVO_EXPORT_CREATE_COMPONENT);
    ASSERT_NE(m_create, nullptr);
  }
  void TearDown() override {
    if (m_module.Handle() != nullptr)
      m_module.Export<PFN_SetDLLRegistry>(ZELVO_EXPORT_SET_DLL_REGISTRY)(nullptr);
    m_session.Finish();
  }

  // What the loaded module's CreateComponent and Release of a cell grid allocate.
  void ModuleWork() {
    IComponent* component = m_create(ID_CELL_GRID, 0);
    ASSERT_NE(component, nullptr);
    component->Release(0);
  }

  int Count(AllocationOrigin origin, const std::function<void()>& work) {
    if (origin == AllocationOrigin::kLoadedModule) {
      StartCountingModuleAllocations(reinterpret_cast<const void*>(m_create));
      work();
      return StopCountingAllocations();
    }
    if (origin == AllocationOrigin::kThisProgramOrLoadedModule)
      return CountCodeAllocations(reinterpret_cast<const void*>(m_create), work);
    return CountAllocations(work, origin);
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  LoadedModule m_module{kZelvoModuleFile};
  PFN_CreateComponent m_create = nullptr;
};

TEST_F(AllocationOriginTest, EachOriginCountsOnlyItsOwnCalls) {
#if defined(_WIN32)
  // A Windows module allocates with functions of its own, which the counter never sees.
  const bool kModuleSeen = false;
#else
  const bool kModuleSeen = true;
#endif
  struct Case {
    const char* name;
    AllocationOrigin origin;
    bool moduleWork;
    bool counted;
  };
  const Case cases[] = {
      {"the program's own, counted anywhere", AllocationOrigin::kAnywhere, false, true},
      {"the program's own, counted as the program's", AllocationOrigin::kThisProgram, false, true},
      {"the program's own, counted as the module's", AllocationOrigin::kLoadedModule, false, false},
      {"the module's, counted anywhere", AllocationOrigin::kAnywhere, true, kModuleSeen},
      {"the module's, counted as the program's", AllocationOrigin::kThisProgram, true, false},
      {"the module's, counted as the module's", AllocationOrigin::kLoadedModule, true, kModuleSeen},
      {"the program's own, counted as either's", AllocationOrigin::kThisProgramOrLoadedModule,
       false, true},
      {"the module's, counted as either's", AllocationOrigin::kThisProgramOrLoadedModule, true,
       kModuleSeen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int counted = Count(c.origin, [&] {
      if (c.moduleWork) {
        ModuleWork();
      } else {
        int* volatile p = new int(1);
        delete p;
      }
    });
    if (c.counted)
      EXPECT_GT(counted, 0);
    else
      EXPECT_EQ(counted, 0);
  }
}

#ifndef _WIN32
// A library's calls to the standard library's templates run its own copies, never
// the program's: run from the program's text, what they allocate for the module
// would count as the program's. Each of these the program has a copy of (clang
// emits them), and the standard library exports.
TEST(CountingProgramTest, LendsNoTemplateCopies) {
  static const char* const kShared[] = {
      "_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_assignERKS4_",
      "_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructEjc",
      "_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE14_M_replace_auxEjjjc",
  };
  Dl_info program{};
  static const int marker = 0;
  ASSERT_NE(0, dladdr(&marker, &program));
  for (const char* name : kShared) {
    SCOPED_TRACE(name);
    void* found = dlsym(RTLD_DEFAULT, name);
    ASSERT_NE(nullptr, found);
    Dl_info from{};
    ASSERT_NE(0, dladdr(found, &from));
    EXPECT_NE(program.dli_fbase, from.dli_fbase) << "resolved in " << from.dli_fname;
  }
}
#endif

}  // namespace
}  // namespace zelvo_test

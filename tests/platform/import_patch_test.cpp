// ImportPatch on a real module, ProbeMod.dll: which imports it finds, that the module
// then calls the replacement, and that restoring gives it the system's function again.
#include "import_patch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug_capture.h"
#include "loaded_module.h"
#include "platform_test_util.h"
#include "zelvo/module_exports.h"

namespace zelvo_test {

using refhost::ImportPatch;
using refhost::ImportPatchResult;
using refhost::ToString;
namespace {

using ProbeTickFn = DWORD (*)();

// Two fixed and different values, so a reading shows which replacement answered.
constexpr DWORD kFirst = 0x13572468u;
constexpr DWORD kSecond = 0x0BADF00Du;
DWORD WINAPI FirstTick() { return kFirst; }
DWORD WINAPI SecondTick() { return kSecond; }

// Only the pointer's type changes, not the address. The function must keep the signature of the
// import it replaces, since the module goes on calling it that way.
FARPROC AsFarProc(DWORD(WINAPI* fn)()) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(fn));
}

class ImportPatchTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(nullptr, m_module.Handle()) << m_module.Path();
    m_probeTick = m_module.Export<ProbeTickFn>("ProbeTickCount");
    ASSERT_NE(nullptr, m_probeTick);
  }

  // The probe reads the real count: between two readings of the system's.
  void ExpectReal() const {
    // The differences are unsigned, so the check holds when the count wraps: before 0xFFFFFFFE,
    // probe 1 and after 3 give 3 <= 5. A probe older than the first reading turns into a huge
    // number and fails.
    const DWORD before = GetTickCount();
    const DWORD probe = m_probeTick();
    const DWORD after = GetTickCount();
    EXPECT_LE(probe - before, after - before) << probe << " not in " << before << ".." << after;
  }

  // The exported function's pointer is usable only while this module stays loaded.
  LoadedModule m_module{"ProbeMod.dll"};
  ProbeTickFn m_probeTick = nullptr;
};

// The real count is read first, so later failures can be put down to the patch. The test then
// covers both ways of undoing it: an explicit Restore, which may be repeated, and the end of the
// scope.
TEST_F(ImportPatchTest, ModuleCallsTheReplacementUntilRestored) {
  ExpectReal();
  {
    ImportPatch patch(m_module.Handle(), "KERNEL32.dll", "GetTickCount", AsFarProc(&FirstTick));
    ASSERT_EQ(ImportPatchResult::kPatched, patch.Result()) << ToString(patch.Result());
    EXPECT_EQ(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount"), patch.Original())
        << "the entry found must be the one bound to the system's GetTickCount";
    EXPECT_EQ(kFirst, m_probeTick());
    EXPECT_TRUE(patch.Restore());
    ExpectReal();
    EXPECT_TRUE(patch.Restore()) << "restoring again changes nothing";
    ExpectReal();
    // A patch left in place is restored at the end of its scope.
    ImportPatch again(m_module.Handle(), "KERNEL32.dll", "GetTickCount", AsFarProc(&SecondTick));
    ASSERT_EQ(ImportPatchResult::kPatched, again.Result());
    EXPECT_EQ(kSecond, m_probeTick());
  }
  ExpectReal();
}

// The module name is matched without regard to case but needs its extension; the function name
// must match exactly, with neither a different case nor a longer name accepted. Handles that are
// not modules get a result of their own, apart from a missing import.
TEST_F(ImportPatchTest, FindsOnlyTheNamedImportOfTheNamedModule) {
  struct Case {
    HMODULE module;
    const char* dll;
    const char* function;
    ImportPatchResult expected;
  };
  const HMODULE probe = m_module.Handle();
  const Case cases[] = {
      {probe, "kernel32.DLL", "GetTickCount", ImportPatchResult::kPatched},  // any case
      {probe, "KERNEL32.dll", "gettickcount", ImportPatchResult::kNoSuchImport},
      {probe, "KERNEL32.dll", "GetTickCount64", ImportPatchResult::kNoSuchImport},
      {probe, "USER32.dll", "GetTickCount", ImportPatchResult::kNoSuchImport},
      {probe, "KERNEL32", "GetTickCount", ImportPatchResult::kNoSuchImport},
      {nullptr, "KERNEL32.dll", "GetTickCount", ImportPatchResult::kNotAModule},
      {NotAModule(), "KERNEL32.dll", "GetTickCount", ImportPatchResult::kNotAModule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dll) + "!" + c.function);
    ImportPatch patch(c.module, c.dll, c.function, AsFarProc(&FirstTick));
    EXPECT_EQ(c.expected, patch.Result()) << ToString(patch.Result());
    if (patch.Result() == ImportPatchResult::kPatched) {
      EXPECT_EQ(kFirst, m_probeTick());
    } else {
      ExpectReal();  // a miss leaves the module as it was
    }
    // True even where nothing was patched, so callers need not check the result before restoring.
    EXPECT_TRUE(patch.Restore());
    ExpectReal();
  }
}

// Two patches of one import undo in the reverse order they were made.
TEST_F(ImportPatchTest, LaterPatchMustBeRestoredFirst) {
  // The entry goes from the system's function to FirstTick and then to SecondTick. Undoing the
  // first patch now would drop the second, so it is refused and changes nothing. Once the second
  // is restored the entry holds FirstTick again, and the same Restore succeeds.
  ImportPatch first(m_module.Handle(), "KERNEL32.dll", "GetTickCount", AsFarProc(&FirstTick));
  ImportPatch second(m_module.Handle(), "KERNEL32.dll", "GetTickCount", AsFarProc(&SecondTick));
  ASSERT_EQ(ImportPatchResult::kPatched, first.Result());
  ASSERT_EQ(ImportPatchResult::kPatched, second.Result());
  EXPECT_EQ(kSecond, m_probeTick());
  EXPECT_FALSE(first.Restore()) << "the second patch is on top";
  EXPECT_EQ(kSecond, m_probeTick());
  EXPECT_TRUE(second.Restore());
  EXPECT_EQ(kFirst, m_probeTick());
  EXPECT_TRUE(first.Restore());
  ExpectReal();
}

TEST_F(ImportPatchTest, PatchOfAnUnloadedModuleHasNothingToRestore) {
  ImportPatch patch(m_module.Handle(), "KERNEL32.dll", "GetTickCount", AsFarProc(&FirstTick));
  ASSERT_EQ(ImportPatchResult::kPatched, patch.Result());
  // The image that held the patched entry is gone while the patch object still lives. Its probe
  // pointer is dead as well, so the test does not finish with ExpectReal as the others do.
  m_module.Unload();
  // Makes sure the module has really left the process; another reference would keep it mapped and
  // the check below would prove nothing.
  ASSERT_EQ(nullptr, GetModuleHandleA("ProbeMod.dll"));
  EXPECT_TRUE(patch.Restore()) << "and it must not write into the freed image";
}

// Global because the replacement is a plain function, called by the module with nothing but the
// text. It keeps its contents between uses, so it is cleared before each half of the test.
std::vector<std::string> g_recorded;
void WINAPI RecordDebugString(LPCSTR text) { g_recorded.emplace_back(text); }

// The shipped module, unchanged, patched the way the test clock patches it: its
// report of an unknown component goes through its own import of OutputDebugStringA.
TEST(ImportPatchShippedModuleTest, ShippedModuleCallsThePatchedImportUntilRestored) {
  LoadedModule module(kZelvoModuleFile);
  ASSERT_NE(nullptr, module.Handle()) << module.Path();
  auto create = module.Export<PFN_CreateComponent>(ZELVO_EXPORT_CREATE_COMPONENT);
  ASSERT_NE(nullptr, create);
  // The second line repeats the two ids passed to create below. Each line is a separate call of
  // OutputDebugStringA, hence two entries.
  const std::vector<std::string> report = {
      "Zelvo[Error]: Can't find the factory method of Component\n",
      "Zelvo[Error]: ComponentID=5 CreatorID=7"};
  // Lives through both halves: it must stay empty while the import is patched and receive the
  // report once it is restored.
  DebugCapture capture;
  g_recorded.clear();
  {
    ImportPatch patch(module.Handle(), "KERNEL32.dll", "OutputDebugStringA",
                      reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&RecordDebugString)));
    ASSERT_EQ(ImportPatchResult::kPatched, patch.Result()) << ToString(patch.Result());
    EXPECT_EQ(nullptr, create(5, 7));
    EXPECT_EQ(report, g_recorded);
    EXPECT_TRUE(capture.Messages().empty()) << "the system's OutputDebugStringA was bypassed";
  }
  g_recorded.clear();
  EXPECT_EQ(nullptr, create(5, 7));
  EXPECT_TRUE(g_recorded.empty());
  // Exactly one report, from the second create; the first went to g_recorded alone.
  EXPECT_EQ(report, capture.Messages()) << "restored: the system's function again";
}

}  // namespace
}  // namespace zelvo_test

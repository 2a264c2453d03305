// LoadLibraryA, GetModuleHandleA, GetProcAddress, GetModuleFileNameA and FreeLibrary with
// ProbeMod.dll, which the build puts beside this program on both targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "platform_test_util.h"
#include "test_folder.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

using ProbeFn = int (*)();

// The returned length leaves out the terminator, so a length equal to the buffer size means the
// name did not fit. That case and a failed call both give an empty string.
std::string ModuleFileName(HMODULE module) {
  char buffer[4096];
  DWORD length = GetModuleFileNameA(module, buffer, sizeof(buffer));
  return length > 0 && length < sizeof(buffer) ? std::string(buffer, length) : std::string();
}

// The tests share the process's table of loaded modules, so each must release every reference it
// takes. GetModuleHandleA adds none, which lets SetUp look for leftovers without creating one.
class ModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    // Every test leaves the probe unloaded; otherwise the next one would see its leftovers.
    ASSERT_EQ(nullptr, GetModuleHandleA("ProbeMod.dll")) << "ProbeMod.dll is still loaded";
  }

  const std::string m_probe = ProgramFolder() + "\\ProbeMod.dll";
};

TEST_F(ModuleTest, LoadsByFullPathAndCallsTheExport) {
  HMODULE module = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, module) << m_probe << ", last error " << GetLastError();
  // Asserted non-null before the call below, since calling a null pointer would end the whole test
  // program.
  ProbeFn answer = GetProcAs<ProbeFn>(module, "ProbeAnswer");
  ASSERT_NE(nullptr, answer);
  EXPECT_EQ(42, answer());
  EXPECT_EQ(TRUE, FreeLibrary(module));
  EXPECT_EQ(nullptr, GetModuleHandleA("ProbeMod.dll")) << "unloaded by the last FreeLibrary";
}

// Each spelling must find the very module already loaded, adding a reference to it.
TEST_F(ModuleTest, LoadLibraryNameFormsReachTheSameModule) {
  std::string forward = m_probe;
  for (char& c : forward) {
    if (c == '\\') c = '/';
  }
  // Cutting four characters removes ".dll" from the full path and leaves a name without an
  // extension.
  const std::string forms[] = {
      m_probe,
      forward,
      m_probe.substr(0, m_probe.size() - 4),  // no extension: ".dll" is implied
      "ProbeMod.dll",                         // bare: the program's folder comes first
      "ProbeMod",
  };
  // This reference is held throughout the loop, so each form meets a loaded module and its own
  // FreeLibrary never unloads the probe.
  HMODULE reference = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, reference) << m_probe << ", last error " << GetLastError();
  TestFolder elsewhere;
  {
    // Being in an unrelated folder rules out that the bare names are found through the current
    // directory. The inner scope ends before `elsewhere` does, so the process has left that folder
    // by then.
    CurrentDirectory inElsewhere(elsewhere.Path());
    for (const std::string& form : forms) {
      SCOPED_TRACE("LoadLibraryA(\"" + form + "\")");
      HMODULE module = LoadLibraryA(form.c_str());
      EXPECT_EQ(reference, module) << "last error " << GetLastError();
      if (module) {
        EXPECT_EQ(TRUE, FreeLibrary(module));
      }
    }
  }
  // Still loaded after five balanced pairs of load and free, so no form released more than it
  // took.
  EXPECT_EQ(reference, GetModuleHandleA("ProbeMod.dll"));
  EXPECT_EQ(TRUE, FreeLibrary(reference));
}

TEST_F(ModuleTest, LoadLibraryFailuresGiveModNotFound) {
  const std::string folder = ProgramFolder();
  const std::string names[] = {
      "",
      folder + "\\NoSuchModule.dll",
      folder + "\\no-such-folder\\ProbeMod.dll",
      "NoSuchModule.dll",
      "ProbeMod.",  // trailing dot: the file without extension, which does not exist
  };
  for (const std::string& name : names) {
    SCOPED_TRACE("LoadLibraryA(\"" + name + "\")");
    // Cleared for each name, so the error checked below comes from this call and not from the
    // previous round.
    SetLastError(0);
    HMODULE module = LoadLibraryA(name.c_str());
    EXPECT_EQ(nullptr, module);
    EXPECT_EQ(ERROR_MOD_NOT_FOUND, static_cast<LONG>(GetLastError()));
    // Releases a module that loaded against expectation, so that the next test's SetUp does not
    // fail as well.
    if (module) FreeLibrary(module);
  }
}

TEST_F(ModuleTest, GetModuleHandleMatchesNamesAndPathsWithoutAddingAReference) {
  HMODULE module = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, module) << m_probe << ", last error " << GetLastError();
  std::string upper = m_probe;
  std::string lower = m_probe;
  // Converts ASCII letters by arithmetic, independent of the locale: 'p' - 'a' + 'A' is 'P'. Other
  // characters of the path stay as they are.
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);

  struct Case {
    std::string name;
    bool found;
  };
  const Case cases[] = {
      {"ProbeMod.dll", true},
      {"probemod.dll", true},
      {"PROBEMOD.DLL", true},
      {"pRoBeMoD.dLl", true},
      {"ProbeMod", true},  // ".dll" implied
      {"probemod", true},
      {m_probe, true},
      {upper, true},
      {lower, true},
      {"ProbeMod.", false},  // trailing dot: no extension at all
      {"ProbeMod.dl", false},
      {"ProbeMod.exe", false},
      {"Probe", false},
      {ProgramFolder() + "\\elsewhere\\ProbeMod.dll", false},
      {"NoSuchModule.dll", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("GetModuleHandleA(\"" + c.name + "\")");
    SetLastError(0);
    HMODULE found = GetModuleHandleA(c.name.c_str());
    if (c.found) {
      EXPECT_EQ(module, found);
    } else {
      EXPECT_EQ(nullptr, found);
      EXPECT_EQ(ERROR_MOD_NOT_FOUND, static_cast<LONG>(GetLastError()));
    }
  }
  // Only one LoadLibraryA was made, so this single call must unload the probe however many lookups
  // the loop did.
  EXPECT_EQ(TRUE, FreeLibrary(module));
  SetLastError(0);
  EXPECT_EQ(nullptr, GetModuleHandleA("ProbeMod.dll")) << "a GetModuleHandleA kept it loaded";
  EXPECT_EQ(ERROR_MOD_NOT_FOUND, static_cast<LONG>(GetLastError()));
}

TEST_F(ModuleTest, GetProcAddressFindsOnlyTheModulesOwnExportsByExactName) {
  HMODULE module = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, module) << m_probe << ", last error " << GetLastError();
  struct Case {
    HMODULE module;
    const char* name;
    LONG error;  // 0: found
  };
  // A null handle is accepted as a module, so its failure concerns the name; the heap pointer is
  // rejected as a handle and gives the module error instead.
  const Case cases[] = {
      {module, "ProbeAnswer", 0},
      {module, "probeanswer", ERROR_PROC_NOT_FOUND},
      {module, "PROBEANSWER", ERROR_PROC_NOT_FOUND},
      {module, "ProbeAnswerX", ERROR_PROC_NOT_FOUND},
      {module, "Probe", ERROR_PROC_NOT_FOUND},
      {module, "malloc", ERROR_PROC_NOT_FOUND},  // the module uses it but does not export it
      {nullptr, "NoSuchExport", ERROR_PROC_NOT_FOUND},
      {NotAModule(), "ProbeAnswer", ERROR_MOD_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("GetProcAddress(") + (c.module == module ? "probe" : "other") +
                 ", \"" + c.name + "\")");
    SetLastError(0);
    ProbeFn fn = GetProcAs<ProbeFn>(c.module, c.name);
    if (c.error == 0) {
      // An assertion, because the next line calls the pointer.
      ASSERT_NE(nullptr, fn) << "last error " << GetLastError();
      EXPECT_EQ(42, fn());
    } else {
      EXPECT_EQ(nullptr, fn);
      EXPECT_EQ(c.error, static_cast<LONG>(GetLastError()));
    }
  }
  EXPECT_EQ(TRUE, FreeLibrary(module));
}

TEST_F(ModuleTest, LoadsAreCountedUntilTheLastFreeLibrary) {
  HMODULE first = LoadLibraryA(m_probe.c_str());
  HMODULE second = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, first) << "last error " << GetLastError();
  // A second load returns the same handle and adds a reference, so two FreeLibrary calls are
  // needed before the name is gone.
  EXPECT_EQ(first, second);
  EXPECT_EQ(TRUE, FreeLibrary(first));
  EXPECT_EQ(first, GetModuleHandleA("ProbeMod.dll")) << "one reference is left";
  EXPECT_EQ(TRUE, FreeLibrary(second));
  EXPECT_EQ(nullptr, GetModuleHandleA("ProbeMod.dll")) << "no reference is left";
}

TEST_F(ModuleTest, SameNameInAnotherFolderIsASecondModule) {
  TestFolder folder;
  // The copy has the same content and file name, so only its folder can make it a separate module.
  folder.CopyFileIn(m_probe, "copy\\ProbeMod.dll");
  const std::string copyPath = folder.PathOf("copy\\ProbeMod.dll");
  HMODULE original = LoadLibraryA(m_probe.c_str());
  HMODULE copy = LoadLibraryA(copyPath.c_str());
  ASSERT_NE(nullptr, original) << "last error " << GetLastError();
  ASSERT_NE(nullptr, copy) << copyPath << ", last error " << GetLastError();
  // Different handles show that a full path is not matched by file name alone; the two paths
  // checked next show which handle is which.
  EXPECT_NE(original, copy);
  EXPECT_EQ(m_probe, ModuleFileName(original));
  EXPECT_EQ(copyPath, ModuleFileName(copy));
  ProbeFn copyAnswer = GetProcAs<ProbeFn>(copy, "ProbeAnswer");
  ASSERT_NE(nullptr, copyAnswer);
  EXPECT_EQ(42, copyAnswer());
  EXPECT_EQ(TRUE, FreeLibrary(copy));
  EXPECT_EQ(TRUE, FreeLibrary(original));
}

TEST_F(ModuleTest, BareNamePrefersTheModuleAlreadyLoaded) {
  TestFolder folder;
  folder.CopyFileIn(m_probe, "ProbeMod.dll");
  const std::string copyPath = folder.PathOf("ProbeMod.dll");
  // Only the copy is loaded at this point, although a file of the same name lies beside the
  // program.
  HMODULE copy = LoadLibraryA(copyPath.c_str());
  ASSERT_NE(nullptr, copy) << copyPath << ", last error " << GetLastError();
  // Had the folders been searched first, the file beside the program would have been loaded and
  // the handle would differ.
  HMODULE bare = LoadLibraryA("ProbeMod.dll");
  EXPECT_EQ(copy, bare) << "the copy beside the program was loaded instead";
  if (bare) {
    // The bare load added its own reference to the copy, so it is released separately from the
    // first one.
    EXPECT_EQ(TRUE, FreeLibrary(bare));
  }
  EXPECT_EQ(TRUE, FreeLibrary(copy));
}

TEST_F(ModuleTest, BareNameFallsBackToTheCurrentDirectory) {
  TestFolder folder;
  // The new name is not that of the file beside the program, so the search has to go on to the
  // current directory.
  folder.CopyFileIn(m_probe, "CwdOnly.dll");
  CurrentDirectory inFolder(folder.Path());
  HMODULE module = LoadLibraryA("CwdOnly.dll");
  ASSERT_NE(nullptr, module) << "last error " << GetLastError();
  EXPECT_EQ(folder.PathOf("CwdOnly.dll"), ModuleFileName(module));
  // Finds the module by a name in lower case and without extension, as for the probe itself.
  EXPECT_EQ(module, GetModuleHandleA("cwdonly"));
  EXPECT_EQ(TRUE, FreeLibrary(module));
}

// The probe's entry point logs "attach" and "detach"; a second load is no second attach.
TEST_F(ModuleTest, EntryPointSeesAttachWithTheModuleHandleAndDetach) {
  using Messages = std::vector<std::string>;
  // Must exist before the load, or the "attach" message would be missed.
  DebugCapture capture;
  HMODULE module = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, module) << "last error " << GetLastError();
  EXPECT_EQ(Messages{"ProbeMod: attach"}, capture.Messages());
  auto instance = GetProcAs<HINSTANCE (*)()>(module, "ProbeInstance");
  ASSERT_NE(nullptr, instance);
  EXPECT_EQ(module, instance()) << "the entry point was given another handle";

  HMODULE again = LoadLibraryA(m_probe.c_str());
  EXPECT_EQ(module, again);
  EXPECT_EQ(TRUE, FreeLibrary(again));
  // Neither the second load nor its release ran the entry point again, because the first reference
  // was still held.
  EXPECT_EQ(Messages{"ProbeMod: attach"}, capture.Messages());

  EXPECT_EQ(TRUE, FreeLibrary(module));
  // The extra parentheses keep the comma between the braces from splitting the macro's arguments;
  // the one-element lists above need none.
  EXPECT_EQ((Messages{"ProbeMod: attach", "ProbeMod: detach"}), capture.Messages());
}

TEST_F(ModuleTest, ProgramFileNameIsAnAbsoluteHostPath) {
  const std::string path = ModuleFileName(nullptr);
  // Four characters are the least for a drive, colon, backslash and a name, and they keep the
  // index and substr below within the string.
  ASSERT_GE(path.size(), 4u) << path;
  EXPECT_TRUE(path[0] >= 'A' && path[0] <= 'Z') << path;
  EXPECT_EQ(":\\", path.substr(1, 2)) << path;
  EXPECT_EQ(std::string::npos, path.find('/')) << path;
  // The null handle and the program's real handle must give the same name.
  EXPECT_EQ(path, ModuleFileName(GetModuleHandleA(nullptr)));
  EXPECT_TRUE(std::filesystem::is_regular_file(NativePath(path))) << path;
}

TEST_F(ModuleTest, ModuleFileNameIsThePathItWasLoadedFrom) {
  HMODULE module = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, module) << "last error " << GetLastError();
  EXPECT_EQ(m_probe, ModuleFileName(module));
  EXPECT_EQ(TRUE, FreeLibrary(module));
}

// Vista and later return `size` for a name that does not fit; the buffer's content
// differs between Windows and Wine then, so only the result and error are pinned.
TEST_F(ModuleTest, ModuleFileNameThatDoesNotFitReturnsTheSize) {
  const std::string path = ModuleFileName(nullptr);
  ASSERT_FALSE(path.empty());
  const DWORD length = static_cast<DWORD>(path.size());
  struct Case {
    DWORD size;
    bool fits;
  };
  // For a path of 30 characters, a size of 31 fits and returns 30, while a size of 30 does not fit
  // and also returns 30. In that case only the last error tells success from failure.
  const Case cases[] = {{length + 20, true}, {length + 1, true},  {length, false},
                        {length - 1, false}, {length / 2, false}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + " for " + std::to_string(length) +
                 " characters");
    std::string buffer(c.size + 1, '#');
    SetLastError(0);
    DWORD result = GetModuleFileNameA(nullptr, buffer.data(), c.size);
    if (c.fits) {
      EXPECT_EQ(length, result);
      // Read up to the first NUL in a buffer filled with '#', so this also checks that the
      // terminator was written.
      EXPECT_EQ(path, std::string(buffer.c_str()));
    } else {
      EXPECT_EQ(c.size, result);
      EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, static_cast<LONG>(GetLastError()));
    }
  }
  char untouched[] = "untouched";
  // With a size of 0 the result is 0 and not a single byte is written.
  EXPECT_EQ(0u, GetModuleFileNameA(nullptr, untouched, 0));
  EXPECT_STREQ("untouched", untouched);
}

TEST_F(ModuleTest, ModuleFileNameOfABadHandleFails) {
  char buffer[] = "untouched";
  SetLastError(0);
  // The size passed is large enough for a short write, so the unchanged text shows that a bad
  // handle leaves the buffer alone.
  EXPECT_EQ(0u, GetModuleFileNameA(NotAModule(), buffer, sizeof(buffer)));
  EXPECT_EQ(ERROR_MOD_NOT_FOUND, static_cast<LONG>(GetLastError()));
  EXPECT_STREQ("untouched", buffer);
}

}  // namespace
}  // namespace zelvo_test

// Names of files, folders, modules and variables in another case, with trailing dots
// and spaces, and through missing folders: the same expectations on both targets, so
// a config file, a redirect path or a module name spelled differently from the disk
// behaves on Linux as on Windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_test_util.h"
#include "test_folder.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

// Changes a to z by arithmetic, so the locale has no influence and bytes outside that range, such
// as separators and digits, stay as they are.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A result of "def" means that the file or key was not found. The error is stored right after the
// lookup, before another call can change it.
std::string ReadValue(const std::string& file, DWORD* error) {
  char buffer[64];
  // Clears what an earlier call left, so a nonzero error belongs to this lookup.
  SetLastError(0);
  DWORD length = GetPrivateProfileStringA("S", "k", "def", buffer, sizeof buffer, file.c_str());
  *error = GetLastError();
  return std::string(buffer, length);
}

class ProfileNameTest : public testing::Test {
 protected:
  // This is the one spelling on disk; the tests below reach it by others.
  void SetUp() override { m_folder.WriteFile("Conf/Zelvo.ini", "[S]\nk=found\n"); }
  TestFolder m_folder;
};

TEST_F(ProfileNameTest, FileIsFoundInAnySpelling) {
  // Upper changes the whole path, so the folders above the test folder must match in any case too.
  // NoDir does not exist: "NoDir\.." has to be removed from the text before the disk is asked, as
  // Linux itself would fail on the missing folder.
  const std::string spellings[] = {
      m_folder.PathOf("CONF\\zelvo.INI"),
      m_folder.PathOf("conf/ZELVO.ini"),
      Upper(m_folder.PathOf("Conf\\Zelvo.ini")),
      m_folder.PathOf("Conf\\Zelvo.ini."),
      m_folder.PathOf("Conf\\Zelvo.ini  "),
      m_folder.PathOf("Conf.\\zelvo.ini"),
      m_folder.PathOf("NoDir\\..\\cOnF\\Zelvo.ini"),
      m_folder.PathOf("Conf\\.\\\\ZELVO.ini"),
  };
  for (const std::string& file : spellings) {
    SCOPED_TRACE(file);
    DWORD error = 0;
    EXPECT_EQ("found", ReadValue(file, &error));
  }
}

// Where the path breaks tells the error: a missing folder (or a file where a folder
// should be) is "path not found", a missing last name "file not found", and a folder
// named as the file cannot be opened.
TEST_F(ProfileNameTest, ErrorTellsWhereThePathBreaks) {
  struct BrokenPath {
    std::string relative;
    DWORD error;
  };
  // "cONF\Absent.ini" shows that a folder in another case still counts as found, so the error is
  // about the file. With NoDir in the path the folder is what is missing, however many names
  // follow it.
  const BrokenPath cases[] = {
      {"Conf\\Absent.ini", ERROR_FILE_NOT_FOUND},
      {"cONF\\Absent.ini", ERROR_FILE_NOT_FOUND},
      {"NoDir\\Zelvo.ini", ERROR_PATH_NOT_FOUND},
      {"Conf\\NoDir\\Zelvo.ini", ERROR_PATH_NOT_FOUND},
      {"NoDir\\Deeper\\Zelvo.ini", ERROR_PATH_NOT_FOUND},
      {"Conf\\Zelvo.ini\\x.ini", ERROR_PATH_NOT_FOUND},
      {"Conf\\", ERROR_ACCESS_DENIED},
      {"conf", ERROR_ACCESS_DENIED},
  };
  for (const BrokenPath& c : cases) {
    SCOPED_TRACE(c.relative);
    DWORD error = 0;
    // The default is returned for each of these errors, so only the error code tells them apart.
    EXPECT_EQ("def", ReadValue(m_folder.PathOf(c.relative), &error));
    EXPECT_EQ(c.error, error);
  }
}

class ModuleNameTest : public testing::Test {
 protected:
  void SetUp() override {
    // A module left loaded by another test would be returned again under its old name, and the
    // checks on names would then mean nothing.
    ASSERT_EQ(nullptr, GetModuleHandleA("ProbeMod.dll")) << "ProbeMod.dll is still loaded";
    // Makes a second copy, so the same file name exists in two folders and a test can tell which
    // of them was used.
    m_folder.CopyFileIn(m_probe, "Mods\\ProbeMod.dll");
  }

  // A length equal to the buffer size means that the path was cut, and gives an empty string
  // instead of a wrong name. A null module stands for the program.
  static std::string FileName(HMODULE module) {
    char buffer[4096];
    DWORD length = GetModuleFileNameA(module, buffer, sizeof buffer);
    return length < sizeof buffer ? std::string(buffer, length) : std::string();
  }

  const std::string m_probe = ProgramFolder() + "\\ProbeMod.dll";
  TestFolder m_folder;
};

// The first load names the module as the caller spelled it (made full, with ".dll"
// added and trailing dots and spaces gone); later loads reach the same module. Unlike
// GetModuleHandleA, LoadLibraryA drops trailing spaces before adding ".dll".
TEST_F(ModuleNameTest, LoadLibraryFindsTheFileInAnySpelling) {
  struct Spelling {
    std::string relative;
    std::string named;  // what GetModuleFileNameA reports, inside the folder
  };
  // The reported name keeps the caller's case: "mods\PROBEMOD" becomes "mods\PROBEMOD.dll"
  // although the disk has Mods\ProbeMod.dll. The dot after "Mods." and the part "NoDir\.." are
  // gone from it.
  const Spelling cases[] = {
      {"MODS\\probemod.DLL", "MODS\\probemod.DLL"},
      {"mods\\PROBEMOD", "mods\\PROBEMOD.dll"},
      {"Mods\\ProbeMod.dll ", "Mods\\ProbeMod.dll"},
      {"Mods\\probeMod ", "Mods\\probeMod.dll"},
      {"Mods.\\probeMod.dll", "Mods\\probeMod.dll"},
      {"NoDir\\..\\mODS\\ProbeMod.dll", "mODS\\ProbeMod.dll"},
      {"Mods/PROBEMOD.dll", "Mods\\PROBEMOD.dll"},
  };
  const std::string exact = m_folder.PathOf("Mods\\ProbeMod.dll");
  for (const Spelling& c : cases) {
    SCOPED_TRACE(c.relative);
    HMODULE module = LoadLibraryA(m_folder.PathOf(c.relative).c_str());
    ASSERT_NE(nullptr, module) << "last error " << GetLastError();
    EXPECT_EQ(m_folder.PathOf(c.named), FileName(module));
    // Loads the file again by its spelling on disk. The handle must be the same and the name still
    // that of the first load.
    HMODULE again = LoadLibraryA(exact.c_str());
    EXPECT_EQ(module, again);
    EXPECT_EQ(m_folder.PathOf(c.named), FileName(again)) << "named by its first load";
    if (again) FreeLibrary(again);
    // Both references have to go in each round; otherwise the module would stay loaded and the
    // next spelling would no longer be the first.
    EXPECT_EQ(TRUE, FreeLibrary(module));
  }
  SetLastError(0);
  EXPECT_EQ(nullptr, LoadLibraryA(m_folder.PathOf("NoDir\\ProbeMod.dll").c_str()));
  // A missing folder is reported as a missing module here, unlike the profile lookup, which
  // answers "path not found".
  EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
}

TEST_F(ModuleNameTest, BareNameInAnyCaseLoadsFromTheProgramsFolder) {
  for (const char* name : {"probemod", "PROBEMOD.DLL", "ProbeMod.dll "}) {
    SCOPED_TRACE(name);
    HMODULE module = LoadLibraryA(name);
    ASSERT_NE(nullptr, module) << "last error " << GetLastError();
    // Looks the module up by its full path beside the program, which rules out the copy in the
    // test folder. GetModuleHandleA adds no reference, so one FreeLibrary is enough.
    HMODULE exact = GetModuleHandleA(m_probe.c_str());
    EXPECT_EQ(exact, module);
    EXPECT_EQ(TRUE, FreeLibrary(module));
  }
}

TEST_F(ModuleNameTest, GetModuleHandleMatchesAnySpellingOfTheName) {
  HMODULE module = LoadLibraryA(m_probe.c_str());
  ASSERT_NE(nullptr, module) << "last error " << GetLastError();
  // The current folder holds no ProbeMod.dll of its own, only the one in Mods.
  CurrentDirectory inFolder(m_folder.Path());
  // ".\ProbeMod.dll" matches the loaded module although no such file is in the current folder, so
  // a relative path is not resolved against that folder here.
  const std::string found[] = {
      "PROBEMOD", "probemod.DLL", "ProbeMod.dll ", "ProbeMod.dll.", Upper(m_probe),
      ".\\ProbeMod.dll", "Mods\\..\\ProbeMod.dll",
  };
  for (const std::string& name : found) {
    SCOPED_TRACE(name);
    EXPECT_EQ(module, GetModuleHandleA(name.c_str()));
  }
  // "ProbeMod." asks for a name without extension, and "ProbeMod " gets its ".dll" after the
  // space, so neither matches. The two full paths name other places than the loaded file, and the
  // copy in Mods exists but is not loaded.
  const std::string notFound[] = {
      "ProbeMod.", "ProbeMod.dl", " ProbeMod.dll", "ProbeMod ", m_folder.PathOf("ProbeMod.dll"),
      m_folder.PathOf("Mods\\ProbeMod.dll"),
  };
  for (const std::string& name : notFound) {
    SCOPED_TRACE(name);
    SetLastError(0);
    EXPECT_EQ(nullptr, GetModuleHandleA(name.c_str()));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
  }
  EXPECT_EQ(TRUE, FreeLibrary(module));
}

TEST_F(ModuleNameTest, ProgramIsFoundByTheFileNameItReports) {
  const std::string program = FileName(nullptr);
  ASSERT_FALSE(program.empty());
  // The program's own path must lead back to its handle, as reported and in capitals.
  for (const std::string& name : {program, Upper(program)}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA(name.c_str()));
  }
}

class VariableNameTest : public testing::Test {
 protected:
  // Runs after a failed ASSERT too, so the variable does not reach the next test.
  void TearDown() override { SetEnvironmentVariableA("ZelvoCaseVariable", nullptr); }

  // When the value does not fit, the call returns the size it needs and not a copied length; the
  // fixed text keeps that apart from a missing variable, which gives an empty string.
  static std::string Get(const char* name) {
    char buffer[32];
    DWORD length = GetEnvironmentVariableA(name, buffer, sizeof buffer);
    return length < sizeof buffer ? std::string(buffer, length) : std::string("(too long)");
  }
};

TEST_F(VariableNameTest, NamesMatchInAnyCase) {
  ASSERT_TRUE(SetEnvironmentVariableA("ZelvoCaseVariable", "first"));
  EXPECT_EQ("first", Get("ZELVOCASEVARIABLE"));
  EXPECT_EQ("first", Get("zelvocasevariable"));
  ASSERT_TRUE(SetEnvironmentVariableA("ZELVOCASEVARIABLE", "second"));
  EXPECT_EQ("second", Get("ZelvoCaseVariable")) << "another spelling replaces the variable";
  // Removes the variable by a third spelling, different from both that set it.
  ASSERT_TRUE(SetEnvironmentVariableA("zelvoCASEvariable", nullptr));
  SetLastError(0);
  // With no buffer the call returns the size needed, which counts the terminator and so is at
  // least 1 for a variable that exists; 0 means that it is gone.
  EXPECT_EQ(0u, GetEnvironmentVariableA("ZelvoCaseVariable", nullptr, 0));
  EXPECT_EQ(static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND), GetLastError());
}

TEST_F(VariableNameTest, BadNamesAreInvalidParameters) {
  // An equals sign separates name and value in the environment, so a name can't contain one.
  for (const char* name : {"", "Zelvo=Bad"}) {
    SCOPED_TRACE(name);
    SetLastError(0);
    EXPECT_EQ(FALSE, SetEnvironmentVariableA(name, "x"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
  }
}

}  // namespace
}  // namespace zelvo_test

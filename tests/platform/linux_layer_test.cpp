// What only the Linux layer has: the drive map, settings read from the environment at
// load, debugger output on stderr, the Windows directory, and glibc handle identity.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform_test_util.h"
#include "test_folder.h"
#include "zwin/linux_ext.h"
#include "zwin/win32.h"

// RunChild copies this list, minus the ZELVO_* entries, to build the environment of a child
// process. Some settings are read once, at load, and can't be varied in a running program, so
// those tests start this program again: main sees kChildModeFlag, RunChildMode picks the mode, and
// the child's output and exit status come back in a ChildResult. The other tests call the layer in
// this process and share its drive map, debug sink, Windows directory, modules and environment,
// which is why they undo what they change.
extern char** environ;

namespace zelvo_test {
namespace {

// The buffer is filled with '#' first, so a result written without its terminator would come back
// with '#' behind it instead of looking right by chance. A length of 0, the layer's sign of
// failure, becomes an empty string.
std::string ToLinux(const std::string& windowsPath, size_t size = 4096) {
  std::string out(size, '#');
  size_t length = ZwinToLinuxPath(windowsPath.c_str(), out.data(), size);
  return length == 0 ? std::string() : std::string(out.c_str());
}

// The opposite direction of ToLinux, with the same '#' filling and the same empty string on
// failure.
std::string ToWindows(const std::string& linuxPath, size_t size = 4096) {
  std::string out(size, '#');
  size_t length = ZwinToWindowsPath(linuxPath.c_str(), out.data(), size);
  return length == 0 ? std::string() : std::string(out.c_str());
}

// Gives an empty string both for an empty file and for one that cannot be opened, so a caller
// can't tell the two apart.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// 5000 bytes without a newline. The change of letter at 3000 shows whether a piece was lost,
// repeated or moved if the text is passed on in parts.
std::string LongTwoLetterText() { return std::string(3000, 'a') + std::string(2000, 'b'); }

// ---------------------------------------------------------------------------------------
// Child modes: this program started again with the settings under test in its environment.

int ChildDebugOutput() {
  // The parent expects the first, fourth and fifth texts joined in this order. The null and the
  // empty string between them must add nothing and must not end the output.
  OutputDebugStringA("first\n");
  OutputDebugStringA(nullptr);
  OutputDebugStringA("");
  OutputDebugStringA(LongTwoLetterText().c_str());
  // Has no newline, so one added by the layer would show up in the comparison.
  OutputDebugStringA("last");
  return 0;
}

// Reports what the layer took from its environment: a path on Q:, a path on Z:, and a value from
// settings.ini, whose bare name sends the lookup to the Windows directory.
int ChildLoadSettings() {
  char value[256];
  GetPrivateProfileStringA("S", "k", "<missing>", value, sizeof(value), "settings.ini");
  // The strings ToLinux returns live until the end of this statement, so their c_str() pointers
  // are valid while printf runs.
  std::printf("Q=%s\nZ=%s\nwindir=%s\n", ToLinux("Q:\\sub\\x").c_str(), ToLinux("Z:\\etc").c_str(),
              value);
  return 0;
}

// A status of -1 means that the child was not started or did not exit normally, for example
// because a signal ended it.
struct ChildResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs this program in `mode` with the ZELVO_* variables replaced by `variables`.
ChildResult RunChild(const char* mode, const std::map<std::string, std::string>& variables) {
  // Holds the two output files, which are read into the result before this object goes out of
  // scope.
  TestFolder folder;
  const std::string outPath = NativePath(folder.PathOf("out.txt")).string();
  const std::string errPath = NativePath(folder.PathOf("err.txt")).string();

  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    // Inherited ZELVO_* settings are dropped so that the shell the tests run in can't change what
    // the child sees.
    if (std::strncmp(*entry, "ZELVO_", 6) != 0) environment.emplace_back(*entry);
  }
  // An empty value still yields "NAME=", a variable that is set but empty. The tests depend on
  // this being different from one that is not set.
  for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);
  // Pointers are taken once the list is complete, because a later push_back could move the strings
  // they point into. posix_spawn finds the end of the list by the null pointer.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // The program's own path rather than /proc/self/exe, which under valgrind
  // names valgrind; reading the link gives the program's path there too.
  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  // argv needs writable char pointers, hence the local copies. main enters child mode on exactly
  // three arguments: program, flag and mode.
  std::string flag = kChildModeFlag;
  std::string modeArg = mode;
  char* argv[] = {program.data(), flag.data(), modeArg.data(), nullptr};

  // The output goes to files and not pipes, so the child can write any amount while the parent
  // simply waits; a full pipe that nobody reads would block it.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ChildResult result;
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself instead of setting errno, so that value goes to
  // strerror.
  if (spawned != 0) {
    ADD_FAILURE() << "posix_spawn failed: " << std::strerror(spawned);
    return result;
  }
  int status = 0;
  // A signal arriving in this process can interrupt the wait; the child is still running then, so
  // the wait is repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

// ---------------------------------------------------------------------------------------

class DriveMapTest : public testing::Test {
 protected:
  // C: and D: point to folders that this fixture doesn't create, as their paths are only
  // translated. E: is the real test folder, so a test can make it the current drive by entering
  // it.
  void SetUp() override {
    ASSERT_EQ(TRUE, ZwinMapDrive('C', "/srv/zelvo-c"));
    ASSERT_EQ(TRUE, ZwinMapDrive('D', "/srv/zelvo-c/dsub"));  // nested inside C:
    m_root = NativePath(m_folder.Path()).string();
    std::filesystem::create_directory(m_root + "/sub");
    ASSERT_EQ(TRUE, ZwinMapDrive('E', m_root.c_str()));
  }
  // The map is shared by the whole process. A null folder removes a drive, and Z: is mapped to the
  // root again because MappingRules takes it away.
  void TearDown() override {
    for (char letter : {'C', 'D', 'E'}) ZwinMapDrive(letter, nullptr);
    ZwinMapDrive('Z', "/");
  }

  TestFolder m_folder;
  std::string m_root;
};

TEST_F(DriveMapTest, WindowsToLinux) {
  CurrentDirectory inSub(m_folder.PathOf("sub"));  // the current drive is E:
  struct Case {
    std::string windows;
    std::string linuxPath;  // "" = no Linux path
  };
  const Case cases[] = {
      {"C:\\a\\b.ini", "/srv/zelvo-c/a/b.ini"},
      {"c:/a/b.ini", "/srv/zelvo-c/a/b.ini"},
      {"C:\\a/b\\c", "/srv/zelvo-c/a/b/c"},
      {"C:\\", "/srv/zelvo-c/"},
      {"C:", "/srv/zelvo-c"},  // not the current drive: its root
      {"C:a\\b", "/srv/zelvo-c/a/b"},
      {"D:\\x", "/srv/zelvo-c/dsub/x"},
      {"Z:\\etc\\hosts", "/etc/hosts"},
      {"z:\\", "/"},
      {"sub\\x.ini", "sub/x.ini"},  // relative stays relative
      {"..\\x", "../x"},
      {".\\x", "./x"},
      {"\\x\\y", m_root + "/x/y"},  // rooted on the current drive
      {"/x/y", m_root + "/x/y"},
      {"E:rel\\f", "rel/f"},  // the current drive's current folder
      {"Q:\\x", ""},          // unmapped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ZwinToLinuxPath(\"" + c.windows + "\")");
    EXPECT_EQ(c.linuxPath, ToLinux(c.windows));
  }
}

TEST_F(DriveMapTest, LinuxToWindows) {
  CurrentDirectory inSub(m_folder.PathOf("sub"));
  struct Case {
    std::string linuxPath;
    std::string windows;
  };
  // The path is made full and cleaned before a drive is chosen: with E:\sub as the current folder,
  // ".." becomes E:\. /srv/zelvo-c/dsub/x lies under the folders of Z:, C: and D:, and D: wins as
  // the longest. /srv/zelvo-cx merely begins with the same letters as the folder of C:, so it
  // falls to Z:.
  const Case cases[] = {
      {"/srv/zelvo-c/a/b", "C:\\a\\b"},
      {"/srv/zelvo-c", "C:\\"},
      {"/srv/zelvo-c/", "C:\\"},
      {"/srv/zelvo-c/dsub/x", "D:\\x"},             // the longest mapped folder wins
      {"/srv/zelvo-cx/y", "Z:\\srv\\zelvo-cx\\y"},  // whole components only
      {"/", "Z:\\"},
      {"/etc//./hosts", "Z:\\etc\\hosts"},
      {"/srv/zelvo-c/a/../b", "C:\\b"},
      {"rel/f", "E:\\sub\\rel\\f"},  // against the current directory
      {"..", "E:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ZwinToWindowsPath(\"" + c.linuxPath + "\")");
    EXPECT_EQ(c.windows, ToWindows(c.linuxPath));
  }
}

TEST_F(DriveMapTest, ResultMustFitWithItsTerminator) {
  const std::string linuxPath = "/srv/zelvo-c/ab";  // 15 characters
  const std::string windows = "C:\\ab";             // 5 characters
  struct Case {
    size_t size;
    size_t expected;
  };
  // The 15 characters need 16 bytes with the terminator. With 15 the call gives 0 and not a
  // shortened path.
  for (const Case& c : {Case{16, 15}, Case{15, 0}, Case{1, 0}}) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    std::string out(c.size + 1, '#');
    EXPECT_EQ(c.expected, ZwinToLinuxPath(windows.c_str(), out.data(), c.size));
    // After a result of 0 the content of the buffer is left open; no caller should rely on it.
    if (c.expected) {
      EXPECT_EQ(linuxPath, out.c_str());
    }
  }
  // The same limit in the other direction: 5 characters fit in 6 bytes and not in 5.
  for (const Case& c : {Case{6, 5}, Case{5, 0}}) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    std::string out(c.size + 1, '#');
    EXPECT_EQ(c.expected, ZwinToWindowsPath(linuxPath.c_str(), out.data(), c.size));
    if (c.expected) {
      EXPECT_EQ(windows, out.c_str());
    }
  }
}

TEST_F(DriveMapTest, MappingRules) {
  EXPECT_EQ(FALSE, ZwinMapDrive('1', "/x"));
  // '[' follows 'Z' in ASCII and '@' comes just before 'A', so these two catch a range check that
  // is off by one.
  EXPECT_EQ(FALSE, ZwinMapDrive('[', "/x"));
  EXPECT_EQ(FALSE, ZwinMapDrive('@', "/x"));

  // Maps C: anew without removing it first. The slash at the end of the folder must not be doubled
  // when "/f" is joined to it.
  EXPECT_EQ(TRUE, ZwinMapDrive('c', "/srv/other/"));  // lower case, trailing slash
  EXPECT_EQ("/srv/other/f", ToLinux("C:\\f"));
  EXPECT_EQ("C:\\f", ToWindows("/srv/other/f"));

  EXPECT_EQ(TRUE, ZwinMapDrive('C', nullptr));
  EXPECT_EQ("", ToLinux("C:\\f"));
  // An empty folder removes a drive just as null does.
  EXPECT_EQ(TRUE, ZwinMapDrive('D', ""));
  EXPECT_EQ("", ToLinux("D:\\f"));

  // Z: holds every absolute path while it maps the root. Without it /etc has no Windows form,
  // while paths under m_root still have E:.
  EXPECT_EQ(TRUE, ZwinMapDrive('Z', nullptr));
  EXPECT_EQ("", ToLinux("Z:\\etc"));
  EXPECT_EQ("", ToWindows("/etc")) << "no drive holds /etc any more";
  EXPECT_EQ("E:\\x", ToWindows(m_root + "/x"));
}

// ---------------------------------------------------------------------------------------

TEST(LoadTimeSettingsTest, DrivesAndWindowsDirectoryComeFromTheEnvironment) {
  TestFolder folder;
  folder.WriteFile("settings.ini", "[S]\nk=from windir\n");
  const std::string root = NativePath(folder.Path()).string();
  // ZELVO_WINDIR is given as a path on Q:, so the value "from windir" can be found only if the
  // drive map is already in use for that folder. The empty ZELVO_DRIVE_Z takes away the drive that
  // is there by default.
  ChildResult child = RunChild(
      "load-settings", {{"ZELVO_DRIVE_Q", root}, {"ZELVO_DRIVE_Z", ""}, {"ZELVO_WINDIR", "Q:\\"}});
  EXPECT_EQ(0, child.status) << child.err;
  EXPECT_EQ("Q=" + root + "/sub/x\nZ=\nwindir=from windir\n", child.out) << child.err;
}

TEST(LoadTimeSettingsTest, DefaultsWithoutTheEnvironment) {
  // No ZELVO_* variable reaches the child: Q: is unmapped, Z: is the root, and settings.ini is not
  // found in the default Windows directory.
  ChildResult child = RunChild("load-settings", {});
  EXPECT_EQ(0, child.status) << child.err;
  EXPECT_EQ("Q=\nZ=/etc\nwindir=<missing>\n", child.out) << child.err;
}

TEST(DebugStderrTest, ZelvoDebugstrSendsTextToStderrWithoutASink) {
  const std::string all = "first\n" + LongTwoLetterText() + "last";
  struct Case {
    std::optional<std::string> value;
    std::string expected;
  };
  // Unset, empty and exactly "0" mean off. "00" turns the output on, so the value is compared as
  // text and not as a number.
  const Case cases[] = {
      {std::nullopt, ""}, {"", ""}, {"0", ""}, {"1", all}, {"yes", all}, {"00", all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ZELVO_DEBUGSTR " + (c.value ? "\"" + *c.value + "\"" : "unset"));
    std::map<std::string, std::string> variables;
    if (c.value) variables["ZELVO_DEBUGSTR"] = *c.value;
    ChildResult child = RunChild("debug-output", variables);
    EXPECT_EQ(0, child.status);
    // The full text is 5010 bytes long, so comparing sizes first gives a short message before the
    // long one.
    EXPECT_EQ(c.expected.size(), child.err.size());
    EXPECT_EQ(Escaped(c.expected), Escaped(child.err));
  }
}

TEST(DebugSinkTest, GetReturnsWhatSetInstalled) {
  // The sink and its context are kept as a pair, because both are needed to put the earlier state
  // back.
  void* previousContext = nullptr;
  ZwinDebugSink previous = ZwinGetDebugSink(&previousContext);
  int context = 0;
  // Counts calls through the context pointer. The lambda captures nothing, which is what lets it
  // convert to a plain function pointer.
  ZwinDebugSink sink = [](const char*, void* c) { ++*static_cast<int*>(c); };
  EXPECT_EQ(previous, ZwinSetDebugSink(sink, &context));
  void* got = nullptr;
  EXPECT_EQ(sink, ZwinGetDebugSink(&got));
  EXPECT_EQ(&context, got);
  OutputDebugStringA("x");
  OutputDebugStringA(nullptr);
  // The null text is passed to the sink as well, so the two calls count as two.
  EXPECT_EQ(2, context);
  // Set returns the sink it replaces, and the call after it must leave the count at 2.
  EXPECT_EQ(sink, ZwinSetDebugSink(previous, previousContext));
  OutputDebugStringA("not counted");
  EXPECT_EQ(2, context);
}

// ---------------------------------------------------------------------------------------

TEST(WindowsDirectoryTest, BareProfileNamesAreLookedUpThere) {
  TestFolder folder;
  folder.WriteFile("zelvo-windir.ini", "[S]\nk=found\n");
  struct Case {
    const char* windowsDirectory;  // null: the load-time default
    std::string expected;
  };
  const std::string withSlash = folder.Path() + "\\";
  const Case cases[] = {
      {folder.Path().c_str(), "found"},
      {withSlash.c_str(), "found"},
      {nullptr, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Windows directory ") +
                 (c.windowsDirectory ? c.windowsDirectory : "(default)"));
    ZwinSetWindowsDirectory(c.windowsDirectory);
    char value[64];
    // Cleared first, so that the error read below comes from this lookup and not from an earlier
    // call.
    SetLastError(0);
    DWORD length =
        GetPrivateProfileStringA("S", "k", "def", value, sizeof(value), "zelvo-windir.ini");
    EXPECT_EQ(c.expected, value);
    EXPECT_EQ(c.expected.size(), length);
    if (c.expected == "def") {
      EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    }
  }
  // Null brings back the load-time default for the tests that follow.
  ZwinSetWindowsDirectory(nullptr);
}

// ---------------------------------------------------------------------------------------

int FunctionInThisProgram() { return 7; }

TEST(ModuleHandleTest, HandlesAreTheLoadersLinkMaps) {
  const std::string probe = ProgramFolder() + "\\ProbeMod.dll";
  HMODULE module = LoadLibraryA(probe.c_str());
  ASSERT_NE(nullptr, module) << "last error " << GetLastError();

  link_map* map = nullptr;
  // In glibc the handle from dlopen is the address of the module's link_map; this asks the loader
  // for that map and compares the two.
  ASSERT_EQ(0, dlinfo(module, RTLD_DI_LINKMAP, &map)) << dlerror();
  EXPECT_EQ(reinterpret_cast<void*>(module), map) << "a dlopen handle is its link_map";
  // RTLD_NOLOAD returns a handle only for a library that is already loaded. Success still adds a
  // reference, which the dlclose below gives back.
  void* raw = dlopen(NativePath(probe).c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_EQ(reinterpret_cast<void*>(module), raw);
  if (raw) dlclose(raw);

  auto answer = GetProcAs<int (*)()>(module, "ProbeAnswer");
  ASSERT_NE(nullptr, answer);
  // An address inside the library leads back to the handle LoadLibraryA gave, and one inside the
  // program to the handle of the program itself.
  EXPECT_EQ(module, ZwinModuleOfAddress(reinterpret_cast<const void*>(answer)));
  EXPECT_EQ(GetModuleHandleA(nullptr),
            ZwinModuleOfAddress(reinterpret_cast<const void*>(&FunctionInThisProgram)));
  EXPECT_EQ(nullptr, ZwinModuleOfAddress(NotAModule()));
  // Gives back the last reference taken here; ModuleNameTest refuses to start while ProbeMod.dll
  // is loaded.
  EXPECT_EQ(TRUE, FreeLibrary(module));
}

TEST(ModuleHandleTest, LinuxSpellingsOfModuleNames) {
  const std::string probe = ProgramFolder() + "\\ProbeMod.dll";
  HMODULE module = LoadLibraryA(probe.c_str());
  ASSERT_NE(nullptr, module) << "last error " << GetLastError();
  std::string forward = probe;
  for (char& c : forward) {
    if (c == '\\') c = '/';
  }
  EXPECT_EQ(module, GetModuleHandleA(forward.c_str()));

  // The program file has no extension here, so only the trailing-dot form names it.
  std::string program = ProgramFolder();
  char path[4096];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  ASSERT_GT(length, 0u);
  // Skips the folder and the one separator behind it, which leaves the bare file name.
  std::string base = std::string(path, length).substr(program.size() + 1);
  // A trailing dot says that the name has no extension, so no ".dll" is added. Without the dot it
  // is added, and the program is not found.
  EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA((base + ".").c_str())) << base;
  EXPECT_EQ(nullptr, GetModuleHandleA(base.c_str())) << base << " means " << base << ".dll";
  EXPECT_EQ(TRUE, FreeLibrary(module));
}

TEST(ModuleHandleTest, FileThatIsNoLibraryGivesModNotFound) {
  TestFolder folder;
  // The file exists but the loader can't use it; the error is the same as for a missing module.
  folder.WriteFile("Text.dll", "not a shared object\n");
  SetLastError(0);
  EXPECT_EQ(nullptr, LoadLibraryA(folder.PathOf("Text.dll").c_str()));
  EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
}

// Linux lets names differ only in case, Windows does not: the exact spelling wins,
// else the first in byte order, whatever order the folder lists them in.
TEST(NameCaseTest, AmbiguousFileNamesChooseExactThenFirstInByteOrder) {
  TestFolder folder;
  folder.WriteFile("amb.ini", "[S]\nk=lower\n");
  folder.WriteFile("AMB.ini", "[S]\nk=upper\n");
  folder.WriteFile("Amb.ini", "[S]\nk=mixed\n");
  folder.WriteFile("dir/x.ini", "[S]\nk=dir\n");
  folder.WriteFile("DIR/x.ini", "[S]\nk=DIR\n");
  folder.WriteFile("Only/x.ini", "[S]\nk=only\n");
  struct Choice {
    const char* file;
    const char* value;
  };
  // Capitals come before small letters in byte order, so the files sort as AMB.ini, Amb.ini,
  // amb.ini. "aMB.ini" matches none exactly and gets the first, "upper". Folders are chosen by the
  // same rule: "Dir" leads to DIR.
  const Choice cases[] = {
      {"amb.ini", "lower"}, {"AMB.ini", "upper"},   {"Amb.ini", "mixed"},
      {"aMB.ini", "upper"}, {"amb.INI", "upper"},   {"dir\\x.ini", "dir"},
      {"Dir\\x.ini", "DIR"}, {"DIR\\X.INI", "DIR"}, {"dir\\..\\oNLY\\X.ini", "only"},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.file);
    char buffer[32];
    DWORD length = GetPrivateProfileStringA("S", "k", "def", buffer, sizeof buffer,
                                            folder.PathOf(c.file).c_str());
    EXPECT_EQ(c.value, std::string(buffer, length));
  }
}

TEST(NameCaseTest, AmbiguousVariablesChooseExactThenFirstInByteOrder) {
  // Set with setenv because the Windows call treats all spellings as one variable and could not
  // create three side by side.
  ASSERT_EQ(0, setenv("zelvo_amb_var", "lower", 1));
  ASSERT_EQ(0, setenv("ZELVO_AMB_VAR", "upper", 1));
  ASSERT_EQ(0, setenv("Zelvo_Amb_Var", "mixed", 1));
  struct Choice {
    const char* name;
    const char* value;
  };
  const Choice cases[] = {
      {"zelvo_amb_var", "lower"}, {"ZELVO_AMB_VAR", "upper"}, {"Zelvo_Amb_Var", "mixed"},
      {"zELVO_AMB_VAR", "upper"},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.name);
    char buffer[32];
    DWORD length = GetEnvironmentVariableA(c.name, buffer, sizeof buffer);
    // A length as large as the buffer or larger means that the value did not fit, so the buffer is
    // not read and the comparison fails.
    EXPECT_EQ(c.value, std::string(buffer, length < sizeof buffer ? length : 0));
  }
  EXPECT_EQ(TRUE, SetEnvironmentVariableA("zelvo_AMB_var", nullptr)) << "removes every spelling";
  // getenv is case-sensitive, so each spelling is checked separately.
  EXPECT_EQ(nullptr, getenv("zelvo_amb_var"));
  EXPECT_EQ(nullptr, getenv("ZELVO_AMB_VAR"));
  EXPECT_EQ(nullptr, getenv("Zelvo_Amb_Var"));
}

}  // namespace

// main calls this before Google Test is set up, and the result is the child's exit status. An
// unknown mode gives 2 and a message on stderr, which the load-settings tests print when they
// fail.
int RunChildMode(const char* mode) {
  if (std::strcmp(mode, "debug-output") == 0) return ChildDebugOutput();
  if (std::strcmp(mode, "load-settings") == 0) return ChildLoadSettings();
  std::cerr << "unknown child mode " << mode << "\n";
  return 2;
}

}  // namespace zelvo_test

// Modules are glibc's loaded objects. A dlopen handle is the object's `struct link_map`,
// so that pointer is the HMODULE everywhere: LoadLibraryA, GetModuleHandleA and
// ZwinModuleOfAddress hand out equal handles for one module.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ascii_case.h"
#include "name_lookup.h"
#include "paths.h"
#include "zwin/linux_ext.h"

namespace {

constexpr int kOpenFlags = RTLD_NOW | RTLD_LOCAL;

link_map* MainProgram() {
  static link_map* const main = [] {
    link_map* map = nullptr;
    if (void* handle = dlopen(nullptr, RTLD_NOW)) dlinfo(handle, RTLD_DI_LINKMAP, &map);
    return map;
  }();
  return main;
}

const std::string& ExecutablePath() {
  // Never destroyed: modules ask for it from their own static destructors.
  static const std::string* const path = [] {
    std::string result(256, '\0');
    for (;;) {
      ssize_t length = readlink("/proc/self/exe", result.data(), result.size());
      if (length < 0) return new std::string();
      if (static_cast<size_t>(length) < result.size()) {
        result.resize(static_cast<size_t>(length));
        return new std::string(std::move(result));
      }
      result.resize(result.size() * 2);
    }
  }();
  return *path;
}

std::string ExecutableFolder() {
  const std::string& exe = ExecutablePath();
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash == 0 ? 1 : slash);
}

struct Module {
  link_map* map;
  std::string path;  // Linux path; "" for objects the loader names without one
};

std::vector<Module> LoadedModules() {
  const std::string& exe = ExecutablePath();
  link_map* main = MainProgram();
  std::vector<Module> modules;
  struct Walk {
    link_map* main;
    const std::string* exe;
    std::vector<Module>* modules;
  } walk{main, &exe, &modules};
  // dl_iterate_phdr holds the loader's list lock during its callbacks, so the chain
  // cannot change while the first callback walks all of it.
  dl_iterate_phdr(
      [](dl_phdr_info*, size_t, void* data) -> int {
        auto* w = static_cast<Walk*>(data);
        for (link_map* map = w->main; map; map = map->l_next) {
          std::string path = map == w->main ? *w->exe : std::string(map->l_name ? map->l_name : "");
          w->modules->push_back(Module{map, std::move(path)});
        }
        return 1;
      },
      &walk);
  return modules;
}

std::optional<Module> FindModule(HMODULE handle) {
  for (Module& module : LoadedModules()) {
    if (reinterpret_cast<HMODULE>(module.map) == handle) return std::move(module);
  }
  return std::nullopt;
}

// Case-insensitive, and '\' matches '/'.
bool SamePathNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (zwin::IsPathSeparator(a[i]) && zwin::IsPathSeparator(b[i])) continue;
    if (zwin::AsciiLower(a[i]) != zwin::AsciiLower(b[i])) return false;
  }
  return true;
}

size_t BaseNameStart(std::string_view path) {
  size_t separator = path.find_last_of("\\/");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

std::string_view BaseName(std::string_view path) { return path.substr(BaseNameStart(path)); }

// No extension means ".dll"; a trailing dot means "no extension". Then, as Windows
// does with every file name, trailing dots and spaces go.
std::string WithDefaultExtension(std::string_view name) {
  std::string_view base = BaseName(name);
  std::string result(name);
  if (!base.empty() && base.back() == '.') {
    result.pop_back();
  } else if (base.find('.') == std::string_view::npos) {
    result += ".dll";
  }
  while (!result.empty() && (result.back() == '.' || result.back() == ' ') &&
         BaseNameStart(result) < result.size()) {
    result.pop_back();
  }
  return result;
}

bool HasFolder(std::string_view name) {
  return name.find_first_of("\\/") != std::string_view::npos;
}

bool IsAbsolute(std::string_view name) {
  return (name.size() >= 2 && name[1] == ':') || (!name.empty() && zwin::IsPathSeparator(name[0]));
}

// The file a path names, found as Windows finds names; nothing for a folder.
std::optional<std::string> FindFile(const std::string& linuxPath) {
  zwin::FoundPath found = zwin::FindNoCase(linuxPath);
  struct stat info {};
  if (!found.exists || stat(found.path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
    return std::nullopt;
  }
  return found.path;
}

std::string WindowsSpelling(const std::string& linuxPath) {
  if (std::optional<std::string> path = zwin::ToWindowsPath(linuxPath)) return *path;
  std::string path = linuxPath;  // outside every drive: keep it absolute-looking
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::optional<Module> FindByPath(std::vector<Module>& modules, const std::string& windowsPath) {
  std::optional<std::string> linuxPath = zwin::ToLinuxPath(windowsPath);
  std::optional<std::string> wanted = linuxPath ? zwin::ToWindowsPath(*linuxPath) : std::nullopt;
  if (!wanted) return std::nullopt;
  for (Module& module : modules) {
    if (!module.path.empty() && module.path[0] == '/' &&
        SamePathNoCase(WindowsSpelling(module.path), *wanted)) {
      return std::move(module);
    }
  }
  return std::nullopt;
}

std::optional<Module> FindByName(const std::string& name) {
  std::vector<Module> modules = LoadedModules();
  if (IsAbsolute(name)) return FindByPath(modules, name);
  if (HasFolder(name)) {
    // A relative name means what the search order finds: the program's folder first.
    for (const std::string& folder : {ExecutableFolder(), zwin::CurrentLinuxDirectory()}) {
      std::optional<std::string> base = folder.empty() ? std::nullopt : zwin::ToWindowsPath(folder);
      if (!base) continue;
      std::optional<Module> found = FindByPath(modules, *base + "\\" + name);
      if (found) return found;
    }
    return std::nullopt;
  }
  for (Module& module : modules) {
    if (!module.path.empty() && SamePathNoCase(BaseName(module.path), name)) {
      return std::move(module);
    }
  }
  return std::nullopt;
}

HMODULE Open(const std::string& linuxPath) {
  return reinterpret_cast<HMODULE>(dlopen(linuxPath.c_str(), kOpenFlags));
}

HMODULE Fail(DWORD error) {
  SetLastError(error);
  return nullptr;
}

// Windows names a module loaded by a path the way that path spelled it (made full),
// not as the disk spells it. Kept per module while the loader's path for it is the
// same, so a recycled handle never inherits another module's name.
struct LoadedSpelling {
  link_map* map;
  std::string linuxPath;
  std::string windowsPath;
};

std::mutex g_spellingsLock;
std::vector<LoadedSpelling>& Spellings() {
  // Never destroyed: modules ask for file names from their own static destructors.
  static auto* const spellings = new std::vector<LoadedSpelling>;
  return *spellings;
}

bool IsLoaded(const std::string& linuxPath) {
  for (const Module& module : LoadedModules()) {
    if (module.path == linuxPath) return true;
  }
  return false;
}

// C:\a.\b \c.dll -> C:\a\b\c.dll: Windows drops trailing dots and spaces of names.
std::string WithoutTrailingDots(const std::string& path) {
  std::string result;
  for (char c : path) {
    if (c == '\\') {
      while (!result.empty() && (result.back() == '.' || result.back() == ' ')) result.pop_back();
    }
    result += c;
  }
  return result;
}

void RememberSpelling(HMODULE module, const std::string& windowsName) {
  std::optional<Module> found = FindModule(module);
  std::optional<std::string> linuxPath = zwin::ToLinuxPath(windowsName);
  std::optional<std::string> full = linuxPath ? zwin::ToWindowsPath(*linuxPath) : std::nullopt;
  if (!found || !full) return;
  *full = WithoutTrailingDots(*full);
  std::lock_guard lock(g_spellingsLock);
  std::vector<LoadedSpelling>& spellings = Spellings();
  for (LoadedSpelling& spelling : spellings) {
    if (spelling.map == found->map) {
      spelling = LoadedSpelling{found->map, found->path, *full};
      return;
    }
  }
  spellings.push_back(LoadedSpelling{found->map, found->path, *full});
}

std::string SpellingOf(const Module& module) {
  std::lock_guard lock(g_spellingsLock);
  for (const LoadedSpelling& spelling : Spellings()) {
    if (spelling.map == module.map && spelling.linuxPath == module.path) {
      return spelling.windowsPath;
    }
  }
  return WindowsSpelling(module.path);
}

}  // namespace

HMODULE WINAPI LoadLibraryA(LPCSTR fileName) {
  if (!fileName || !*fileName) return Fail(ERROR_MOD_NOT_FOUND);
  // Trailing spaces go before the extension rule here ("mod " loads mod.dll), though
  // GetModuleHandleA applies the rule first and finds nothing for "mod ".
  std::string_view given(fileName);
  while (!given.empty() && given.back() == ' ') given.remove_suffix(1);
  if (given.empty()) return Fail(ERROR_MOD_NOT_FOUND);
  std::string name = WithDefaultExtension(given);
  HMODULE module = nullptr;
  if (IsAbsolute(name)) {
    std::optional<std::string> path = zwin::ToLinuxPath(name);
    std::optional<std::string> file = path ? FindFile(*path) : std::nullopt;
    if (file) {
      bool first = !IsLoaded(*file);
      module = Open(*file);
      if (module && first) RememberSpelling(module, name);
    }
  } else {
    std::optional<Module> loaded;
    if (!HasFolder(name)) loaded = FindByName(name);
    if (loaded) {
      // Another reference to what is already there, as Windows does for a bare name.
      module = loaded->map == MainProgram() ? reinterpret_cast<HMODULE>(dlopen(nullptr, kOpenFlags))
                                            : Open(loaded->path);
    } else {
      // dlopen alone would search the library path and never the executable's folder.
      std::string relative = *zwin::ToLinuxPath(name);
      bool tried = false;
      for (const std::string& folder : {ExecutableFolder(), zwin::CurrentLinuxDirectory()}) {
        if (folder.empty()) continue;
        std::optional<std::string> file = FindFile(folder + (folder == "/" ? "" : "/") + relative);
        if (file) {
          bool first = !IsLoaded(*file);
          module = Open(*file);
          std::optional<std::string> windowsFolder = zwin::ToWindowsPath(folder);
          if (module && first && windowsFolder) {
            RememberSpelling(module, *windowsFolder + "\\" + name);
          }
          tried = true;
          break;
        }
      }
      // Bare system library names ("libm.so.6") are left to the loader's own search.
      if (!tried && !HasFolder(name)) module = Open(relative);
    }
  }
  return module ? module : Fail(ERROR_MOD_NOT_FOUND);
}

BOOL WINAPI FreeLibrary(HMODULE module) {
  if (!module || !FindModule(module)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  if (dlclose(module) != 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
  link_map* owner = module ? reinterpret_cast<link_map*>(module) : MainProgram();
  if (module && !FindModule(module)) return reinterpret_cast<FARPROC>(Fail(ERROR_MOD_NOT_FOUND));
  // Ordinals (values below 64K) are not offered.
  if (reinterpret_cast<uintptr_t>(name) < 0x10000u) {
    return reinterpret_cast<FARPROC>(Fail(ERROR_PROC_NOT_FOUND));
  }
  void* symbol = dlsym(owner, name);
  // dlsym also searches the module's dependencies; GetProcAddress sees only its exports.
  Dl_info info{};
  link_map* definer = nullptr;
  if (!symbol || !dladdr1(symbol, &info, reinterpret_cast<void**>(&definer), RTLD_DL_LINKMAP) ||
      definer != owner) {
    return reinterpret_cast<FARPROC>(Fail(ERROR_PROC_NOT_FOUND));
  }
  return reinterpret_cast<FARPROC>(symbol);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
  if (!moduleName) return reinterpret_cast<HMODULE>(MainProgram());
  std::optional<Module> module = FindByName(WithDefaultExtension(moduleName));
  if (!module && HasFolder(moduleName) && BaseName(moduleName).find('.') == std::string_view::npos) {
    // Linux programs have no extension, so the path GetModuleFileNameA gives for the
    // program must find it as it does on Windows; a bare name still means name.dll.
    module = FindByName(moduleName);
    if (module && module->map != MainProgram()) module.reset();
  }
  return module ? reinterpret_cast<HMODULE>(module->map) : Fail(ERROR_MOD_NOT_FOUND);
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
  std::string path;
  if (!module) {
    path = WindowsSpelling(ExecutablePath());
  } else if (std::optional<Module> found = FindModule(module)) {
    path = found->map == MainProgram() ? WindowsSpelling(found->path) : SpellingOf(*found);
  } else {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (size == 0 || !fileName) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() < size) {
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
  }
  // Vista and later: as much as fits with a terminating NUL, and the full size returned.
  std::memcpy(fileName, path.data(), size - 1);
  fileName[size - 1] = '\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}

HMODULE ZwinModuleOfAddress(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP)) return nullptr;
  return reinterpret_cast<HMODULE>(map);
}

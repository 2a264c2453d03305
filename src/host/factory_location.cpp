#include "host/factory_location.h"

#include <new>
#include <string>
#include <vector>

#include "frame/diagnostics.h"
#include "frame/module_state.h"
#include "frame/safe_string.h"
#include "frame/validation.h"
#include "host/factory_module_cache.h"
#include "host/path_routines.h"
#include "zelvo/component_cast.h"

namespace {

// Larger than MAX_PATH, so a DLL value has to fit a path buffer only after TrimBlanks has removed
// the blanks around it.
constexpr int kRawValueSize = 1024;
constexpr int kFlagSize = 10;

void ReadProfile(const char* file, const char* section, const char* key, const char* defaultValue,
                 char* out, int size) {
  GetPrivateProfileStringA(section, key, defaultValue, out, static_cast<DWORD>(size), file);
}

// Windows file names ignore case.
bool SamePath(const std::string& a, const char* b) {
  // Only the letters A to Z are folded, and the text is compared as it stands: "C:\A.ini" equals
  // "c:\a.INI", but a path spelled with "/" differs from one with "\".
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

// A result that does not fit leaves an empty path, which then fails to load.
void SetResult(char* out, int size, const char* path) {
  if (out == nullptr || size <= 0) return;
  // SafeStrcpy leaves the destination alone when the path is too long, so without this the caller
  // would see its old text.
  out[0] = '\0';
  g_safeString.pfnStrcpy(out, size, path);
}

// Says which file was read and which path was tried, the two things a host gets
// wrong: a Zelvo.ini that is not where the module looks, or a DLL entry that
// names the wrong place.
void ReportMissingFactory(const char* configPath, const char* configFile, const char* dllPath) {
  char raw[kRawValueSize] = {};
  // An error left by an earlier call would otherwise be taken for one from the read below.
  SetLastError(0);
  ReadProfile(configFile, "361", "DLL", "", raw, kRawValueSize);
  // Taken at once, before another call can replace it.
  DWORD error = GetLastError();
  const char* asked = (configPath == nullptr || configPath[0] == '\0') ? "Zelvo.ini" : configPath;
  const char* fileState = (error == ERROR_FILE_NOT_FOUND || error == 3) ? " (missing)" : "";
  if (IsBlank(raw)) {
    LogValidation(
        "factory module not found: configuration file \"%s\"%s (from \"%s\") has no [361] DLL "
        "entry; path tried \"%s\". Write the entry or hand the module over with "
        "SetFactoryHandle.\n",
        configFile, fileState, asked, dllPath);
    return;
  }
  LogValidation(
      "factory module not found: configuration file \"%s\"%s (from \"%s\"), [361] DLL = \"%s\", "
      "path tried \"%s\".\n",
      configFile, fileState, asked, raw, dllPath);
}

}  // namespace

ComponentFactory* LeaseComponentFactory(const char* configPath, HMODULE* leased) {
  *leased = nullptr;
  CFactoryModuleUse use = {};
  bool found = false;
  // Reached from releases and destructors too, where nothing may unwind.
  try {
    found = AcquireFactoryModule(configPath, &use);
  } catch (const std::bad_alloc&) {
    LogHostError("[Zelvo_Error] Out of memory while looking for ZelFact.dll.\n");
    return nullptr;
  }
  if (!found) {
    LogHostError("[Zelvo_Error] Load ZelFact.dll Fail.\n");
    return nullptr;
  }
  ComponentFactory* factory = CreateFactoryWith(use.create, ID_COMPONENT_FACTORY);
  if (factory == nullptr) {
    ReleaseFactoryModule(use.leased);
    LogHostError("[Zelvo_Error] Create ComponentFactory in ZelFact.dll Fail\n");
    return nullptr;
  }
  *leased = use.leased;
  return factory;
}

ComponentFactory* LoadComponentFactory(const char* configPath) {
  HMODULE leased = nullptr;
  ComponentFactory* factory = LeaseComponentFactory(configPath, &leased);
  ReleaseFactoryModule(leased);
  return factory;
}

ComponentFactory* CreateFactoryObject(HMODULE module, int componentId) {
  return CreateFactoryWith(GetProcAs<PFN_CreateComponentExport>(module, "CreateComponent"),
                           componentId);
}

ComponentFactory* CreateFactoryWith(PFN_CreateComponentExport create, int componentId) {
  if (create == nullptr) {
    LogHostError("[Zelvo_Error] Can't find CreateComponent().\n");
    return nullptr;
  }
  IComponent* component = create(componentId, 0);
  if (component == nullptr)
    LogHostError("[Zelvo_Error] CreateComponent(ComponentId=%u) return null.\n",
                 static_cast<unsigned>(componentId));
  return InterfaceFromComponent<ComponentFactory>(component);
}

HMODULE LoadFactoryModule(const char* configPath) {
  if (g_hFactoryModule != nullptr) return g_hFactoryModule;
  return LoadConfiguredFactoryModule(configPath);
}

HMODULE LoadConfiguredFactoryModule(const char* configPath) {
  char configFile[MAX_PATH] = {};
  ResolveConfigFile(configPath, configFile, MAX_PATH);
  char dllPath[MAX_PATH] = {};
  ReadFactoryDllPath(configFile, dllPath, MAX_PATH);
  HMODULE module = LoadLibraryA(dllPath);
  if (module == nullptr && ValidationEnabled())
    ReportMissingFactory(configPath, configFile, dllPath);
  return module;
}

void ResolveConfigFile(const char* configPath, char* out, int size) {
  const char* name = (configPath == nullptr || configPath[0] == '\0') ? "Zelvo.ini" : configPath;
  char file[MAX_PATH] = {};
  if (IsRelativePath(name))
    JoinHostDir(name, file, MAX_PATH);
  else
    g_safeString.pfnStrcpy(file, MAX_PATH, name);
  FollowRedirect(file, out, size);
}

void FollowRedirect(const char* file, char* out, int size) {
  std::vector<std::string> visited;
  char current[MAX_PATH] = {};
  g_safeString.pfnStrcpy(current, MAX_PATH, file);
  for (;;) {
    // Recorded before the target is looked up, so a file that redirects to itself is caught in its
    // first round.
    visited.emplace_back(current);
    char target[MAX_PATH] = {};
    ReadProfile(current, "Redirect", "Path", "", target, MAX_PATH);
    // No entry reads as empty text and ends the chain with current as the result.
    if (IsBlank(target)) break;
    if (IsRelativePath(target)) {
      // JoinBesideFile empties its output before it reads the file path, so it cannot write
      // straight into current. From "C:\cfg\a.ini", the target "b.ini" gives "C:\cfg\b.ini", whose
      // own redirect is not followed.
      char beside[MAX_PATH] = {};
      JoinBesideFile(current, target, beside, MAX_PATH);
      g_safeString.pfnStrcpy(current, MAX_PATH, beside);
      break;
    }
    bool seen = false;
    for (const std::string& earlier : visited) seen = seen || SamePath(earlier, target);
    if (seen) {
      // current is still the last file read, not the repeated target: when A leads to B and B back
      // to A, B is used.
      LogHostError("[Zelvo_Error] Redirect loop: %s leads back to %s; using %s.\n", current, target,
                   current);
      break;
    }
    g_safeString.pfnStrcpy(current, MAX_PATH, target);
  }
  SetResult(out, size, current);
}

void ReadFactoryDllPath(const char* configFile, char* out, int size) {
  char raw[kRawValueSize] = {};
  ReadProfile(configFile, "361", "DLL", "", raw, kRawValueSize);
  char value[MAX_PATH] = {};
  TrimBlanks(raw, value, MAX_PATH);
  // A missing entry is empty text, which counts as relative, so it takes the longer way and ends
  // as a bare folder that does not load.
  if (!IsRelativePath(value)) {
    SetResult(out, size, value);
    return;
  }
  ResolveRelativeDllPath(configFile, value, out, size);
}

void ResolveRelativeDllPath(const char* configFile, const char* value, char* out, int size) {
  char raw[kRawValueSize] = {};
  ReadProfile(configFile, "361", "NotUseDefaultDllPath", "0", raw, kRawValueSize);
  char flag[kFlagSize] = {};
  // A value of ten or more characters does not fit and comes back empty, which counts as not set.
  TrimBlanks(raw, flag, kFlagSize);
  // Only the first character is tested, so "10" works like "1". The default folder is then not
  // consulted.
  if (flag[0] == '1') {
    JoinBesideFile(configFile, value, out, size);
    return;
  }
  char defaultDir[MAX_PATH] = {};
  ReadProfile(configFile, "DefaultValue", "DllPath", "", defaultDir, MAX_PATH);
  char candidate[MAX_PATH] = {};
  // With a blank DllPath the candidate is the value itself. For "ZelFact.dll", DllPath "D:\sdk"
  // gives "D:\sdk\ZelFact.dll", which is final, while "bin" gives "bin\ZelFact.dll", still
  // relative and so placed beside the configuration file below.
  JoinDirAndName(defaultDir, value, candidate, MAX_PATH);
  if (!IsRelativePath(candidate)) {
    SetResult(out, size, candidate);
    return;
  }
  JoinBesideFile(configFile, candidate, out, size);
}

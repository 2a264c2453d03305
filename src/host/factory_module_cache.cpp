#include "host/factory_module_cache.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "frame/init_order.h"
#include "frame/module_lock.h"
#include "frame/module_state.h"
#include "host/factory_location.h"
#include "zelvo/component_cast.h"

namespace {

// Beyond this many paths in one configuration the oldest is looked up again
// when next asked for; the module itself asks with one.
constexpr size_t kMaxConfigurations = 8;

struct LoadedFactory {
  HMODULE module;
  PFN_CreateComponentExport create;
  int users;           // host pointers made from it still alive
  int configurations;  // current configurations naming it
};

struct Configuration {
  char path[MAX_PATH];
  HMODULE module;
};

// All under the module lock. Made on the first lookup and never destroyed: the
// module's detach, which drops the references, comes after its statics' end.
struct CacheState {
  unsigned generation = 0;
  std::vector<LoadedFactory> modules;
  std::vector<Configuration> configurations;
  HMODULE hostModule = nullptr;  // the host's handle whose export is known
  PFN_CreateComponentExport hostCreate = nullptr;
};
CacheState* g_pCache = nullptr;

LoadedFactory* FindModule(HMODULE module) {
  for (LoadedFactory& entry : g_pCache->modules)
    if (entry.module == module) return &entry;
  return nullptr;
}

const Configuration* FindConfiguration(const char* path) {
  for (const Configuration& configuration : g_pCache->configurations)
    if (std::strcmp(configuration.path, path) == 0) return &configuration;
  return nullptr;
}

void DropConfiguration(size_t index) {
  LoadedFactory* entry = FindModule(g_pCache->configurations[index].module);
  g_pCache->configurations.erase(g_pCache->configurations.begin() +
                                 static_cast<std::ptrdiff_t>(index));
  if (entry != nullptr) --entry->configurations;
}

// A module that nothing holds any more leaves the table; the caller frees it
// once the lock is let go.
HMODULE TakeUnheld() {
  if (g_pCache == nullptr) return nullptr;
  std::vector<LoadedFactory>& modules = g_pCache->modules;
  for (size_t i = 0; i < modules.size(); ++i) {
    if (modules[i].users > 0 || modules[i].configurations > 0) continue;
    HMODULE module = modules[i].module;
    modules.erase(modules.begin() + static_cast<std::ptrdiff_t>(i));
    return module;
  }
  return nullptr;
}

bool UseHostHandle(HMODULE host, CFactoryModuleUse* use) {
  {
    CModuleLock lock;
    if (g_pCache != nullptr && g_pCache->hostModule == host) {
      *use = {host, g_pCache->hostCreate, nullptr};
      return true;
    }
  }
  PFN_CreateComponentExport create = GetProcAs<PFN_CreateComponentExport>(host, "CreateComponent");
  CModuleLock lock;
  if (g_pCache != nullptr && g_hFactoryModule == host) {
    g_pCache->hostModule = host;
    g_pCache->hostCreate = create;
  }
  *use = {host, create, nullptr};
  return true;
}

}  // namespace

bool AcquireFactoryModule(const char* configPath, CFactoryModuleUse* use) {
  *use = {};
  const char* asked = configPath != nullptr ? configPath : "";
  char path[MAX_PATH] = {};
  bool fits = false;
  unsigned generation = 0;
  HMODULE host = nullptr;
  {
    CModuleLock lock;
    if (g_pCache == nullptr) g_pCache = new CacheState;
    host = g_hFactoryModule;
    if (host == nullptr) {
      if (const Configuration* known = FindConfiguration(asked)) {
        LoadedFactory* entry = FindModule(known->module);
        ++entry->users;
        *use = {entry->module, entry->create, entry->module};
        return true;
      }
      // Copied under the lock: the registry path may change meanwhile.
      const size_t length = std::strlen(asked);
      fits = length < MAX_PATH;
      if (fits) std::memcpy(path, asked, length + 1);
      generation = g_pCache->generation;
    }
  }
  if (host != nullptr) return UseHostHandle(host, use);

  // Unlocked: reading files and loading a module must not hold up other threads.
  HMODULE module = LoadConfiguredFactoryModule(fits ? path : asked);
  if (module == nullptr) return false;
  PFN_CreateComponentExport create =
      GetProcAs<PFN_CreateComponentExport>(module, "CreateComponent");
  HMODULE extra = nullptr;
  try {
    CModuleLock lock;
    if (g_pCache == nullptr) g_pCache = new CacheState;
    // Room first, so that nothing below throws once the state begins to change.
    g_pCache->modules.reserve(g_pCache->modules.size() + 1);
    g_pCache->configurations.reserve(kMaxConfigurations);
    LoadedFactory* entry = FindModule(module);
    if (entry != nullptr) {
      extra = module;  // already held once; a second reference would never be dropped
    } else {
      g_pCache->modules.push_back({module, create, 0, 0});
      entry = &g_pCache->modules.back();
    }
    ++entry->users;
    // A module without the export is not kept: a corrected configuration must be
    // read again. Nor is a lookup that a configuration change overtook.
    if (create != nullptr && fits && generation == g_pCache->generation &&
        FindConfiguration(path) == nullptr) {
      if (g_pCache->configurations.size() >= kMaxConfigurations) DropConfiguration(0);
      Configuration configuration = {};
      std::memcpy(configuration.path, path, sizeof path);
      configuration.module = module;
      g_pCache->configurations.push_back(configuration);
      ++entry->configurations;
    }
    *use = {entry->module, entry->create, entry->module};
  } catch (...) {
    FreeLibrary(module);
    throw;
  }
  // Never the last reference: the entry holds one.
  if (extra != nullptr) FreeLibrary(extra);
  return true;
}

// Nothing is freed here: a release may run inside the factory module's own
// code (its component releasing one of ours), which must not be unmapped
// under it. The next configuration change or the unload frees what is unused.
void ReleaseFactoryModule(HMODULE leased) {
  if (leased == nullptr) return;
  CModuleLock lock;
  if (g_pCache == nullptr) return;
  if (LoadedFactory* entry = FindModule(leased)) --entry->users;
}

// One module at a time, so that no list of them is needed and FreeLibrary,
// which may run the factory module's detach, runs unlocked.
void ForgetFactoryConfigurations() {
  {
    CModuleLock lock;
    if (g_pCache == nullptr) return;
    ++g_pCache->generation;
    g_pCache->hostModule = nullptr;
    g_pCache->hostCreate = nullptr;
    while (!g_pCache->configurations.empty())
      DropConfiguration(g_pCache->configurations.size() - 1);
  }
  for (;;) {
    HMODULE unused = nullptr;
    {
      CModuleLock lock;
      unused = TakeUnheld();
    }
    if (unused == nullptr) return;
    FreeLibrary(unused);
  }
}

void DropFactoryModules() {
  ForgetFactoryConfigurations();
  for (;;) {
    HMODULE held = nullptr;
    {
      CModuleLock lock;
      if (g_pCache == nullptr || g_pCache->modules.empty()) break;
      held = g_pCache->modules.back().module;
      g_pCache->modules.pop_back();
    }
    FreeLibrary(held);
  }
  CModuleLock lock;
  delete g_pCache;
  g_pCache = nullptr;
}

namespace {

struct CFactoryModuleHookInstaller {
  CFactoryModuleHookInstaller() {
    g_pfnFactoryConfigurationChanged = &ForgetFactoryConfigurations;
    g_pfnFactoryModulesDropped = &DropFactoryModules;
  }
};

CFactoryModuleHookInstaller s_hookInstaller __attribute__((init_priority(ZELVO_INIT_HOST_ACCESS)));

}  // namespace

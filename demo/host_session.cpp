/*
 * Loads the factory and the module from the program's folder, introduces them to each other, and
 * hands out components, worlds and surfaces. The session keeps what it hands out and lets go of it
 * in Finish, which the destructor also calls, so callers must not use those pointers afterwards. A
 * failed start leaves its reason in m_error.
 */
#include "host_session.h"

#include <fstream>

#include "host_paths.h"
#include "zelvo/module_exports.h"

namespace {

// Gives an empty string when the call fails or the path fills the buffer and may be cut short.
// C:\demo\app.exe gives C:\demo, without the last backslash.
std::string FolderOfProgram() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "";
  std::string text(path, length);
  return text.substr(0, text.rfind('\\'));
}

}  // namespace

CHostSession::CHostSession(const std::string& configFolder) : m_programFolder(FolderOfProgram()) {
  const std::string factoryPath = m_programFolder + "\\ZelFact.dll";
  const std::string modulePath = m_programFolder + "\\" + kZelvoModuleFile;
  m_hFactory = LoadLibraryA(factoryPath.c_str());
  m_hModule = LoadLibraryA(modulePath.c_str());
  if (m_hFactory == nullptr || m_hModule == nullptr) {
    m_error = "cannot load " + (m_hFactory == nullptr ? factoryPath : modulePath);
    return;
  }
  m_client = std::make_unique<CRefHostClient>(m_hFactory);
  if (!m_client->IsComplete()) {
    m_error = factoryPath + " is not the reference factory";
    return;
  }
  // The module finds the factory the way it does in a real installation.
  const std::string nativeIni = configFolder + "/Zelvo.ini";
  // The stream closes with this statement, so the file is written before its path goes to the
  // module. The folder must exist already, as the stream creates none.
  std::ofstream(nativeIni) << "[361]\nDLL=" << factoryPath << "\n";
  const std::string ini = ToHostPath(nativeIni);
  auto setRegistry = GetZelvoExport<PFN_SetDLLRegistry>(m_hModule, "SetDLLRegistry");
  if (setRegistry == nullptr || m_client->RegisterModule(m_hModule) == 0) {
    m_error = modulePath + " offers no components";
    return;
  }
  setRegistry(ini.c_str());
}

CHostSession::~CHostSession() {
  Finish();
  // The clock follows the module, so it stops while the module is still loaded.
  m_clock.Stop();
  // The factory outlives the module; it must not route to a module that is gone.
  if (m_client && m_client->IsComplete() && m_hModule != nullptr)
    m_client->UnregisterModule(m_hModule);
  if (m_hModule != nullptr) FreeLibrary(m_hModule);
  // The factory stays loaded: the module loaded it too and never lets it go.
}

// The session records the component for its release in Finish, so callers do not release it
// themselves.
IComponent* CHostSession::CreateComponent(int componentId) {
  if (!IsReady()) return nullptr;
  IComponent* component = m_client->CreateComponent(componentId, 0);
  if (component != nullptr) m_components.push_back(component);
  return component;
}

IRefHostSurface* CHostSession::NewSurface(int width, int height) {
  if (!IsReady()) return nullptr;
  IRefHostSurface* surface = m_client->CreateSurface(width, height);
  if (surface != nullptr) m_surfaces.push_back(surface);
  return surface;
}

IRefHostWorld* CHostSession::NewWorld(int width, int height) {
  if (!IsReady()) return nullptr;
  auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_hFactory, "RefHostCreateWorld");
  IRefHostWorld* world = createWorld != nullptr ? createWorld(width, height) : nullptr;
  if (world != nullptr) m_worlds.push_back(world);
  return world;
}

// A clock already steering is returned as it is and the new start value is ignored. On failure the
// reason goes to why, which must not be null.
refhost::SteeredClock* CHostSession::SteerClock(DWORD start, std::string* why) {
  if (m_clock.Steering()) return &m_clock;
  if (!IsReady() || !m_clock.Start(start)) {
    *why = IsReady() ? "another clock steers the tick count" : m_error;
    return nullptr;
  }
  for (const char* module : {kZelvoModuleFile, "ZelFact.dll"}) {
    const refhost::ClockFollow follow = m_clock.Follow(module);
    if (follow != refhost::ClockFollow::kFollowing) {
      *why = std::string(module) + ": " + refhost::ToString(follow);
      // Both libraries must follow the same clock, so one failure stops the steering altogether.
      m_clock.Stop();
      return nullptr;
    }
  }
  return &m_clock;
}

bool CHostSession::Finish() {
  if (m_bFinished || m_hModule == nullptr) return IsReady();
  // Set before the releases, so a second call, such as the destructor's, releases nothing twice.
  m_bFinished = true;
  // Components go in reverse order of creation, before the worlds and surfaces.
  for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) (*it)->Release(0);
  m_components.clear();
  for (IRefHostWorld* world : m_worlds) world->Destroy();
  m_worlds.clear();
  for (IRefHostSurface* surface : m_surfaces) surface->Destroy();
  m_surfaces.clear();
  auto canUnload = GetZelvoExport<PFN_ZelvoDllCanUnloadNow>(m_hModule, "ZelvoDllCanUnloadNow");
  if (canUnload != nullptr && canUnload() != 1) {
    m_error = "the module still holds components after every release";
    return false;
  }
  return IsReady();
}

// The demo's side of being a host: it loads the factory module and the UI module
// from its own folder, points the UI module at the factory through a Zelvo.ini,
// and creates components by ID through the factory, as a game built on the host
// framework would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "steered_clock.h"
#include "zelvo/component.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/property_set.h"

// The UI module's file name, beside the program.
#if defined(_WIN32)
inline constexpr char kZelvoModuleFile[] = "ZelvoUI.dll";
#else
inline constexpr char kZelvoModuleFile[] = "libZelvoUI.so";
#endif

class CHostSession {
 public:
  // configFolder (a native path) receives the Zelvo.ini the module reads.
  explicit CHostSession(const std::string& configFolder);
  ~CHostSession();
  CHostSession(const CHostSession&) = delete;
  CHostSession& operator=(const CHostSession&) = delete;

  // Empty when the modules could not be loaded; Error() tells why.
  bool IsReady() const { return m_error.empty(); }
  const std::string& Error() const { return m_error; }
  // Folder of the program, host spelling, without a trailing backslash.
  const std::string& ProgramFolder() const { return m_programFolder; }

  // A component created through the factory, as its main interface; the session
  // releases it when it ends. Null when the factory could not make it.
  template <class Main>
  Main* Create(int componentId) {
    IComponent* component = CreateComponent(componentId);
    return component != nullptr ? InterfaceFromComponent<Main>(component) : nullptr;
  }
  // A fresh property set, released when the session ends.
  IPropertySet* NewProperties() { return Create<IPropertySet>(282); }

  // One of the reference factory's own exports; null when it lacks it.
  template <class Fn>
  Fn FactoryExport(const char* name) const {
    return m_hFactory != nullptr ? GetProcAs<Fn>(m_hFactory, name) : nullptr;
  }

  IRefHostSurface* NewSurface(int width, int height);
  // A window's element world from the factory; it outlives every component, which
  // may still talk to it while it is released.
  IRefHostWorld* NewWorld(int width, int height);

  // The tick count both modules read, steered from `start` by the first caller and
  // shared by every later one (one clock steers a process); null, with *why set,
  // when it cannot steer them. It steers until the session ends.
  refhost::SteeredClock* SteerClock(DWORD start, std::string* why);

  // Releases every component, then the worlds and surfaces, then checks that the module holds
  // nothing any more; returns false (and sets Error) if it still does.
  bool Finish();

 private:
  IComponent* CreateComponent(int componentId);

  std::string m_error;
  std::string m_programFolder;
  HMODULE m_hFactory = nullptr;
  HMODULE m_hModule = nullptr;
  std::unique_ptr<CRefHostClient> m_client;
  std::vector<IComponent*> m_components;
  std::vector<IRefHostSurface*> m_surfaces;
  std::vector<IRefHostWorld*> m_worlds;
  refhost::SteeredClock m_clock;
  bool m_bFinished = false;
};

// Component IDs that belong to a component module: the factory creates them
// through that module's CreateComponent, as for any other host component.
#pragma once

#include <map>
#include <mutex>

#include "zelvo/component.h"
#include "zwin/win32.h"

class CModuleRoutes {
 public:
  // Takes every ID the module lists; returns how many.
  int Register(HMODULE module);
  void Unregister(HMODULE module);
  // Null for an ID of no registered module, else the module's answer.
  IComponent* Create(int componentId, bool* routed);

 private:
  typedef IComponent* (*CreateFn)(int, int);
  struct Route {
    HMODULE module;
    CreateFn create;
  };
  std::mutex m_mutex;
  std::map<int, Route> m_routes;
};

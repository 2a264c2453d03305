// The one host session a benchmark program runs on: the demo's session (the
// factory and the module loaded from the program's folder, a Zelvo.ini in a
// scratch folder naming the factory), the demo's pictures, and the module's own
// exports for what a host calls on it directly.
#pragma once

#include <string>

#include "host_session.h"
#include "zelvo/module_exports.h"

class CBenchSession {
 public:
  // Made on first use; a session that cannot start ends the program with the
  // reason, since no figure would mean anything without it.
  static CBenchSession& Get();

  CHostSession& Host() { return m_host; }
  // A folder of this run's own files (native spelling), removed at the end.
  const std::string& Scratch() const { return m_scratch; }
  // The demo's pictures, host spelling, without a trailing backslash.
  const std::string& Assets() const { return m_assets; }
  // The module's exports.
  PFN_CreateComponent CreateComponent() const { return m_create; }
  PFN_ZelvoDllFreeMap FreeMap() const { return m_freeMap; }
  PFN_ZelvoDllCanUnloadNow CanUnloadNow() const { return m_canUnload; }
  // An address inside the module, for counting its own allocations.
  const void* ModuleAddress() const { return reinterpret_cast<const void*>(m_create); }

  // A component made by the module's CreateComponent, as its interface T; the
  // caller releases it.
  template <class T>
  T* New(int id) {
    IComponent* component = m_create(id, 0);
    return component != nullptr ? InterfaceFromComponent<T>(component) : nullptr;
  }

 private:
  explicit CBenchSession(const std::string& scratch);
  ~CBenchSession();

  std::string m_scratch;
  CHostSession m_host;
  std::string m_assets;
  HMODULE m_module = nullptr;
  PFN_CreateComponent m_create = nullptr;
  PFN_ZelvoDllFreeMap m_freeMap = nullptr;
  PFN_ZelvoDllCanUnloadNow m_canUnload = nullptr;
};

// Fails the program with a message: what a benchmark does when the host it
// measures on has not come up.
[[noreturn]] void BenchFail(const std::string& why);

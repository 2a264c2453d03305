// A module loaded from the test program's folder with LoadLibraryA, the way a
// host loads it, and unloaded again at the end of the scope.
#pragma once

#include <string>

#include "zwin/win32.h"

namespace zelvo_test {

class LoadedModule {
 public:
  explicit LoadedModule(const std::string& fileName);
  ~LoadedModule() { Unload(); }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  HMODULE Handle() const { return m_handle; }
  const std::string& Path() const { return m_path; }
  // FreeLibrary now; the module's process detach runs before this returns.
  void Unload();

  // The export, or null when the module lacks it.
  template <class Fn>
  Fn Export(const char* name) const {
    return m_handle == nullptr ? nullptr : GetProcAs<Fn>(m_handle, name);
  }

 private:
  std::string m_path;
  HMODULE m_handle = nullptr;
};

// File names of the modules the build puts beside the tests.
#if defined(_WIN32)
inline const char kZelvoModuleFile[] = "ZelvoUI.dll";
#else
inline const char kZelvoModuleFile[] = "libZelvoUI.so";
#endif
inline const char kProbeModuleFile[] = "FrameProbe.dll";

}  // namespace zelvo_test

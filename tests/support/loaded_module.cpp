/*
 * Loads a module by full path from the program's folder; clearing the handle makes repeated
 * unloading harmless.
 */
#include "loaded_module.h"

#include "test_folder.h"

namespace zelvo_test {

LoadedModule::LoadedModule(const std::string& fileName)
    : m_path(ProgramFolder() + "\\" + fileName), m_handle(LoadLibraryA(m_path.c_str())) {}

void LoadedModule::Unload() {
  if (m_handle != nullptr) FreeLibrary(m_handle);
  m_handle = nullptr;
}

}  // namespace zelvo_test

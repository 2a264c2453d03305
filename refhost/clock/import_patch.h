// Points one import of a loaded module at another function, the way a test host
// swaps what a module calls without rebuilding it: the module's import address
// table entry for `dll`!`function` is rewritten, and put back on Restore or at the
// end of the scope. Only for Windows, where the loader fills that table.
#pragma once

#if !defined(_WIN32)
#error "import_patch.h patches PE import tables, which only the Windows target has"
#endif

#include <windows.h>

namespace refhost {

enum class ImportPatchResult {
  kPatched,        // the module now calls the replacement
  kNotAModule,     // the handle is no loaded module or no PE32 image
  kNoSuchImport,   // the module does not import that function by name from that DLL
  kProtectFailed,  // the import's page could not be made writable
};

const char* ToString(ImportPatchResult result);

class ImportPatch {
 public:
  // The DLL name compares without regard to case, as the loader's does; the
  // function name exactly, as import names do. The module must stay loaded until the
  // patch is restored.
  ImportPatch(HMODULE module, const char* dll, const char* function, FARPROC replacement);
  ~ImportPatch() { Restore(); }
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  ImportPatchResult Result() const { return m_result; }
  // What the import called before the patch (null unless patched).
  FARPROC Original() const { return m_original; }
  // Puts the original back. True once this patch is no longer in place: restored now
  // or before, never made, or gone with its unloaded module. False while the entry
  // holds something else, such as a later patch of the same import (restore that one
  // first), or cannot be written.
  bool Restore();

 private:
  HMODULE m_module;
  FARPROC m_replacement;
  FARPROC m_original = nullptr;
  FARPROC* m_entry = nullptr;
  ImportPatchResult m_result;
};

}  // namespace refhost

/*
 * Swaps one function pointer in a loaded PE32 module's import address table and can put the old
 * one back. The ImportPatch constructor has FindImportEntry walk the headers to the entry, saves
 * what the entry holds and writes the replacement through WriteEntry. Restore undoes that only
 * while the module is loaded and the entry still holds the replacement. m_entry carries the state:
 * it is set once the write has succeeded, and null means there is nothing to undo.
 */
#include "import_patch.h"

#include <cstring>

namespace refhost {
namespace {

// True when `address` lies in the loaded module `module` (no reference taken).
bool InModule(HMODULE module, const void* address) {
  HMODULE owner = nullptr;
  return GetModuleHandleExA(
             GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
             static_cast<LPCSTR>(address), &owner) != 0 &&
         owner == module;
}

bool WriteEntry(FARPROC* entry, FARPROC value) {
  DWORD previous = 0;
  // The table may sit on a read-only page, so the page is opened for the write and then given its
  // former protection.
  if (!VirtualProtect(entry, sizeof(*entry), PAGE_READWRITE, &previous)) return false;
  *entry = value;
  // VirtualProtect fails without a place for the old protection, so this is needed though its
  // value is not.
  DWORD ignored = 0;
  VirtualProtect(entry, sizeof(*entry), previous, &ignored);
  return true;
}

// The import address table entry of dll!function, or null with the reason.
FARPROC* FindImportEntry(HMODULE module, const char* dll, const char* function,
                         ImportPatchResult* why) {
  *why = ImportPatchResult::kNotAModule;
  // Checked first so that nothing below reads memory that is not an image.
  if (module == nullptr || !InModule(module, module)) return nullptr;
  const BYTE* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE ||
      nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
    return nullptr;
  }
  *why = ImportPatchResult::kNoSuchImport;
  // Directories past NumberOfRvaAndSizes do not exist, so the import slot may be read only after
  // this test.
  if (nt->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) return nullptr;
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (directory.VirtualAddress == 0) return nullptr;

  // Without a name table (an old binder's output), the bound addresses are compared
  // with what the named DLL exports instead.
  HMODULE exporter = GetModuleHandleA(dll);
  FARPROC exported = exporter != nullptr ? GetProcAddress(exporter, function) : nullptr;

  for (const auto* descriptor =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       descriptor->Name != 0; ++descriptor) {
    // A DLL can have more than one descriptor, so a match that lacks the function does not end the
    // search.
    if (_stricmp(reinterpret_cast<const char*>(base + descriptor->Name), dll) != 0) continue;
    auto* entries = reinterpret_cast<FARPROC*>(const_cast<BYTE*>(base) + descriptor->FirstThunk);
    if (descriptor->OriginalFirstThunk == 0) {
      for (FARPROC* entry = entries; *entry != nullptr; ++entry) {
        if (exported != nullptr && *entry == exported) return entry;
      }
      continue;
    }
    // The name and address tables run in parallel: the name at index i belongs to the address in
    // entries[i].
    const auto* names =
        reinterpret_cast<const IMAGE_THUNK_DATA32*>(base + descriptor->OriginalFirstThunk);
    for (size_t i = 0; names[i].u1.AddressOfData != 0; ++i) {
      // An import by ordinal holds a number instead of the offset of a name, so it must not be
      // followed below.
      if (IMAGE_SNAP_BY_ORDINAL32(names[i].u1.Ordinal)) continue;
      const auto* byName =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
        return &entries[i];
      }
    }
  }
  return nullptr;
}

}  // namespace

const char* ToString(ImportPatchResult result) {
  switch (result) {
    case ImportPatchResult::kPatched:
      return "patched";
    case ImportPatchResult::kNotAModule:
      return "not a loaded PE32 module";
    case ImportPatchResult::kNoSuchImport:
      return "no such import";
    case ImportPatchResult::kProtectFailed:
      return "import entry not writable";
  }
  return "?";
}

ImportPatch::ImportPatch(HMODULE module, const char* dll, const char* function,
                         FARPROC replacement)
    : m_module(module), m_replacement(replacement) {
  FARPROC* entry = FindImportEntry(module, dll, function, &m_result);
  if (entry == nullptr) return;
  // Read before the write. If an earlier patch holds this entry, this is that patch's replacement,
  // which is why patches must come off latest first.
  FARPROC original = *entry;
  if (!WriteEntry(entry, replacement)) {
    m_result = ImportPatchResult::kProtectFailed;
    return;
  }
  m_entry = entry;
  m_original = original;
  m_result = ImportPatchResult::kPatched;
}

bool ImportPatch::Restore() {
  if (m_entry == nullptr) return true;
  // An unloaded module's table is gone with it: nothing of ours is left to undo.
  if (!InModule(m_module, m_entry)) {
    m_entry = nullptr;
    return true;
  }
  // On failure m_entry is kept, so Restore can be tried again once a later patch is gone.
  if (*m_entry != m_replacement || !WriteEntry(m_entry, m_original)) return false;
  m_entry = nullptr;
  return true;
}

}  // namespace refhost

/*
 * Reads a property file into a set in three steps: fetch the bytes, parse them all, then write
 * each parsed entry through the setter for its type. Parsing ends before the first write, so a
 * failed read or parse has changed nothing. Bad lines go to the debugger output and do not stop
 * the rest.
 */
#include "components/host_property_loader.h"

#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include "components/host_files.h"
#include "components/property_file.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zwin/win32.h"

namespace {

constexpr size_t kMaxFileSize = 1u << 20;

void Apply(const CPropertyFileEntry& entry, IPropertySet* properties) {
  switch (entry.type) {
    case kPropertyInt:
      properties->SetInt(entry.nId, entry.nInt);
      break;
    case kPropertyUInt:
      properties->SetUInt(entry.nId, entry.dwUInt);
      break;
    case kPropertyByte:
      properties->SetByte(entry.nId, entry.byValue);
      break;
    case kPropertyFloat:
      properties->SetFloat(entry.nId, entry.fValue);
      break;
    case kPropertyString:
      properties->SetString(entry.nId, entry.strValue.c_str());
      break;
  }
}

}  // namespace

CHostPropertyLoader::CHostPropertyLoader() : THostComponent(ID_PROPERTY_LOADER) {}

int CHostPropertyLoader::Load(const char* name, IPropertySet* properties) {
  if (name == nullptr || *name == '\0' || properties == nullptr) return 0;
  try {
    std::vector<unsigned char> file;
    // The size is checked after the read; a file of exactly 1 MiB still passes.
    if (!ReadHostFile(name, &file) || file.size() > kMaxFileSize) return 0;
    CPropertyFile parsed = ParsePropertyFile(
        std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    for (const CPropertyFileProblem& problem : parsed.problems) {
      char line[400];
      // Capping the name at 260 characters leaves room for the line number and reason in the 400
      // bytes.
      std::snprintf(line, sizeof line, "[RefHost] property file %.260s, line %d: %s, skipped\n",
                    name, problem.nLine, problem.reason);
      OutputDebugStringA(line);
    }
    // File order matters: for a repeated id the later value is set last.
    for (const CPropertyFileEntry& entry : parsed.entries) Apply(entry, properties);
    return 1;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

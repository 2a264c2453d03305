/*
 * Checks that a picture file can be read, then stores its name and frame 0 in the property set.
 * The bytes are dropped undecoded, since the set holds only the name. An empty name skips the
 * check and is stored as it is.
 */
#include "components/host_resource_loader.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "components/host_files.h"
#include "refhost/host_properties.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"
#include "zwin/win32.h"

namespace {

// As long as a layer reads a picture's name.
constexpr std::size_t kNameMax = 1024;

}  // namespace

CHostResourceLoader::CHostResourceLoader() : THostComponent(ID_RESOURCE_LOADER) {}

int CHostResourceLoader::Load(const char*, const char* name, IPropertySet* properties) {
  if (name == nullptr || properties == nullptr) return 0;
  if (name[0] != '\0') {
    std::vector<unsigned char> file;
    // The longest name accepted has 1023 characters.
    if (std::strlen(name) >= kNameMax || !ReadHostFile(name, &file)) {
      char line[400];
      std::snprintf(line, sizeof line, "[RefHost] resource loader: no picture %.260s\n", name);
      OutputDebugStringA(line);
      return 0;
    }
  }
  properties->SetString(REFHOST_PID_LAYER_IMAGE, name);
  properties->SetInt(REFHOST_PID_LAYER_FRAME, 0);
  return 1;
}

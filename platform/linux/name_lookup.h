// Finding a file the way Windows does on a case-sensitive Linux tree.
#pragma once

#include <string>
#include <string_view>

namespace zwin {

struct FoundPath {
  std::string path;        // absolute Linux path, in the spelling on disk where found
  bool exists = false;     // the whole path names an existing object
  bool folderMissing = false;  // some folder on the way is missing (or is no folder)
};

// Resolves a Linux path (absolute, or relative to the current directory) as Windows
// resolves names: "." and ".." are taken lexically, trailing dots and spaces of each
// name are dropped, and a name that does not exist in its exact spelling matches one
// that differs only in ASCII letter case. Where several differ only in case, the
// exact spelling wins, else the first in byte order, so the choice never depends on
// the order the folder lists them.
FoundPath FindNoCase(std::string_view linuxPath);

}  // namespace zwin

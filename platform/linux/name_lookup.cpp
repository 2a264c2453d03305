#include "name_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <optional>

#include "ascii_case.h"
#include "paths.h"

namespace zwin {
namespace {

bool Exists(const std::string& path, bool* isFolder) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  *isFolder = S_ISDIR(info.st_mode);
  return true;
}

// The entry of `folder` that equals `name` but for case, first in byte order.
std::optional<std::string> MatchInFolder(const std::string& folder, std::string_view name) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (dirent* entry = readdir(dir)) {
    std::string_view candidate(entry->d_name);
    if (EqualNoCase(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
  }
  closedir(dir);
  return best;
}

std::string_view WithoutTrailingDotsAndSpaces(std::string_view name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  return name;
}

// `folder`/`name`[/`rest`], appended in place: joining temporaries makes GCC 12 at -O3
// see an overlapping copy (-Wrestrict).
std::string Join(const std::string& folder, std::string_view name, std::string_view rest = {}) {
  std::string path = folder;
  if (path != "/") path += '/';
  path.append(name);
  if (!rest.empty()) {
    path += '/';
    path.append(rest);
  }
  return path;
}

// True when some name of the path ends with a dot or a space, which Windows drops.
bool HasTrailingDotOrSpace(std::string_view path) {
  for (size_t i = 0; i < path.size(); ++i) {
    bool endOfName = i + 1 == path.size() || path[i + 1] == '/';
    if (endOfName && (path[i] == '.' || path[i] == ' ')) return true;
  }
  return false;
}

}  // namespace

FoundPath FindNoCase(std::string_view linuxPath) {
  FoundPath found;
  std::string normal = NormaliseLinuxPath(linuxPath);
  bool isFolder = false;
  // The common case, the exact spelling, costs one stat.
  if (!HasTrailingDotOrSpace(normal) && Exists(normal, &isFolder)) {
    found.path = std::move(normal);
    found.exists = true;
    return found;
  }
  std::string folder = "/";
  std::string_view rest = std::string_view(normal).substr(1);
  isFolder = true;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view raw = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    std::string_view name = WithoutTrailingDotsAndSpaces(raw);
    if (name.empty()) name = raw;  // "." and ".." were taken already; a name of dots stays
    if (!isFolder) {
      found.folderMissing = true;
      found.path = Join(folder, name, rest);
      return found;
    }
    std::string exact = Join(folder, name);
    if (Exists(exact, &isFolder)) {
      folder = std::move(exact);
      continue;
    }
    std::optional<std::string> match = MatchInFolder(folder, name);
    std::string matched = match ? Join(folder, *match) : std::string();
    if (!match || !Exists(matched, &isFolder)) {
      found.folderMissing = !rest.empty();
      found.path = Join(folder, name, rest);
      return found;
    }
    folder = std::move(matched);
  }
  found.path = folder;
  found.exists = true;
  return found;
}

}  // namespace zwin

#include "paths.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "zwin/linux_ext.h"

namespace zwin {
namespace {

constexpr int kDriveCount = 26;
constexpr char kDefaultWindowsDirectory[] = "C:\\windows";

using DriveMap = std::array<std::string, kDriveCount>;  // Linux folder per drive, "" = unmapped

// Accepts either case; -1 means no drive and must be tested before it is used as an index.
int DriveIndex(char letter) {
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  return -1;
}

struct State {
  std::shared_mutex mutex;
  DriveMap drives;
  std::string windowsDirectory;
  std::string loadTimeWindowsDirectory;
};

State& GetState() {
  // Never destroyed: modules may still convert paths while the process exits.
  static State* const state = [] {
    auto* s = new State;
    // Built rather than assigned from a literal: GCC 12 at -O3 takes a literal
    // assignment into a fresh string for an overlapping copy (-Wrestrict).
    s->drives[DriveIndex('Z')] = std::string(1, '/');
    // Z is included, so ZELVO_DRIVE_Z replaces the root mapping set above, and an empty value
    // removes it.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      char name[] = "ZELVO_DRIVE_?";
      // The array holds 13 characters and a terminator, so index 14 - 2 = 12 is the question mark.
      name[sizeof(name) - 2] = letter;
      if (const char* folder = std::getenv(name)) {
        // Runs while the static in GetState is still being initialised, so nothing called here may
        // call GetState.
        s->drives[DriveIndex(letter)] = *folder ? NormaliseLinuxPath(folder) : std::string();
      }
    }
    const char* windir = std::getenv("ZELVO_WINDIR");
    s->loadTimeWindowsDirectory = windir && *windir ? windir : kDefaultWindowsDirectory;
    s->windowsDirectory = s->loadTimeWindowsDirectory;
    return s;
  }();
  return *state;
}

// The environment is read when the library loads, not at first use.
[[maybe_unused]] __attribute__((constructor)) void ReadSettingsAtLoad() { GetState(); }

// Returns a copy so that one conversion sees a single consistent table and holds no lock while it
// works.
DriveMap SnapshotDrives() {
  State& state = GetState();
  std::shared_lock lock(state.mutex);
  return state.drives;
}

// Relies on folders having no trailing slash, which NormaliseLinuxPath ensures. "/data" contains
// "/data" and "/data/x" but not "/database".
bool FolderContains(const std::string& folder, const std::string& path) {
  if (folder == "/") return true;
  return path.compare(0, folder.size(), folder) == 0 &&
         (path.size() == folder.size() || path[folder.size()] == '/');
}

std::optional<std::string> ToWindowsPathWith(const DriveMap& drives, std::string_view linuxPath) {
  std::string path = NormaliseLinuxPath(linuxPath);
  int best = -1;
  for (int drive = 0; drive < kDriveCount; ++drive) {
    const std::string& folder = drives[drive];
    if (folder.empty() || !FolderContains(folder, path)) continue;
    // The longest folder wins; on a tie the earlier letter stays.
    if (best < 0 || folder.size() > drives[best].size()) best = drive;
  }
  if (best < 0) return std::nullopt;

  const std::string& folder = drives[best];
  std::string result{static_cast<char>('A' + best), ':', '\\'};
  // With C: on "/srv/c", the path "/srv/c/app/x.ini" skips 6 + 1 characters and gives
  // "C:\app\x.ini". For the folder itself the skip passes the end, where substr would throw, so
  // the test below leaves "C:\".
  size_t skip = folder == "/" ? 1 : folder.size() + 1;
  if (skip < path.size()) {
    for (char c : std::string_view(path).substr(skip)) result += c == '/' ? '\\' : c;
  }
  return result;
}

// Gives -1 when the current directory lies under no mapped folder.
int CurrentDrive(const DriveMap& drives) {
  std::optional<std::string> cwd = ToWindowsPathWith(drives, CurrentLinuxDirectory());
  return cwd ? DriveIndex((*cwd)[0]) : -1;
}

std::string WithSlashes(std::string_view path) {
  std::string result(path);
  for (char& c : result) {
    if (c == '\\') c = '/';
  }
  return result;
}

// `rest` is empty or starts with a separator.
std::string JoinToFolder(const std::string& folder, std::string_view rest) {
  if (rest.empty()) return folder;
  // The root already ends in a slash, so joining it to "/a" would give "//a".
  return folder == "/" ? WithSlashes(rest) : folder + WithSlashes(rest);
}

size_t CopyOut(const std::optional<std::string>& result, char* out, size_t size) {
  // Emptied first, so a failed conversion leaves an empty string rather than old contents.
  if (out && size > 0) out[0] = '\0';
  if (!result || !out || result->size() + 1 > size) return 0;
  std::memcpy(out, result->c_str(), result->size() + 1);
  return result->size();
}

}  // namespace

// "a//b/./c/../d/" -> "/a/b/d", made absolute against the current directory first.
std::string NormaliseLinuxPath(std::string_view path) {
  std::string absolute;
  if (path.empty() || path[0] != '/') {
    absolute = CurrentLinuxDirectory();
    absolute += '/';
  }
  absolute += path;

  // These views point into `absolute`, which must stay unchanged until the result is built.
  std::vector<std::string_view> parts;
  std::string_view rest = absolute;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Works on the text alone, so symbolic links are not followed. At the root there is nothing
      // to drop: "/../a" gives "/a".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  if (parts.empty()) return "/";
  std::string result;
  for (std::string_view part : parts) {
    result += '/';
    result += part;
  }
  return result;
}

std::string CurrentLinuxDirectory() {
  char* cwd = getcwd(nullptr, 0);
  if (!cwd) return std::string();
  std::string result(cwd);
  std::free(cwd);
  return result;
}

std::optional<std::string> ToLinuxPath(std::string_view windowsPath) {
  // Only a letter before the colon counts as a drive; "1:x" falls through and is treated as a
  // relative path.
  if (windowsPath.size() >= 2 && windowsPath[1] == ':' && DriveIndex(windowsPath[0]) >= 0) {
    DriveMap drives = SnapshotDrives();
    int drive = DriveIndex(windowsPath[0]);
    const std::string& folder = drives[drive];
    if (folder.empty()) return std::nullopt;
    std::string_view rest = windowsPath.substr(2);
    if (rest.empty() || !IsPathSeparator(rest[0])) {
      // "C:name" is relative to the drive's current folder, which only the current drive has.
      if (drive == CurrentDrive(drives)) return rest.empty() ? std::string(".") : WithSlashes(rest);
      if (rest.empty()) return folder;
      // Appended in place: joining two temporaries makes GCC 12 at -O3 see an
      // overlapping copy (-Wrestrict).
      std::string separated(1, '/');
      separated.append(rest);
      // With D: on "/mnt/d" and another drive current, "D:name" becomes "/mnt/d/name".
      return JoinToFolder(folder, separated);
    }
    return JoinToFolder(folder, rest);
  }
  if (!windowsPath.empty() && IsPathSeparator(windowsPath[0])) {
    DriveMap drives = SnapshotDrives();
    int drive = CurrentDrive(drives);
    if (drive < 0) return std::nullopt;
    return JoinToFolder(drives[drive], windowsPath);
  }
  // No drive is involved, so this form needs no mapping. Dots are kept: "..\a" becomes "../a".
  return WithSlashes(windowsPath);
}

std::optional<std::string> ToWindowsPath(std::string_view linuxPath) {
  return ToWindowsPathWith(SnapshotDrives(), linuxPath);
}

std::string WindowsDirectory() {
  State& state = GetState();
  std::shared_lock lock(state.mutex);
  // Returned by value, since the stored string may change once the lock is released.
  return state.windowsDirectory;
}

}  // namespace zwin

using namespace zwin;

BOOL ZwinMapDrive(char letter, const char* linuxFolder) {
  int drive = DriveIndex(letter);
  if (drive < 0) return FALSE;
  // Normalised before the lock is taken, which keeps the exclusive section short. Folder matching
  // depends on every stored folder having this form.
  std::string folder =
      linuxFolder && *linuxFolder ? NormaliseLinuxPath(linuxFolder) : std::string();
  State& state = GetState();
  std::unique_lock lock(state.mutex);
  state.drives[drive] = std::move(folder);
  return TRUE;
}

size_t ZwinToLinuxPath(const char* windowsPath, char* out, size_t size) {
  return CopyOut(windowsPath ? ToLinuxPath(windowsPath) : std::nullopt, out, size);
}

size_t ZwinToWindowsPath(const char* linuxPath, char* out, size_t size) {
  return CopyOut(linuxPath ? ToWindowsPath(linuxPath) : std::nullopt, out, size);
}

void ZwinSetWindowsDirectory(const char* windowsPath) {
  State& state = GetState();
  std::unique_lock lock(state.mutex);
  // Stored as given, without the normalising that drive folders get.
  state.windowsDirectory =
      windowsPath && *windowsPath ? std::string(windowsPath) : state.loadTimeWindowsDirectory;
}

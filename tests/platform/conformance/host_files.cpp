/*
 * Gives the case families their folders in host spelling and puts files in place for them. Paths
 * for Win32 calls are host spellings, while the C++ library needs native ones, so on Linux the
 * layer's two path functions convert between them; on Windows both are the same. Relative names
 * are resolved against the current directory, which therefore has to be set before files are
 * written.
 */
#include "host_files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "zwin/win32.h"

#if !defined(_WIN32)
#include "zwin/linux_ext.h"
#endif

namespace fs = std::filesystem;

namespace conformance {
namespace {

fs::path NativeOf(const std::string& hostPath) {
#if defined(_WIN32)
  return fs::path(hostPath);
#else
  char buffer[4096];
  size_t length = ZwinToLinuxPath(hostPath.c_str(), buffer, sizeof(buffer));
  return fs::path(std::string(buffer, length));
#endif
}

}  // namespace

std::string HostCurrentFolder() {
  std::error_code error;
  std::string native = fs::current_path(error).string();
#if defined(_WIN32)
  return native;
#else
  char buffer[4096];
  size_t length = ZwinToWindowsPath(native.c_str(), buffer, sizeof(buffer));
  return std::string(buffer, length);
#endif
}

std::string HostProgramFolder() {
  char buffer[4096];
  DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof(buffer));
  // A full buffer means the path was cut, and 0 means failure; both end in an empty folder name.
  std::string path(buffer, length < sizeof(buffer) ? length : 0);
  size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool WriteFileBytes(const std::string& relative, const std::string& bytes) {
  fs::path path(relative);
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed before the stream is tested, so that a write error still shows in the result; the
  // destructor could not report it.
  out.flush();
  return static_cast<bool>(out);
}

bool CopyFileTo(const std::string& hostSource, const std::string& relative) {
  fs::path path(relative);
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  return fs::copy_file(NativeOf(hostSource), path, fs::copy_options::overwrite_existing, error);
}

}  // namespace conformance

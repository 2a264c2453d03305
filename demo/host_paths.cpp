/*
 * Turns a native path into an absolute one in the host's spelling, by the C++ library on Windows
 * and ZwinToWindowsPath elsewhere.
 */
#include "host_paths.h"

#include <filesystem>

#if !defined(_WIN32)
#include "zwin/linux_ext.h"
#endif

std::string ToHostPath(const std::string& nativePath) {
  std::filesystem::path absolute = std::filesystem::absolute(nativePath);
#if defined(_WIN32)
  return absolute.make_preferred().string();
#else
  char buffer[4096];
  size_t length = ZwinToWindowsPath(absolute.string().c_str(), buffer, sizeof buffer);
  return std::string(buffer, length);
#endif
}

// Helpers shared by the platform tests.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "test_folder.h"
#include "zwin/win32.h"

#if !defined(_WIN32)
#include "zwin/linux_ext.h"
#endif

namespace zelvo_test {

// The C++ library's name for a host path.
inline std::filesystem::path NativePath(const std::string& hostPath) {
#if defined(_WIN32)
  return std::filesystem::path(hostPath);
#else
  char buffer[4096];
  size_t length = ZwinToLinuxPath(hostPath.c_str(), buffer, sizeof(buffer));
  return std::filesystem::path(std::string(buffer, length));
#endif
}

// Makes a folder the current directory for one scope.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& hostPath)
      : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(NativePath(hostPath));
  }
  ~CurrentDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
  }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path m_previous;
};

// Control characters spelled out, so a failing case shows what its text was.
inline std::string Escaped(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// A pointer that is certainly no module handle: a live heap block.
inline HMODULE NotAModule() {
  static int* const block = new int(0);
  return reinterpret_cast<HMODULE>(block);
}

#if !defined(_WIN32)
inline constexpr char kChildModeFlag[] = "--zwin-child";
int RunChildMode(const char* mode);
#endif

}  // namespace zelvo_test

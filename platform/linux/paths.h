// Windows-style paths on the Linux tree, for the rest of the layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zwin {

// Empty when the drive is unmapped or the current drive is needed and unknown.
std::optional<std::string> ToLinuxPath(std::string_view windowsPath);
// Absolute, normalised Windows spelling; empty when no drive holds the path.
std::optional<std::string> ToWindowsPath(std::string_view linuxPath);
// Windows-style folder searched for bare profile file names.
std::string WindowsDirectory();
// "a//b/./c/../d/" -> "/a/b/d", made absolute against the current directory first;
// ".." is taken lexically, as Windows does, so its folder need not exist.
std::string NormaliseLinuxPath(std::string_view path);
// The current directory as the kernel reports it; empty if it cannot be read.
std::string CurrentLinuxDirectory();

inline bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace zwin

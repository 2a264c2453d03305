// Windows compares names (variables, files, profile sections and keys) without
// regard to case, ASCII letters only, whatever the locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace zwin {

inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace zwin

// Line-by-line reading of the reference host's text files (property files,
// dialog layouts): lines end with "\n" or "\r\n", a UTF-8 byte-order mark at
// the start is skipped, and fields are separated by spaces or tabs.
#pragma once

#include <cstddef>
#include <string_view>

namespace text_lines {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The next blank-separated field, taken off *rest; empty at the end of the line.
inline std::string_view NextField(std::string_view* rest) {
  *rest = Trim(*rest);
  size_t end = 0;
  while (end < rest->size() && !IsBlank((*rest)[end])) ++end;
  std::string_view field = rest->substr(0, end);
  rest->remove_prefix(end);
  return field;
}

inline void SkipByteOrderMark(std::string_view* text) {
  if (text->substr(0, 3) == "\xEF\xBB\xBF") text->remove_prefix(3);
}

// The next line without its ending, taken off *text, which must not be empty.
inline std::string_view NextLine(std::string_view* text) {
  const size_t end = text->find('\n');
  std::string_view line = text->substr(0, end);
  text->remove_prefix(end == std::string_view::npos ? text->size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace text_lines

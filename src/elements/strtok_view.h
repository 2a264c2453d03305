// Splits text the way strtok does, without writing into it: runs of the
// delimiter are skipped, and every call may name another delimiter. Reads no
// further than the text's end or its first NUL.
#pragma once

#include <cstddef>
#include <string_view>

class CStrtokView {
 public:
  explicit CStrtokView(std::string_view text) : m_text(text.substr(0, text.find('\0'))) {}

  // The next token up to delimiter; false when only delimiters are left.
  bool Next(char delimiter, std::string_view* token) {
    while (m_pos < m_text.size() && m_text[m_pos] == delimiter) ++m_pos;
    if (m_pos >= m_text.size()) return false;
    std::size_t end = m_text.find(delimiter, m_pos);
    if (end == std::string_view::npos) end = m_text.size();
    *token = m_text.substr(m_pos, end - m_pos);
    m_pos = end < m_text.size() ? end + 1 : end;
    return true;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

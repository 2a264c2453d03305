// The canonical text both targets write: one line per case, "id TAB input TAB output",
// every field escaped so that it holds no tab, newline or space-like byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace conformance {

// Printable ASCII stays; other bytes, '\\', '{' and ' ' become \xHH, and a run of more
// than eight equal bytes is written {<byte>*<count>} so long values stay readable.
std::string Escape(std::string_view bytes);

struct CaseLine {
  std::string id;
  std::string input;
  std::string output;
};

class Results {
 public:
  void Add(std::string id, std::string input, std::string output) {
    m_lines.push_back(CaseLine{std::move(id), std::move(input), std::move(output)});
  }
  const std::vector<CaseLine>& Lines() const { return m_lines; }
  bool WriteTo(const std::string& file) const;

 private:
  std::vector<CaseLine> m_lines;
};

// Empty on a file that cannot be read; malformed lines are kept with an empty output.
std::vector<CaseLine> ReadResults(const std::string& file);

// "key=value" fields of an output, in order; value escaped.
std::string Field(std::string_view key, std::string_view rawValue);
std::string Field(std::string_view key, int64_t value);
// The value of `key` in an output line, "" when absent.
std::string FieldOf(std::string_view output, std::string_view key);

}  // namespace conformance

/*
 * Stores case results as lines of id, input and output parted by tabs, reads them back and picks
 * single fields out of an output. Escape turns blanks, control bytes and bytes outside ASCII into
 * hex, so an escaped value holds no space, tab or line end. WriteTo, ReadResults and FieldOf
 * depend on that, as they split on those characters without quoting.
 */
#include "results.h"

#include <fstream>
#include <sstream>

namespace conformance {
namespace {

void AppendByte(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  if (c > ' ' && c < 0x7F && c != '\\' && c != '{') {
    out += static_cast<char>(c);
  } else {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
}

}  // namespace

std::string Escape(std::string_view bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size();) {
    size_t run = 1;
    while (i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
    // Nine equal bytes "a" become {a*9}, while eight are written out. A brace in the data is
    // itself written as hex, so it cannot pass for a run.
    if (run > 8) {
      out += '{';
      AppendByte(out, static_cast<unsigned char>(bytes[i]));
      out += '*';
      out += std::to_string(run);
      out += '}';
    } else {
      for (size_t k = 0; k < run; ++k) AppendByte(out, static_cast<unsigned char>(bytes[i]));
    }
    i += run;
  }
  return out;
}

bool Results::WriteTo(const std::string& file) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const CaseLine& line : m_lines) {
    out << line.id << '\t' << line.input << '\t' << line.output << '\n';
  }
  // Pushes buffered bytes out before the state is tested; a write error found only on closing
  // would come after the return.
  out.flush();
  return static_cast<bool>(out);
}

std::vector<CaseLine> ReadResults(const std::string& file) {
  std::vector<CaseLine> lines;
  std::ifstream in(file, std::ios::binary);
  std::string text;
  while (std::getline(in, text)) {
    CaseLine line;
    size_t first = text.find('\t');
    // With fewer than two tabs only the id is filled, and it is the whole line when there is no
    // tab.
    size_t second = first == std::string::npos ? first : text.find('\t', first + 1);
    line.id = text.substr(0, first);
    if (second != std::string::npos) {
      line.input = text.substr(first + 1, second - first - 1);
      line.output = text.substr(second + 1);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string Field(std::string_view key, std::string_view rawValue) {
  std::string out(key);
  out += '=';
  out += Escape(rawValue);
  out += ' ';
  return out;
}

std::string Field(std::string_view key, int64_t value) {
  return std::string(key) + "=" + std::to_string(value) + " ";
}

std::string FieldOf(std::string_view output, std::string_view key) {
  std::string wanted = std::string(key) + "=";
  size_t at = 0;
  while (at < output.size()) {
    size_t end = output.find(' ', at);
    if (end == std::string_view::npos) end = output.size();
    std::string_view field = output.substr(at, end - at);
    // The equals sign is part of the comparison, so "ret" does not match a field "retry=". The
    // first match wins, and a missing field looks the same as an empty one.
    if (field.substr(0, wanted.size()) == wanted) return std::string(field.substr(wanted.size()));
    at = end + 1;
  }
  return std::string();
}

}  // namespace conformance

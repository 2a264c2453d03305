// Property files as a host might hand them to the reference host's loader. Every line
// must end up as an entry, a problem or nothing, in line order, and every entry written
// back with FormatPropertyFileLine must read back to itself. A line of just an id, an
// integer type and a value, in the plainest spelling, is read again with the C library's
// strtoull: the value in the type's range gives that entry, out of it a problem.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "components/property_file.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    if (end > at) fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

struct CPlainNumber {
  bool negative;
  bool hex;
  bool inRange;  // of unsigned long long
  uint64_t value;
};

// Decimal digits, or 0x and hex digits; a leading "-" only before decimal ones.
bool Plain(std::string_view s, CPlainNumber* number) {
  number->negative = !s.empty() && s[0] == '-';
  if (number->negative) s.remove_prefix(1);
  number->hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
  if (number->hex && number->negative) return false;
  const std::string_view digits = number->hex ? s.substr(2) : s;
  if (digits.empty()) return false;
  for (char c : digits) {
    const bool decimal = c >= '0' && c <= '9';
    const bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!decimal && !(number->hex && letter)) return false;
  }
  const std::string text(s);
  errno = 0;
  number->value = std::strtoull(text.c_str(), nullptr, number->hex ? 16 : 10);
  number->inRange = errno != ERANGE;
  return true;
}

struct CExpected {
  bool entry;
  int id;
  EPropertyFileType type;
  uint32_t bits;  // the value as the entry's field holds it
};

// Only lines whose reading this can tell; the others are left out.
bool ExpectedFor(std::string_view line, CExpected* expected) {
  if (line.find('\0') != std::string_view::npos) return false;
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != 3) return false;
  CPlainNumber id{}, value{};
  if (!Plain(fields[0], &id) || id.negative || !Plain(fields[2], &value)) return false;
  uint64_t limit = UINT32_MAX;
  if (fields[1] == "int") {
    expected->type = kPropertyInt;
    // Decimal ints are signed; hex ones give the bits.
    if (!value.hex) limit = value.negative ? 2147483648u : 2147483647u;
  } else if (fields[1] == "uint" && !value.negative) {
    expected->type = kPropertyUInt;
  } else if (fields[1] == "byte" && !value.negative) {
    expected->type = kPropertyByte;
    limit = 255;
  } else {
    return false;
  }
  const bool fits = id.inRange && id.value <= UINT32_MAX && value.inRange && value.value <= limit;
  const uint32_t bits = static_cast<uint32_t>(value.value);
  expected->entry = fits;
  expected->id = static_cast<int>(static_cast<uint32_t>(id.value));
  expected->bits = value.negative ? 0u - bits : bits;
  return true;
}

uint32_t BitsOf(const CPropertyFileEntry& entry) {
  switch (entry.type) {
    case kPropertyInt:
      return static_cast<uint32_t>(entry.nInt);
    case kPropertyUInt:
      return entry.dwUInt;
    case kPropertyByte:
      return entry.byValue;
    default:
      return 0;
  }
}

void CheckPlainLines(std::string_view text, const CPropertyFile& file) {
  std::map<int, const CPropertyFileEntry*> entries;
  std::map<int, const CPropertyFileProblem*> problems;
  for (const CPropertyFileEntry& entry : file.entries) entries[entry.nLine] = &entry;
  for (const CPropertyFileProblem& problem : file.problems) problems[problem.nLine] = &problem;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (int number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CExpected expected{};
    if (!ExpectedFor(line, &expected)) continue;
    if (!expected.entry) {
      if (problems.count(number) == 0) std::abort();
      continue;
    }
    const auto found = entries.find(number);
    if (found == entries.end()) std::abort();
    const CPropertyFileEntry& entry = *found->second;
    if (entry.nId != expected.id || entry.type != expected.type || BitsOf(entry) != expected.bits)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CPropertyFile file = ParsePropertyFile(text);
  CheckPlainLines(text, file);
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (file.entries.size() + file.problems.size() > lines) std::abort();
  int last = 0;
  for (const CPropertyFileEntry& entry : file.entries) {
    if (entry.nLine <= last || static_cast<size_t>(entry.nLine) > lines) std::abort();
    last = entry.nLine;
    if (entry.strValue.find('\0') != std::string::npos) std::abort();
    CPropertyFile back = ParsePropertyFile(FormatPropertyFileLine(entry));
    if (back.entries.size() != 1 || !back.problems.empty()) std::abort();
    const CPropertyFileEntry& again = back.entries[0];
    if (again.nId != entry.nId || again.type != entry.type || again.nInt != entry.nInt ||
        again.dwUInt != entry.dwUInt || again.byValue != entry.byValue ||
        std::memcmp(&again.fValue, &entry.fValue, sizeof(float)) != 0 ||
        again.strValue != entry.strValue)
      std::abort();
  }
  for (const CPropertyFileProblem& problem : file.problems)
    if (problem.nLine < 1 || static_cast<size_t>(problem.nLine) > lines ||
        problem.reason == nullptr)
      std::abort();
  return 0;
}

/*
 * Turns property text into typed entries and a list of problems, and formats an entry back into a
 * line. ParsePropertyFile cuts the text into lines, sets aside blank ones, comments and those with
 * a NUL byte, and passes the others to ParseLine, which splits off id and type and picks the
 * reader for the value. One bad line does not stop the next. ParseLine may leave an entry half
 * filled on failure, and ParsePropertyFile then drops it.
 */
#include "components/property_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "components/text_lines.h"

namespace {

using text_lines::NextField;
using text_lines::Trim;

// Nothing, or a comment, after a value.
bool OnlyComment(std::string_view rest) {
  rest = Trim(rest);
  return rest.empty() || rest.front() == '#' || rest.front() == ';';
}

// Decimal digits or 0x hex digits, no sign, up to max.
bool ReadUnsigned(std::string_view s, uint32_t max, uint32_t* out) {
  int base = 10;
  // A bare "0x" stays decimal and fails at the x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  uint64_t value = 0;
  for (char c : s) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    // Tested after every digit, so value fits 32 bits before the next step and the 64-bit product
    // cannot overflow. With max 255, "256" runs 2, 25, 256 and fails.
    if (value > max) return false;
  }
  *out = static_cast<uint32_t>(value);
  return true;
}

bool ReadInt(std::string_view s, int* out) {
  uint32_t bits = 0;
  // Hex without a sign gives the raw bits: 0xfffffffc becomes -4.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    if (!ReadUnsigned(s, UINT32_MAX, &bits)) return false;
    *out = static_cast<int>(bits);
    return true;
  }
  // True for either sign, since both are cut off; minus alone decides the value.
  bool negative = !s.empty() && (s.front() == '-' || s.front() == '+');
  bool minus = negative && s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return false;
  // The negative side reaches one further. Negating in unsigned arithmetic lets -2147483648
  // through without signed overflow.
  if (!ReadUnsigned(s, minus ? 2147483648u : 2147483647u, &bits)) return false;
  *out = minus ? static_cast<int>(0u - bits) : static_cast<int>(bits);
  return true;
}

bool ReadFloat(std::string_view s, float* out) {
  // from_chars would take "inf", "nan" and hex floats: only plain decimals here.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  if (s.empty()) return false;
  if (s.front() == '+') s.remove_prefix(1);
  float value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole field must be used up: "1.5e" stops at the e and fails. "1e99" fails as out of
  // range.
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
  *out = value;
  return true;
}

// A quoted string at the start of s (which begins with '"'); the rest after it.
const char* ReadQuoted(std::string_view s, std::string* out, std::string_view* rest) {
  out->clear();
  for (size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      *rest = s.substr(i + 1);
      return nullptr;
    }
    if (c != '\\') {
      out->push_back(c);
      continue;
    }
    // A backslash as the last character has nothing to escape, so the string counts as
    // unterminated.
    if (++i == s.size()) break;
    switch (s[i]) {
      case '"':
      case '\\':
        out->push_back(s[i]);
        break;
      case 'n':
        out->push_back('\n');
        break;
      case 't':
        out->push_back('\t');
        break;
      default:
        return "unknown escape";
    }
  }
  return "unterminated string";
}

// nullptr when line held a property, which *entry then is; else the reason.
const char* ParseLine(std::string_view line, CPropertyFileEntry* entry) {
  std::string_view rest = line;
  uint32_t id = 0;
  if (!ReadUnsigned(NextField(&rest), UINT32_MAX, &id)) return "bad id";
  // Ids above 0x7fffffff become negative ints; FormatPropertyFileLine casts them back.
  entry->nId = static_cast<int>(id);
  std::string_view type = NextField(&rest);
  if (type.empty()) return "missing type";
  std::string_view value = NextField(&rest);
  bool ok = true;
  if (type == "string") {
    entry->type = kPropertyString;
    // NextField has cut value at the first blank, but a string may hold blanks, so its text is
    // taken again from where value starts in line. That needs value to point into line.
    std::string_view text = Trim(line.substr(static_cast<size_t>(value.data() - line.data())));
    if (text.empty()) return "missing value";
    if (text.front() != '"') {
      entry->strValue.assign(text);
      return nullptr;
    }
    std::string_view after;
    if (const char* problem = ReadQuoted(text, &entry->strValue, &after)) return problem;
    return OnlyComment(after) ? nullptr : "text after the value";
  }
  if (value.empty()) return "missing value";
  uint32_t bits = 0;
  if (type == "int") {
    entry->type = kPropertyInt;
    ok = ReadInt(value, &entry->nInt);
  } else if (type == "uint") {
    entry->type = kPropertyUInt;
    ok = ReadUnsigned(value, UINT32_MAX, &bits);
    entry->dwUInt = bits;
  } else if (type == "byte") {
    entry->type = kPropertyByte;
    ok = ReadUnsigned(value, 255, &bits);
    entry->byValue = static_cast<unsigned char>(bits);
  } else if (type == "float") {
    entry->type = kPropertyFloat;
    ok = ReadFloat(value, &entry->fValue);
  } else {
    return "unknown type";
  }
  if (!ok) return "bad value";
  // rest is what follows the value field, so a comment needs a blank before it: "10#x" is one
  // field and a bad value.
  return OnlyComment(rest) ? nullptr : "text after the value";
}

}  // namespace

CPropertyFile ParsePropertyFile(std::string_view text) {
  CPropertyFile file;
  text_lines::SkipByteOrderMark(&text);
  int number = 0;
  while (!text.empty()) {
    std::string_view line = text_lines::NextLine(&text);
    // Counted before any line is skipped, so the numbers match the file.
    ++number;
    // The property loader passes strings on as C strings, which would end at a NUL.
    if (line.find('\0') != std::string_view::npos) {
      file.problems.push_back({number, "NUL byte"});
      continue;
    }
    std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#' || content.front() == ';') continue;
    CPropertyFileEntry entry{number, 0, kPropertyInt, 0, 0, 0, 0.0f, {}};
    if (const char* problem = ParseLine(content, &entry))
      file.problems.push_back({number, problem});
    else
      file.entries.push_back(std::move(entry));
  }
  return file;
}

std::string FormatPropertyFileLine(const CPropertyFileEntry& entry) {
  char head[40];
  // Printed as unsigned, so an id of -1 becomes 0xffffffff, which ReadUnsigned takes.
  std::snprintf(head, sizeof head, "0x%x ", static_cast<unsigned>(entry.nId));
  std::string line = head;
  char number[64] = {};
  switch (entry.type) {
    case kPropertyInt:
      std::snprintf(number, sizeof number, "int %d", entry.nInt);
      break;
    case kPropertyUInt:
      std::snprintf(number, sizeof number, "uint %u", entry.dwUInt);
      break;
    case kPropertyByte:
      std::snprintf(number, sizeof number, "byte %u", static_cast<unsigned>(entry.byValue));
      break;
    case kPropertyFloat: {
      // Nine significant digits bring every float back exactly.
      std::snprintf(number, sizeof number, "float %.9g", static_cast<double>(entry.fValue));
      break;
    }
    case kPropertyString:
      // Written quoted even when plain, so outer blanks and a leading quote survive the trimming
      // on reading.
      line += "string \"";
      for (char c : entry.strValue) {
        // Adds only the backslash; the character itself follows in the last branch below.
        if (c == '"' || c == '\\') line += '\\';
        if (c == '\n') {
          line += "\\n";
        } else if (c == '\t') {
          line += "\\t";
        } else {
          line += c;
        }
      }
      line += '"';
      return line;
  }
  return line + number;
}

// Property files as a host might hand them to the reference host's loader. Every line
// must end up as an entry, a problem or nothing, in line order, and every entry written
// back with FormatPropertyFileLine must read back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "components/property_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CPropertyFile file = ParsePropertyFile(text);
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

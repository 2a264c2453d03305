// Cell list texts as a holder might hand them to a cell grid, held against the C
// library's own strtok, atoi and "%x" reading of the same text. Build and run from
// the source root with
//
//   clang++ -std=c++17 -m32 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/cell_list_fuzz.cpp src/elements/cell_list.cpp -o /tmp/cell_list_fuzz
//   /tmp/cell_list_fuzz -max_len=1100
//
// -m32 matters: there long is int, so atoi saturates like the parser does.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "elements/cell_list.h"

namespace {

std::vector<CCellListEntry> ReadWithTheCLibrary(std::string text) {
  std::vector<CCellListEntry> entries;
  for (char* token = std::strtok(text.data(), ","); token != nullptr;
       token = std::strtok(nullptr, ",")) {
    std::string index = token;
    index.erase(0, index.find_first_not_of(' '));
    index.erase(index.find_last_not_of(' ') + 1);
    int i = index.empty() || index.size() >= 128 ? 0 : std::atoi(index.c_str());
    char* colourToken = std::strtok(nullptr, ";");
    if (colourToken == nullptr) break;
    unsigned colour = 0;
    if (std::sscanf(colourToken, "%x", &colour) != 1) colour = 0;
    entries.push_back({i, colour});
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<CCellListEntry> parsed = ParseCellList(text);
  // Each pair takes at least an index, a "," and a colour character.
  if (parsed.size() > size / 2 + 1) std::abort();
  std::string asCString(text.substr(0, text.find('\0')));
  std::vector<CCellListEntry> expected = ReadWithTheCLibrary(asCString);
  if (parsed.size() != expected.size()) std::abort();
  for (size_t i = 0; i < parsed.size(); ++i)
    if (parsed[i].nIndex != expected[i].nIndex || parsed[i].dwColor != expected[i].dwColor)
      std::abort();
  ReadCellIndex(text);
  ReadCellColor(text);
  return 0;
}

// Cell list texts as a holder might hand them to a cell grid, held against the C
// library's own strtok, atoi and "%x" reading of the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cell_list_reference.h"
#include "elements/cell_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<CCellListEntry> parsed = ParseCellList(text);
  // Each pair takes at least an index, a "," and a colour character.
  if (parsed.size() > size / 2 + 1) std::abort();
  std::string asCString(text.substr(0, text.find('\0')));
  std::vector<CCellListEntry> expected = ReadCellListWithTheCLibrary(asCString);
  if (parsed.size() != expected.size()) std::abort();
  for (size_t i = 0; i < parsed.size(); ++i)
    if (parsed[i].nIndex != expected[i].nIndex || parsed[i].dwColor != expected[i].dwColor)
      std::abort();
  ReadCellIndex(text);
  ReadCellColor(text);
  return 0;
}

// Cell list texts as a holder might hand them to a cell grid. Build and run from
// the source root with
//
//   clang++ -std=c++17 -m32 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/cell_list_fuzz.cpp src/elements/cell_list.cpp -o /tmp/cell_list_fuzz
//   /tmp/cell_list_fuzz -max_len=1100
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "elements/cell_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Each pair takes at least an index, a "," and a colour character.
  if (ParseCellList(text).size() > size / 2 + 1) std::abort();
  ReadCellIndex(text);
  ReadCellColor(text);
  return 0;
}

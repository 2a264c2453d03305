// The cell list as the C library's own strtok, atoi and "%x" read it: the
// reference the parser is held against, by the tests and by the fuzzer. Beyond
// the range of int, atoi and "%x" are undefined (msvcrt wraps where glibc
// saturates), so the numbers are read with strtol and strtoul, which read the
// same text and saturate on every C library; long is 32 bits on both targets.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "elements/cell_list.h"

static_assert(sizeof(long) == sizeof(int), "strtol saturates where int does");

inline std::vector<CCellListEntry> ReadCellListWithTheCLibrary(std::string text) {
  std::vector<CCellListEntry> entries;
  for (char* token = std::strtok(text.data(), ","); token != nullptr;
       token = std::strtok(nullptr, ",")) {
    std::string index = token;
    index.erase(0, index.find_first_not_of(' '));
    index.erase(index.find_last_not_of(' ') + 1);
    int i = index.empty() || index.size() >= 128
                ? 0
                : static_cast<int>(std::strtol(index.c_str(), nullptr, 10));
    char* colourToken = std::strtok(nullptr, ";");
    if (colourToken == nullptr) break;
    const unsigned colour = static_cast<unsigned>(std::strtoul(colourToken, nullptr, 16));
    entries.push_back({i, colour});
  }
  return entries;
}

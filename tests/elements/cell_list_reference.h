// The cell list as the C library's own strtok, atoi and "%x" read it: the
// reference the parser is held against, by the tests and by the fuzzer.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "elements/cell_list.h"

inline std::vector<CCellListEntry> ReadCellListWithTheCLibrary(std::string text) {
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

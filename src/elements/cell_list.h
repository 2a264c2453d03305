// The cell list text of a cell grid: pairs of a decimal index ended by "," and a
// hexadecimal colour ended by ";", split the way strtok splits, so that the
// lists holders already write keep their meaning. Reads no further than `text`'s
// end or its first NUL, whichever comes first.
#pragma once

#include <string_view>
#include <vector>

struct CCellListEntry {
  int nIndex;
  unsigned dwColor;
};

// The pairs in list order; a list that ends after an index drops that index.
std::vector<CCellListEntry> ParseCellList(std::string_view text);

// An index token: spaces trimmed; empty or 128 characters and longer give 0,
// otherwise the decimal number at its start as atoi reads it, saturated to int.
int ReadCellIndex(std::string_view token);

// A colour token as "%x" reads it: 0 when no digit, 0xFFFFFFFF when too large.
unsigned ReadCellColor(std::string_view token);

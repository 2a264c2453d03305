/*
 * Splits item list text into slot, name and value tokens and hands each whole entry to a callback,
 * all through one stack entry that the next round overwrites.
 */
#include "controls/slot_grid_items.h"

#include <cstring>

#include "elements/cell_list.h"
#include "elements/strtok_view.h"

// A cell grid's index token follows the same rules, so both read alike.
int ReadSlotItemNumber(std::string_view token) { return ReadCellIndex(token); }

int ParseSlotItemList(std::string_view text, PFN_SlotItemVisitor visit, void* context) {
  text = text.substr(0, text.find('\0'));
  if (text.size() > kMaxItemListLength) text = text.substr(0, kMaxItemListLength);
  CStrtokView tokens(text);
  CSlotItemEntry entry;
  std::string_view token;
  int count = 0;
  while (tokens.Next(',', &token)) {
    entry.nSlot = ReadSlotItemNumber(token);
    entry.szName[0] = '\0';
    if (tokens.Next(',', &token) && token.size() < CSlotItemEntry::kMaxName) {
      std::memcpy(entry.szName, token.data(), token.size());
      entry.szName[token.size()] = '\0';
    }
    // The end of the text also closes a value: "4,shield.png,20" still counts as an entry, while
    // "4,shield.png" stops here without a visit.
    if (!tokens.Next(';', &token)) break;
    entry.nValue = ReadSlotItemNumber(token);
    ++count;
    if (visit != nullptr) visit(context, entry);
  }
  return count;
}

// The item list text of a slot grid (PID_SLOTGRID_ITEMS): entries of a slot
// ended by ",", a name ended by "," and a value ended by ";", split the way
// strtok splits, so that the lists holders already write keep their meaning.
// Reads no further than the text's end, its first NUL, or kMaxListLength
// characters, whichever comes first; allocates nothing.
#pragma once

#include <string_view>

struct CSlotItemEntry {
  static constexpr int kMaxName = 260;  // a name this long or longer is read as empty

  int nSlot;
  int nValue;
  char szName[kMaxName];
};

// What the host's 1024-byte buffer holds of the text.
constexpr std::size_t kMaxItemListLength = 1023;

typedef void (*PFN_SlotItemVisitor)(void* context, const CSlotItemEntry& entry);

// Calls visit for each whole entry in list order, slot -1 included; an entry
// without its value ends the list. Answers the number of entries visited.
int ParseSlotItemList(std::string_view text, PFN_SlotItemVisitor visit, void* context);

// A slot or value token: spaces trimmed; empty or 128 characters and longer
// give 0, otherwise the decimal number at its start, saturated to int.
int ReadSlotItemNumber(std::string_view token);

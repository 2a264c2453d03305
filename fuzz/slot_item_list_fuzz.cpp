// Slot grid item lists as a host might hand them over. Every entry visited must have a
// terminated name shorter than 260 characters that occurs in the text, the count must
// match the visits, and the list written back out from the entries must read back to
// the same entries (names free of the delimiters). The entries must also be the
// ones the C library's strtok and atoi read from the host's 1024-byte buffer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "controls/slot_grid_items.h"

namespace {

struct Entry {
  int slot;
  std::string name;
  int value;
};

struct Visits {
  std::string_view text;
  std::vector<Entry> entries;
};

void Visit(void* context, const CSlotItemEntry& entry) {
  auto* visits = static_cast<Visits*>(context);
  const std::size_t length = strnlen(entry.szName, CSlotItemEntry::kMaxName);
  if (length >= static_cast<std::size_t>(CSlotItemEntry::kMaxName)) std::abort();
  if (visits->text.find(std::string_view(entry.szName, length)) == std::string_view::npos)
    std::abort();
  visits->entries.push_back({entry.nSlot, std::string(entry.szName, length), entry.nValue});
}

// A slot or value token as the cell list's index: spaces trimmed, then atoi
// unless it is empty or 128 characters and longer. strtol reads as atoi does
// and saturates on every C library, where atoi beyond int is undefined.
int Number(std::string token) {
  token.erase(0, token.find_first_not_of(' '));
  token.erase(token.find_last_not_of(' ') + 1);
  return token.empty() || token.size() >= 128
             ? 0
             : static_cast<int>(std::strtol(token.c_str(), nullptr, 10));
}

std::vector<Entry> ReadWithTheCLibrary(std::string_view text) {
  std::string copy(text.substr(0, std::min(text.find('\0'), kMaxItemListLength)));
  std::vector<Entry> entries;
  for (char* slot = std::strtok(copy.data(), ","); slot != nullptr;
       slot = std::strtok(nullptr, ",")) {
    char* name = std::strtok(nullptr, ",");
    char* value = name != nullptr ? std::strtok(nullptr, ";") : nullptr;
    if (value == nullptr) break;
    const bool fits = std::strlen(name) < static_cast<std::size_t>(CSlotItemEntry::kMaxName);
    entries.push_back({Number(slot), fits ? name : "", Number(value)});
  }
  return entries;
}

bool SameEntries(const std::vector<Entry>& a, const std::vector<Entry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].slot != b[i].slot || a[i].name != b[i].name || a[i].value != b[i].value) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Visits visits{text, {}};
  const int count = ParseSlotItemList(text, &Visit, &visits);
  if (count != static_cast<int>(visits.entries.size())) std::abort();
  if (count > static_cast<int>(kMaxItemListLength)) std::abort();
  if (!SameEntries(visits.entries, ReadWithTheCLibrary(text))) std::abort();

  std::string written;
  bool plain = true;
  for (const Entry& e : visits.entries) {
    if (e.name.empty() || e.name.find_first_of(",;") != std::string::npos) plain = false;
    written += std::to_string(e.slot) + "," + e.name + "," + std::to_string(e.value) + ";";
  }
  if (!plain || written.size() > kMaxItemListLength) return 0;
  Visits again{written, {}};
  ParseSlotItemList(written, &Visit, &again);
  if (!SameEntries(again.entries, visits.entries)) std::abort();
  return 0;
}

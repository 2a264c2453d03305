// Slot grid item lists as a host might hand them over. Every entry visited must
// have a terminated name shorter than 260 characters that occurs in the text,
// the count must match the visits, and the list written back out from the
// entries must read back to the same entries (names free of the delimiters).
// Build and run from the source root with
//
//   clang++ -std=c++20 -m32 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     fuzz/slot_item_list_fuzz.cpp src/controls/slot_grid_items.cpp \
//     src/elements/cell_list.cpp -o /tmp/slot_item_list_fuzz
//   /tmp/slot_item_list_fuzz -max_len=2048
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Visits visits{text, {}};
  const int count = ParseSlotItemList(text, &Visit, &visits);
  if (count != static_cast<int>(visits.entries.size())) std::abort();
  if (count > static_cast<int>(kMaxItemListLength)) std::abort();

  std::string written;
  bool plain = true;
  for (const Entry& e : visits.entries) {
    if (e.name.empty() || e.name.find_first_of(",;") != std::string::npos) plain = false;
    written += std::to_string(e.slot) + "," + e.name + "," + std::to_string(e.value) + ";";
  }
  if (!plain || written.size() > kMaxItemListLength) return 0;
  Visits again{written, {}};
  ParseSlotItemList(written, &Visit, &again);
  if (again.entries.size() != visits.entries.size()) std::abort();
  for (std::size_t i = 0; i < again.entries.size(); ++i) {
    const Entry& a = visits.entries[i];
    const Entry& b = again.entries[i];
    if (a.slot != b.slot || a.name != b.name || a.value != b.value) std::abort();
  }
  return 0;
}

#include "controls/slot_grid_items.h"

#include <cstring>

#include "elements/cell_list.h"

namespace {

// strtok without writing into the text: every call may use another delimiter.
class CTokenizer {
 public:
  explicit CTokenizer(std::string_view text) : m_text(text) {}

  bool Next(char delimiter, std::string_view* token) {
    while (m_pos < m_text.size() && m_text[m_pos] == delimiter) ++m_pos;
    if (m_pos >= m_text.size()) return false;
    std::size_t end = m_text.find(delimiter, m_pos);
    if (end == std::string_view::npos) end = m_text.size();
    *token = m_text.substr(m_pos, end - m_pos);
    m_pos = end < m_text.size() ? end + 1 : end;
    return true;
  }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

}  // namespace

// A cell grid's index token follows the same rules, so both read alike.
int ReadSlotItemNumber(std::string_view token) { return ReadCellIndex(token); }

int ParseSlotItemList(std::string_view text, PFN_SlotItemVisitor visit, void* context) {
  text = text.substr(0, text.find('\0'));
  if (text.size() > kMaxItemListLength) text = text.substr(0, kMaxItemListLength);
  CTokenizer tokens(text);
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
    if (!tokens.Next(';', &token)) break;
    entry.nValue = ReadSlotItemNumber(token);
    ++count;
    if (visit != nullptr) visit(context, entry);
  }
  return count;
}

/*
 * Stores tooltip texts by element handle and, apart from them, one current text that GetBoxRect
 * measures and ShowAt records. Registering a text for an element does not make it current; that
 * takes SetText, which should come before measuring or showing.
 */
#include "world/host_tooltips.h"

#include <algorithm>

int CHostTooltips::RegisterText(int h, const char* text, int style) {
  // A refused request is still journalled, with result 0, and leaves an earlier text of h in
  // place.
  int result = m_table->IsLive(h) && text != nullptr ? 1 : 0;
  if (result != 0) m_texts[h] = Entry{text, style};
  RefHostRecord& record = m_journal->Add(REFHOST_RECORD_TOOLTIP_REGISTER, h, result);
  record.a = style;
  CHostJournal::SetText(record, text);
  return result;
}

int CHostTooltips::UnregisterText(int h) {
  int result = m_texts.erase(h) != 0 ? 1 : 0;
  m_journal->Add(REFHOST_RECORD_TOOLTIP_REMOVE, h, result);
  return result;
}

int CHostTooltips::SetText(const char* text) {
  m_current = text != nullptr ? text : "";
  CHostJournal::SetText(m_journal->Add(REFHOST_RECORD_TOOLTIP_TEXT, 0, 1), text);
  return 1;
}

RECT* CHostTooltips::GetBoxRect(RECT* out, int) {
  if (out == nullptr) return nullptr;
  // Tags take no room and an entity stands for one character.
  int lines = 0, longest = 0, column = 0;
  bool inTag = false, inEntity = false;
  for (char c : m_current) {
    if (inTag) {
      inTag = c != '>';
      continue;
    }
    if (inEntity) {
      inEntity = c != ';';
      continue;
    }
    if (c == '<') {
      inTag = true;
      continue;
    }
    // A break before any character still counts the line it ends, so a lone newline makes two
    // lines.
    if (c == '\n') {
      lines = std::max(lines, 1) + 1;
      column = 0;
      continue;
    }
    if (c == '&') inEntity = true;
    lines = std::max(lines, 1);
    longest = std::max(longest, ++column);
  }
  *out = lines == 0 ? RECT{} : RECT{0, 0, 8 + 7 * longest, 6 + 14 * lines};
  return out;
}

int CHostTooltips::ShowAt(const RECT* box) {
  int result = box != nullptr ? 1 : 0;
  RefHostRecord& record = m_journal->Add(REFHOST_RECORD_TOOLTIP_SHOW, 0, result);
  if (box != nullptr) record.rect = *box;
  CHostJournal::SetText(record, m_current.c_str());
  return result;
}

const std::string* CHostTooltips::TextOf(int h, int* style) const {
  auto it = m_texts.find(h);
  if (it == m_texts.end()) return nullptr;
  if (style != nullptr) *style = it->second.style;
  // Points into the map entry, so it must not be used after the text is unregistered or forgotten.
  return &it->second.text;
}

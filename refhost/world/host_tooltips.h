// The reference host's tooltip service (ITooltipService): one text and style per
// element, a current text, and the box it needs; every request is recorded.
#pragma once

#include <map>
#include <string>

#include "world/element_table.h"
#include "world/host_journal.h"
#include "zelvo/host/tooltip_service.h"

class CHostTooltips final : public ITooltipService {
 public:
  CHostTooltips(CElementTable* table, CHostJournal* journal) : m_table(table), m_journal(journal) {}

  // 0 for a handle that names no element or a null text.
  int RegisterText(int h, const char* text, int style) override;
  // 1 when h had a text.
  int UnregisterText(int h) override;
  // A null text is the empty text.
  int SetText(const char* text) override;
  RECT* GetBoxRect(RECT* out, int flag) override;
  int ShowAt(const RECT* box) override;

  void Forget(int h) { m_texts.erase(h); }
  // Null when h has no text.
  const std::string* TextOf(int h, int* style) const;

 private:
  struct Entry {
    std::string text;
    int style;
  };

  CElementTable* m_table;
  CHostJournal* m_journal;
  std::map<int, Entry> m_texts;
  std::string m_current;
};

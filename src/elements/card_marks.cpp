#include "elements/card_marks.h"

#include <cstdint>
#include <utility>

namespace {

std::vector<CardEntry> s_markedCards;

bool IsScanSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text of [*at, end) the way "%2d" does: blanks skipped, then at most
// two characters of sign and digits. Leaves *value alone when no digit comes.
bool ScanTwoDigitInt(const char*& at, const char* end, int* value) {
  while (at != end && IsScanSpace(*at)) ++at;
  const char* field = at;
  const char* limit = (end - field > 2) ? field + 2 : end;
  bool negative = false;
  if (field != limit && (*field == '-' || *field == '+')) negative = *field++ == '-';
  if (field == limit || !IsDigit(*field)) return false;
  int number = 0;
  while (field != limit && IsDigit(*field)) number = number * 10 + (*field++ - '0');
  *value = negative ? -number : number;
  at = field;
  return true;
}

bool ScanLiteral(const char*& at, const char* end, char c) {
  if (at == end || *at != c) return false;
  ++at;
  return true;
}

// "[%2d,%2d]" stops at the first mismatch; what it did not reach stays 0.
CardEntry ScanToken(const char* at, const char* end) {
  int suit = 0;
  int rank = 0;
  if (ScanLiteral(at, end, '[') && ScanTwoDigitInt(at, end, &suit) && ScanLiteral(at, end, ','))
    ScanTwoDigitInt(at, end, &rank);
  // Two characters hold -9 to 99, which a signed byte keeps.
  return CardEntry{Card{static_cast<signed char>(suit), static_cast<signed char>(rank)}, 0};
}

}  // namespace

std::vector<CardEntry> ParseMarkedCards(const char* text) {
  std::vector<CardEntry> cards;
  if (text == nullptr) return cards;
  const char* at = text;
  while (*at != '\0') {
    const char* token = at;
    while (*at != '\0' && *at != ';') ++at;
    if (at != token) cards.push_back(ScanToken(token, at));
    if (*at == ';') ++at;
  }
  return cards;
}

namespace card_marks_detail {

uint32_t g_markMask[kMaskWords] = {};
bool g_bMarksBeyondMask = false;

bool IsMarkedInList(Card card) {
  for (const CardEntry& entry : s_markedCards)
    if (SameCard(entry.card, card)) return true;
  return false;
}

}  // namespace card_marks_detail

void ReplaceMarkedCards(const char* text) {
  using namespace card_marks_detail;
  // Parsed first: a list without room leaves the marks as they were.
  std::vector<CardEntry> cards = ParseMarkedCards(text);
  uint32_t mask[kMaskWords] = {};
  bool beyond = false;
  for (const CardEntry& entry : cards) {
    const int bit = MaskBit(entry.card);
    if (bit < 0)
      beyond = true;
    else
      mask[bit / 32] |= 1u << (bit % 32);
  }
  s_markedCards = std::move(cards);
  for (int i = 0; i < kMaskWords; ++i) g_markMask[i] = mask[i];
  g_bMarksBeyondMask = beyond;
}

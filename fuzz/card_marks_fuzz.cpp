// Feeds arbitrary text to the marked-card list parser, and holds its result against the
// C library's own reading of every token with "[%2d,%2d]".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "elements/card_marks.h"

namespace {

std::vector<Card> ReadWithScanf(const std::string& text) {
  std::vector<Card> cards;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      int suit = 0;
      int rank = 0;
      std::sscanf(text.substr(start, end - start).c_str(), "[%2d,%2d]", &suit, &rank);
      cards.push_back(Card{static_cast<signed char>(suit), static_cast<signed char>(rank)});
    }
    start = end + 1;
  }
  return cards;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The list reaches the hand as a C string: nothing after a NUL counts.
  std::string text(reinterpret_cast<const char*>(data), size);
  text.resize(std::strlen(text.c_str()));
  std::vector<CardEntry> parsed = ParseMarkedCards(text.c_str());
  std::vector<Card> expected = ReadWithScanf(text);
  if (parsed.size() != expected.size()) std::abort();
  for (size_t i = 0; i < parsed.size(); ++i) {
    if (parsed[i].selected != 0 || !SameCard(parsed[i].card, expected[i])) std::abort();
  }
  ReplaceMarkedCards(text.c_str());
  for (const Card& card : expected)
    if (!IsMarkedCard(card)) std::abort();
  return 0;
}

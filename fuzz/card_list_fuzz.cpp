// Card lists as a host hands them to the card hand control: the text as its
// 260-byte buffer holds it, split at ";" and read into cards, each card then
// passed to the hand as one packed int. Held against the C library's own strtok
// and "[%2d,%2d]" reading of the same buffer, card by card, through the packing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cardhandcontrol/card_hand_control.h"
#include "elements/card_marks.h"

namespace {

std::vector<Card> ReadWithTheCLibrary(std::string text) {
  std::vector<Card> cards;
  for (char* token = std::strtok(text.data(), ";"); token != nullptr;
       token = std::strtok(nullptr, ";")) {
    int suit = 0;
    int rank = 0;
    std::sscanf(token, "[%2d,%2d]", &suit, &rank);
    // The first number's low byte is the suit, the second's the rank.
    cards.push_back(UnpackCard((suit & 0xFF) | ((rank & 0xFF) << 8)));
  }
  return cards;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char buffer[CCardHandControl::kCardListSize];
  const size_t kept =
      strnlen(reinterpret_cast<const char*>(data), std::min(size, sizeof buffer - 1));
  std::memcpy(buffer, data, kept);
  buffer[kept] = '\0';
  const std::vector<CardEntry> parsed = ParseMarkedCards(buffer);
  const std::vector<Card> expected = ReadWithTheCLibrary(buffer);
  if (parsed.size() != expected.size()) std::abort();
  for (size_t i = 0; i < parsed.size(); ++i) {
    if (parsed[i].selected != 0) std::abort();
    const Card handed = UnpackCard(PackCard(parsed[i].card));
    if (!SameCard(handed, parsed[i].card) || !SameCard(handed, expected[i])) std::abort();
  }
  return 0;
}

// The text of the number a tick wrote last, for a value that often stays the
// same from tick to tick (a speed held, a frame that does not change): a
// repeat costs a compare and a short copy instead of the conversion.
#pragma once

#include <cstdint>

#include "frame/number_text.h"

class CNumberTextMemo {
 public:
  // As FloatToFixedText and IntToText, into out of their sizes; a repeat may
  // also write the rest of that size after the terminator. A float and an int
  // of the same bits are told apart.
  int Fixed(float value, char* out);
  int Int(int value, char* out);

 private:
  // Enough for the texts that repeat in practice; longer ones are converted
  // every time.
  static constexpr int kKeptSize = 16;

  int Write(std::uint32_t key, bool isFloat, char* out);

  std::uint32_t m_nKey = 0;
  // -1 while nothing is kept.
  int m_nLength = -1;
  bool m_bFloat = false;
  char m_text[kKeptSize] = {};
};

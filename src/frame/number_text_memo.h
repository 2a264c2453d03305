// The text of the float a tick wrote last, for a value that often stays the
// same from tick to tick (a speed held through a phase): a repeat costs a
// compare and a short copy instead of the conversion.
#pragma once

#include <bit>
#include <cstdint>

#include "frame/number_text.h"

class CFixedTextMemo {
 public:
  // As FloatToFixedText, into out of its size; a repeat may also write the
  // rest of the kept size after the terminator. Values are told apart by their
  // bits, so -0 and 0 are two values.
  int Fixed(float value, char* out) {
    const auto key = std::bit_cast<std::uint32_t>(value);
    if (key != m_nKey || m_nLength < 0) return Convert(key, out);
    __builtin_memcpy(out, m_text, kKeptSize);
    return m_nLength;
  }

 private:
  // Enough for the texts that repeat in practice; longer ones are converted
  // every time.
  static constexpr int kKeptSize = 16;
  static_assert(kKeptSize <= kFixedTextSize);

  int Convert(std::uint32_t key, char* out);

  std::uint32_t m_nKey = 0;
  // -1 while nothing is kept.
  int m_nLength = -1;
  char m_text[kKeptSize] = {};
};

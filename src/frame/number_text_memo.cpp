#include "frame/number_text_memo.h"

#include <bit>

int CNumberTextMemo::Fixed(float value, char* out) {
  return Write(std::bit_cast<std::uint32_t>(value), true, out);
}

int CNumberTextMemo::Int(int value, char* out) {
  return Write(static_cast<std::uint32_t>(value), false, out);
}

int CNumberTextMemo::Write(std::uint32_t key, bool isFloat, char* out) {
  // A fixed-size copy, terminator included: an int's text always fits the
  // int size, and only a float's outgrows it, whose output holds more.
  static_assert(kIntTextSize <= kKeptSize && kKeptSize <= kFixedTextSize);
  if (m_nLength >= 0 && key == m_nKey && isFloat == m_bFloat) {
    __builtin_memcpy(out, m_text, m_nLength < kIntTextSize ? kIntTextSize : kKeptSize);
    return m_nLength;
  }
  const int length = isFloat ? FloatToFixedText(std::bit_cast<float>(key), out)
                             : IntToText(static_cast<int>(key), out);
  m_nKey = key;
  m_bFloat = isFloat;
  m_nLength = length < kKeptSize ? length : -1;
  if (m_nLength >= 0) __builtin_memcpy(m_text, out, length + 1);
  return length;
}

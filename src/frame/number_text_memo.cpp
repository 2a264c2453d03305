/*
 * Converts a value the memo lacks, keeping the text when it fits with its terminator.
 */
#include "frame/number_text_memo.h"

int CFixedTextMemo::Convert(std::uint32_t key, char* out) {
  const int length = FloatToFixedText(std::bit_cast<float>(key), out);
  m_nKey = key;
  m_nLength = length < kKeptSize ? length : -1;
  if (m_nLength >= 0) __builtin_memcpy(m_text, out, kKeptSize);
  return length;
}

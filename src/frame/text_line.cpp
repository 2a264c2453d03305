#include "frame/text_line.h"

// The numbers are written in place when their longest text fits, which keeps
// the terminator inside the buffer too; near the end they go through a copy.
CTextLine& CTextLine::Int(int value) {
  if (Room() >= kIntTextSize - 1) {
    m_nLength += IntToText(value, m_pBuffer + m_nLength);
  } else {
    char text[kIntTextSize];
    Append(text, IntToText(value, text));
  }
  return *this;
}

CTextLine& CTextLine::Fixed(float value) {
  if (Room() >= kFixedTextSize - 1) {
    m_nLength += FloatToFixedText(value, m_pBuffer + m_nLength);
  } else {
    char text[kFixedTextSize];
    Append(text, FloatToFixedText(value, text));
  }
  return *this;
}

void CTextLine::Append(const char* text, int length) {
  const int count = length < Room() ? length : Room();
  for (int i = 0; i < count; ++i) m_pBuffer[m_nLength + i] = text[i];
  if (count > 0) m_nLength += count;
  m_pBuffer[m_nLength] = '\0';
}

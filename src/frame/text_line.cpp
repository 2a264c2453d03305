#include "frame/text_line.h"

void CTextLine::AppendInt(int value) {
  char text[kIntTextSize];
  Append(text, IntToText(value, text));
}

void CTextLine::AppendFixed(float value) {
  char text[kFixedTextSize];
  Append(text, FloatToFixedText(value, text));
}

void CTextLine::Append(const char* text, int length) {
  const int count = length < Room() ? length : Room();
  for (int i = 0; i < count; ++i) m_pBuffer[m_nLength + i] = text[i];
  if (count > 0) m_nLength += count;
  m_pBuffer[m_nLength] = '\0';
}

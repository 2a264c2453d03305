// A line of text put together piece by piece in a fixed buffer, for the
// diagnostics a tick sends: no formatter, no allocation, no library call while
// the pieces fit. Like the bounded formatter it keeps at most size - 1
// characters and always terminates.
#pragma once

#include "frame/number_text.h"

class CTextLine {
 public:
  // size at least 1.
  CTextLine(char* buffer, int size) : m_pBuffer(buffer), m_nLimit(size - 1) { buffer[0] = '\0'; }

  // A literal: its length is known here, and the copy is a few moves.
  template <int N>
  CTextLine& Text(const char (&text)[N]) {
    if (Room() >= N - 1) {
      __builtin_memcpy(m_pBuffer + m_nLength, text, N - 1);
      m_nLength += N - 1;
      m_pBuffer[m_nLength] = '\0';
    } else {
      Append(text, N - 1);
    }
    return *this;
  }
  // As "%d". Written in place when its longest text fits, which keeps the
  // terminator inside the buffer too; near the end through a copy.
  CTextLine& Int(int value) {
    if (Room() >= kIntTextSize - 1)
      m_nLength += IntToText(value, m_pBuffer + m_nLength);
    else
      AppendInt(value);
    return *this;
  }
  // As "%f" of the float, the same way.
  CTextLine& Fixed(float value) {
    if (Room() >= kFixedTextSize - 1)
      m_nLength += FloatToFixedText(value, m_pBuffer + m_nLength);
    else
      AppendFixed(value);
    return *this;
  }

  const char* Get() const { return m_pBuffer; }
  int Length() const { return m_nLength; }

 private:
  int Room() const { return m_nLimit - m_nLength; }
  // What fits of the length characters.
  void Append(const char* text, int length);
  void AppendInt(int value);
  void AppendFixed(float value);

  char* m_pBuffer;
  int m_nLimit;
  int m_nLength = 0;
};

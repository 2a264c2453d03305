// A line put together in a buffer that its caller has shown, at compile time
// with FittedLineLength, to hold the line's longest text: the pieces go in
// without a bounds check between them. The line stays terminated after every
// piece, and no piece writes beyond the longest text and its terminator.
#pragma once

#include "frame/number_text.h"
#include "frame/number_text_memo.h"

// The longest text of a line of literals of literalLength characters in all,
// ints pieces of Int and floats pieces of Fixed or FixedRepeated.
constexpr int FittedLineLength(int literalLength, int ints, int floats) {
  return literalLength + ints * (kIntTextSize - 1) + floats * (kFixedTextSize - 1);
}

class CFittedLine {
 public:
  explicit CFittedLine(char* buffer) : m_pAt(buffer) { buffer[0] = '\0'; }

  // A literal, its terminator with it.
  template <int N>
  CFittedLine& Text(const char (&text)[N]) {
    __builtin_memcpy(m_pAt, text, N);
    m_pAt += N - 1;
    return *this;
  }
  // As "%d" and as "%f" of the float.
  CFittedLine& Int(int value) {
    m_pAt += IntToText(value, m_pAt);
    return *this;
  }
  CFittedLine& Fixed(float value) {
    m_pAt += FloatToFixedText(value, m_pAt);
    return *this;
  }
  // The memo's copy may run past the terminator, never past the float's size.
  CFittedLine& FixedRepeated(float value, CFixedTextMemo& memo) {
    m_pAt += memo.Fixed(value, m_pAt);
    return *this;
  }

 private:
  char* m_pAt;
};

/*
 * Reads the quad with one pointer that ReadInt moves past each number, over an output zeroed
 * beforehand, so an early stop leaves the rest 0.
 */
#include "controlbase/layout_values.h"

#include <cctype>
#include <climits>

namespace {

// One "%d": optional blanks, an optional sign, at least one digit.
bool ReadInt(const char*& p, int& out) {
  const char* q = p;
  while (*q != '\0' && std::isspace(static_cast<unsigned char>(*q))) ++q;
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*q))) return false;
  long long value = 0;
  // Digits past the limit are consumed but not added, so value cannot overflow and the following
  // comma is still found. The extra 1 lets -2147483648 read exactly.
  for (; std::isdigit(static_cast<unsigned char>(*q)); ++q)
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*q - '0');
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  out = static_cast<int>(value);
  p = q;
  return true;
}

}  // namespace

void ParseLayoutQuad(const char* text, int out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = 0;
  if (text == nullptr) return;
  const char* p = text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (*p != ',') return;
      ++p;
    }
    if (!ReadInt(p, out[i])) return;
  }
}

/*
 * Turns text of index and colour pairs into a list of entries. ParseCellList runs one tokenizer
 * over the text with alternating separators and hands each token to ReadCellIndex or
 * ReadCellColor. Neither reader reports failure: a token without a readable number counts as 0.
 * Indexes may come out negative or beyond a grid, so the range check is left to whoever uses the
 * list.
 */
#include "elements/cell_list.h"

#include <climits>
#include <cstddef>

#include "elements/strtok_view.h"

namespace {

constexpr std::size_t kMaxIndexLength = 128;

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int ReadCellIndex(std::string_view token) {
  std::size_t first = token.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  token = token.substr(first, token.find_last_not_of(' ') - first + 1);
  // Length is judged after the outer spaces are trimmed. A run of 127 nines still saturates to
  // INT_MAX, but 128 of them read as 0.
  if (token.size() >= kMaxIndexLength) return 0;

  std::size_t pos = 0;
  while (pos < token.size() && IsCSpace(token[pos])) ++pos;
  bool negative = false;
  if (pos < token.size() && (token[pos] == '+' || token[pos] == '-'))
    negative = token[pos++] == '-';
  // Kept one beyond INT_MAX so that INT_MIN is reachable; larger saturates.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long value = 0;
  for (; pos < token.size() && token[pos] >= '0' && token[pos] <= '9'; ++pos) {
    value = value * 10 + (token[pos] - '0');
    // Checking after every digit keeps value far within 64 bits however long the token is:
    // 3000000000 ends as INT_MAX, -3000000000 as INT_MIN.
    if (value > limit) {
      value = limit;
      break;
    }
  }
  return static_cast<int>(negative ? -value : value);
}

unsigned ReadCellColor(std::string_view token) {
  std::size_t pos = 0;
  while (pos < token.size() && IsCSpace(token[pos])) ++pos;
  bool negative = false;
  if (pos < token.size() && (token[pos] == '+' || token[pos] == '-'))
    negative = token[pos++] == '-';
  // The prefix is skipped only when a hex digit follows it; otherwise `0x` reads as the digit 0
  // and stops at the x. The length tests come first so that no index passes the end of the token.
  if (pos + 1 < token.size() && token[pos] == '0' &&
      (token[pos + 1] == 'x' || token[pos + 1] == 'X') && pos + 2 < token.size() &&
      HexValue(token[pos + 2]) >= 0)
    pos += 2;
  unsigned long long value = 0;
  for (; pos < token.size() && HexValue(token[pos]) >= 0; ++pos) {
    value = value * 16 + static_cast<unsigned>(HexValue(token[pos]));
    // Too large reads as the largest value, whatever the sign.
    if (value > UINT_MAX) return UINT_MAX;
  }
  unsigned result = static_cast<unsigned>(value);
  // Negation is modulo the unsigned range, so `-1` gives 0xFFFFFFFF.
  return negative ? 0u - result : result;
}

std::vector<CCellListEntry> ParseCellList(std::string_view text) {
  std::vector<CCellListEntry> entries;
  CStrtokView tokens(text);
  std::string_view token;
  // For `0,ff0000;5,00ff00` the tokens come as 0, ff0000, 5 and 00ff00; the last one ends with the
  // text instead of a semicolon.
  while (tokens.Next(',', &token)) {
    int index = ReadCellIndex(token);
    if (!tokens.Next(';', &token)) break;
    entries.push_back({index, ReadCellColor(token)});
  }
  return entries;
}

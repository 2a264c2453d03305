#include "controlbase/tooltip_markup.h"

namespace {

// None of the entities holds a character that another one replaces, so one pass
// gives what replacing each character in turn would; building a fresh string
// keeps it linear however many characters a long text escapes.
const char* EntityFor(char c) {
  switch (c) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case ' ':
      return "&blank;";
    case '=':
      return "&equal;";
    default:
      return nullptr;
  }
}

}  // namespace

void EscapeMarkup(std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == '\t') continue;
    if (const char* entity = EntityFor(c))
      escaped += entity;
    else
      escaped += c;
  }
  text.swap(escaped);
}

std::string TooltipMarkup(const std::string& text) {
  std::string escaped = text;
  EscapeMarkup(escaped);
  return "<font>" + escaped + "</font>";
}

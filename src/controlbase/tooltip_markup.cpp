#include "controlbase/tooltip_markup.h"

#include <cstring>

namespace {

// One pass: each occurrence is replaced and the search goes on right after the
// entity, so the pass never meets its own output.
void ReplaceAll(std::string& text, char from, const char* entity) {
  const size_t length = std::strlen(entity);
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + length))
    text.replace(at, 1, entity, length);
}

void RemoveAll(std::string& text, char unwanted) {
  size_t kept = 0;
  for (char c : text)
    if (c != unwanted) text[kept++] = c;
  text.resize(kept);
}

}  // namespace

void EscapeMarkup(std::string& text) {
  ReplaceAll(text, '<', "&lt;");
  ReplaceAll(text, '>', "&gt;");
  ReplaceAll(text, ' ', "&blank;");
  ReplaceAll(text, '=', "&equal;");
  RemoveAll(text, '\n');
  RemoveAll(text, '\r');
  RemoveAll(text, '\t');
}

std::string TooltipMarkup(const std::string& text) {
  std::string escaped = text;
  EscapeMarkup(escaped);
  return "<font>" + escaped + "</font>";
}

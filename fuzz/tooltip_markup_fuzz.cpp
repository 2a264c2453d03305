// Tooltip texts as a host might hand them to a control, escaped and wrapped. The result
// must hold no markup of the text's own and must lose nothing but line breaks and tabs,
// and it must be what replacing each escaped character in turn gives, the way the rule
// is written: "<", then ">", then blanks, then "=", then the removals.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "controlbase/tooltip_markup.h"

namespace {

// Undoes the escaping, to compare with the text less its line breaks and tabs.
std::string Unescape(const std::string& inner) {
  static const struct {
    const char* entity;
    char character;
  } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&blank;", ' '}, {"&equal;", '='}};
  std::string out;
  for (size_t at = 0; at < inner.size();) {
    bool matched = false;
    for (const auto& e : kEntities) {
      std::string entity = e.entity;
      if (inner.compare(at, entity.size(), entity) == 0) {
        out += e.character;
        at += entity.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += inner[at++];
  }
  return out;
}

std::string ReplacedInTurn(const std::string& text) {
  static const struct {
    char character;
    const char* entity;
  } kTurns[] = {{'<', "&lt;"}, {'>', "&gt;"}, {' ', "&blank;"}, {'=', "&equal;"},
                {'\n', ""},    {'\r', ""},    {'\t', ""}};
  std::string out = text;
  for (const auto& turn : kTurns) {
    std::string next;
    for (char c : out) {
      if (c == turn.character)
        next += turn.entity;
      else
        next += c;
    }
    out.swap(next);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string markup = TooltipMarkup(text);
  if (markup.compare(0, 6, "<font>") != 0 || markup.size() < 13) std::abort();
  const std::string inner = markup.substr(6, markup.size() - 13);
  if (inner != ReplacedInTurn(text) || markup.compare(markup.size() - 7, 7, "</font>") != 0)
    std::abort();
  for (char c : inner)
    if (c == '<' || c == '>' || c == ' ' || c == '=' || c == '\n' || c == '\r' || c == '\t')
      std::abort();
  std::string expected;
  for (char c : text)
    if (c != '\n' && c != '\r' && c != '\t') expected += c;
  // Texts that already hold entities unescape further than they were escaped.
  if (text.find('&') == std::string::npos && Unescape(inner) != expected) std::abort();
  return 0;
}

// Tooltip text that the host's tooltip service is to show literally inside its
// rich-text markup. A free function, so that a fuzzer can call it directly.
#pragma once

#include <string>

// In place: "<" and ">" become "&lt;" and "&gt;", a space "&blank;", "=" "&equal;";
// line feeds, carriage returns and tabs are removed. An ampersand is kept, so an
// entity already in the text reaches the service as an entity.
void EscapeMarkup(std::string& text);

// The escaped text wrapped in the font tags the service expects.
std::string TooltipMarkup(const std::string& text);

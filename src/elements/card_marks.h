// The marked cards: one set for the whole module, shared by every card hand, which
// draws an overlay over each of its cards found here. Any hand's properties
// replace it. Used on the host's user-interface thread only.
#pragma once

#include <vector>

#include "elements/card_entry.h"

// Reads a list such as "[1,13];[0,14]": tokens between semicolons, empty ones
// skipped, each read as "[%2d,%2d]" into suit and rank. A number that cannot be
// read stays 0, so a token without the opening bracket is the back (0, 0). Null
// reads as empty. One entry per non-empty token, so the list never outgrows the
// text.
std::vector<CardEntry> ParseMarkedCards(const char* text);

// Empties the set even when the text holds no token.
void ReplaceMarkedCards(const char* text);
bool IsMarkedCard(Card card);

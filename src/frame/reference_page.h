// The host developer's reference page of the element components
// (docs/components.md), rendered from the components' property tables and the
// SDK's constants so that it says what the code does.
#pragma once

#include <string>

// Markdown, lines ended by "\n", the same on every target.
std::string RenderReferencePage();

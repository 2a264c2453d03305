// The host framework spells paths the Windows way; the demo's own file handling
// uses the C++ library's. This converts between the two.
#pragma once

#include <string>

// Absolute host spelling (drive letter, backslashes) of a native path.
std::string ToHostPath(const std::string& nativePath);

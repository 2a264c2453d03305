// The little file handling the case families need, alike on both targets: files are
// written with the C++ library, and paths handed to Win32 calls are host spellings.
#pragma once

#include <string>

namespace conformance {

// Absolute host spelling (drive, backslashes) of the current directory.
std::string HostCurrentFolder();
// Host folder of the running program, without a trailing backslash.
std::string HostProgramFolder();
// `relative` uses '/'; folders on the way are created. False on failure.
bool WriteFileBytes(const std::string& relative, const std::string& bytes);
bool CopyFileTo(const std::string& hostSource, const std::string& relative);

}  // namespace conformance

// Collects what the code under test sends to the debugger output while an
// instance lives: through the platform layer's sink on Linux, through a vectored
// exception handler on Windows (OutputDebugStringA raises an exception there).
#pragma once

#include <string>
#include <vector>

namespace zelvo_test {

class DebugCapture {
 public:
  DebugCapture();
  ~DebugCapture();
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  // Every text received, in order, one entry per OutputDebugStringA call.
  std::vector<std::string> Messages() const;
  // All texts joined.
  std::string Text() const;
  void Clear();
};

}  // namespace zelvo_test

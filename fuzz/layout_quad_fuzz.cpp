// Layout quad texts as a host might hand them to a control. The four numbers must be
// what the host's "%d,%d,%d,%d" reads wherever that is defined (no number beyond int),
// and a quad read whole must read back to itself once written out.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "controlbase/layout_values.h"

namespace {

// A run of more than nine digits may lie beyond int, where sscanf is undefined.
bool FitsInInt(const std::string& text) {
  size_t run = 0;
  for (char c : text) {
    run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
    if (run > 9) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The host's strings end at their first zero.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string cut = text.substr(0, text.find('\0'));
  int got[4];
  ParseLayoutQuad(cut.c_str(), got);
  if (FitsInInt(cut)) {
    int expected[4] = {0, 0, 0, 0};
    std::sscanf(cut.c_str(), "%d,%d,%d,%d", &expected[0], &expected[1], &expected[2], &expected[3]);
    for (int i = 0; i < 4; ++i)
      if (got[i] != expected[i]) std::abort();
  }
  char written[64];
  std::snprintf(written, sizeof written, "%d,%d,%d,%d", got[0], got[1], got[2], got[3]);
  int again[4];
  ParseLayoutQuad(written, again);
  for (int i = 0; i < 4; ++i)
    if (again[i] != got[i]) std::abort();
  ParseLayoutQuad(nullptr, again);
  for (int v : again)
    if (v != 0) std::abort();
  return 0;
}

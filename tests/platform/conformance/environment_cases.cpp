// GetEnvironmentVariableA and SetEnvironmentVariableA: names in other cases, empty
// values, names with '=', every buffer size around the value's length.
#include <string>
#include <vector>

#include "case_families.h"
#include "case_rng.h"
#include "zwin/win32.h"

namespace conformance {
namespace {

constexpr DWORD kErrorSentinel = 0xBEEF;

// Keeps a null value, which deletes the variable, apart from an empty one in the recorded input.
std::string Text(const char* text) { return text ? Escape(text) : std::string("(null)"); }

}  // namespace

void RunEnvironmentCases(uint64_t seed, Results& results) {
  struct Setting {
    const char* name;
    const char* value;
  };
  // The order matters: the settings share one environment, so a lookup sees what all earlier ones
  // left behind, while its input names only the latest.
  static const Setting kSettings[] = {
      {"ZelvoConfVar", "Value"}, {"ZelvoConfVar", ""}, {"ZelvoConfVar", nullptr},
      {"ZelvoConfVar", "a b=c"}, {"Zelvo=Bad", "x"},   {"", "x"},
      {"ZELVOCONFVAR", "Upper"}, {"ZelvoNever", nullptr}, {"ZelvoLong", "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL"},
  };
  static const char* const kLookups[] = {"ZelvoConfVar", "ZELVOCONFVAR", "zelvoconfvar",
                                         "ZelvoConfVa",  "Zelvo=Bad",    "Zelvo",
                                         "",             "ZelvoLong",    "=Zelvo"};
  static const DWORD kSizes[] = {0, 1, 2, 5, 6, 7, 52, 53, 54, 300};
  CaseRng rng(seed);
  int id = 0;
  for (const Setting& setting : kSettings) {
    SetLastError(kErrorSentinel);
    BOOL set = SetEnvironmentVariableA(setting.name, setting.value);
    DWORD setError = GetLastError();
    results.Add("env.set." + std::to_string(id),
                "name=" + Text(setting.name) + " value=" + Text(setting.value),
                Field("ret", set) + Field("err", setError));
    for (const char* lookup : kLookups) {
      // The condition of ?: is evaluated before the chosen operand, so the draws keep one order
      // under any compiler.
      DWORD size = rng.OneIn(3) ? rng.Below(60) : rng.Pick(kSizes);
      // The 8 spare bytes give the call a real buffer even for size 0.
      std::vector<char> buffer(size + 8, '\xCC');
      SetLastError(kErrorSentinel);
      DWORD ret = GetEnvironmentVariableA(lookup, buffer.data(), size);
      DWORD error = GetLastError();
      // An answer below size is the length without the NUL, so one more byte is recorded;
      // otherwise it is the size needed and the buffer is left out. For "Value", size 6 gives ret
      // 5 and 6 bytes shown, size 5 gives ret 6 and none.
      size_t shown = ret < size ? ret + 1 : 0;
      results.Add("env.get." + std::to_string(id) + "." + Escape(lookup),
                  "after=" + Text(setting.name) + " size=" + std::to_string(size),
                  Field("ret", ret) + Field("buf", std::string_view(buffer.data(), shown)) +
                      Field("err", error));
    }
    ++id;
  }
  SetEnvironmentVariableA("ZelvoConfVar", nullptr);
  SetEnvironmentVariableA("ZelvoLong", nullptr);
}

}  // namespace conformance

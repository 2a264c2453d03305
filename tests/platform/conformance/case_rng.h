// The generator's random numbers: splitmix64, so that both targets draw the very same
// cases from one seed (the standard distributions may differ between libraries).
// Draw once per statement: the arguments of a call and the operands of + run in the
// order each compiler picks, and GCC and clang pick differently.
#pragma once

#include <cstddef>
#include <cstdint>

namespace conformance {

class CaseRng {
 public:
  explicit CaseRng(uint64_t seed) : m_state(seed) {}

  uint64_t Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1; n > 0.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
  bool OneIn(uint32_t n) { return Below(n) == 0; }
  template <class T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  uint64_t m_state;
};

}  // namespace conformance

// The vtable slot g++ gives a virtual member function, read from the compiler's
// own pointer-to-member representation (Itanium ABI, both targets): for a virtual
// function the pointer holds 1 + the byte offset of its entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include <gtest/gtest.h>

namespace zelvo_test {

template <class PMF>
long SlotOf(PMF pmf) {
  struct {
    uintptr_t ptr;
    ptrdiff_t adj;
  } raw;
  static_assert(sizeof raw == sizeof pmf, "unexpected pointer-to-member layout");
  std::memcpy(&raw, &pmf, sizeof raw);
  return (raw.ptr & 1) ? static_cast<long>((raw.ptr - 1) / sizeof(void*)) : -1;
}

// One entry of a table of slots.
struct NamedSlot {
  const char* name;
  long actual;
  long expected;
};

template <class PMF>
NamedSlot NamedSlotOf(const char* name, PMF pmf, long expected) {
  return NamedSlot{name, SlotOf(pmf), expected};
}

// Every entry where the table puts it; each one that moved is named.
inline void ExpectSlots(std::initializer_list<NamedSlot> slots) {
  for (const NamedSlot& slot : slots) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

}  // namespace zelvo_test

// EXPECT_SLOT(IComponent, Release, 2);
#define EXPECT_SLOT(Interface, Operation, slot)                  \
  EXPECT_EQ(::zelvo_test::SlotOf(&Interface::Operation), (slot)) \
      << #Interface "::" #Operation " must sit in slot " #slot

// NAMED_SLOT(IComponent, Release, 2), an entry of an ExpectSlots table.
#define NAMED_SLOT(Interface, Operation, slot) \
  ::zelvo_test::NamedSlotOf(#Interface "::" #Operation, &Interface::Operation, slot)

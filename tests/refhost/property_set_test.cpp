// The reference host's property set: one typed value per ID, Has and Get only
// for a value's own type, copies by type, string reads bounded by the buffer.
#include "components/property_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "components/live_host_components.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

// Checks CHostPropertySet through the IPropertySet interface, mostly by running a table of value
// types against itself. Each kTypes row bundles one type's set, has, read and copy calls with the
// text that read gives when the value is there and when it is not. The tests loop over pairs of
// rows and compare row addresses to tell whether two rows are the same type. Sets are held by a
// smart pointer whose deleter calls Release(0), so each one ends with its scope. The later tests
// leave the table for string buffers, lengths and null strings.
struct SetDeleter {
  void operator()(IPropertySet* set) const { set->Release(0); }
};
typedef std::unique_ptr<IPropertySet, SetDeleter> InterfaceSetPtr;
// The object is always a CHostPropertySet, which is what lets tests downcast the interface pointer
// to reach Count().
InterfaceSetPtr NewSet() { return InterfaceSetPtr(new CHostPropertySet); }

// Each value type through its own operations, with a sample value and a getter
// default unlike it; Read shows what the type's getter answers, as text.
struct ValueType {
  const char* name;
  int (*set)(IPropertySet*, int id);
  int (*has)(IPropertySet*, int id);
  std::string (*read)(IPropertySet*, int id);
  int (*copy)(IPropertySet* from, IPropertySet* to, int id);
  const char* sample;  // what read shows after set
  const char* absent;  // what read shows without a value of this type
};

// A new row joins every loop below by itself. Its sample and absent texts must differ, as "-7" and
// "11" do for int, or a getter that fell back to its default would pass for one that found the
// value.
const ValueType kTypes[] = {
    {"int", [](IPropertySet* s, int id) { return s->SetInt(id, -7); },
     [](IPropertySet* s, int id) { return s->HasInt(id); },
     [](IPropertySet* s, int id) { return std::to_string(s->GetInt(id, 11)); },
     [](IPropertySet* f, IPropertySet* t, int id) { return f->CopyIntTo(t, id); }, "-7", "11"},
    {"unsigned", [](IPropertySet* s, int id) { return s->SetUInt(id, 0xdeadbeef); },
     [](IPropertySet* s, int id) { return s->HasUInt(id); },
     [](IPropertySet* s, int id) { return std::to_string(s->GetUInt(id, 12)); },
     [](IPropertySet* f, IPropertySet* t, int id) { return f->CopyUIntTo(t, id); }, "3735928559",
     "12"},
    {"byte", [](IPropertySet* s, int id) { return s->SetByte(id, 200); },
     [](IPropertySet* s, int id) { return s->HasByte(id); },
     [](IPropertySet* s, int id) { return std::to_string(s->GetByte(id, 13)); },
     [](IPropertySet* f, IPropertySet* t, int id) { return f->CopyByteTo(t, id); }, "200", "13"},
    {"float", [](IPropertySet* s, int id) { return s->SetFloat(id, 2.5f); },
     [](IPropertySet* s, int id) { return s->HasFloat(id); },
     [](IPropertySet* s, int id) { return std::to_string(s->GetFloat(id, 14.25f)); },
     [](IPropertySet* f, IPropertySet* t, int id) { return f->CopyFloatTo(t, id); }, "2.500000",
     "14.250000"},
    {"string", [](IPropertySet* s, int id) { return s->SetString(id, "hello"); },
     [](IPropertySet* s, int id) { return s->HasString(id); },
     [](IPropertySet* s, int id) {
       // The prefilled text makes a GetString that writes nothing visible: without a string the
       // result is "untouched (0)", with the sample it is "hello (5)", so the buffer and the
       // returned count are checked together.
       char buffer[32] = "untouched";
       int copied = s->GetString(id, buffer, sizeof(buffer), 0);
       return std::string(buffer) + " (" + std::to_string(copied) + ")";
     },
     [](IPropertySet* f, IPropertySet* t, int id) { return f->CopyStringTo(t, id); }, "hello (5)",
     "untouched (0)"},
};

// The ID most tests store under; kId + 1 and its followers serve as neighbours that must stay
// absent or unchanged.
constexpr int kId = 0x4100300;

TEST(HostPropertySet, IsComponent282AndCountsItselfLive) {
  // Counts are compared with this starting value, so sets already alive elsewhere in the process
  // do not matter.
  int before = LiveHostComponents(ID_PROPERTY_SET);
  InterfaceSetPtr set = NewSet();
  EXPECT_EQ(set->GetComponentID(), ID_PROPERTY_SET);
  EXPECT_EQ(LiveHostComponents(ID_PROPERTY_SET), before + 1);
  set.reset();
  EXPECT_EQ(LiveHostComponents(ID_PROPERTY_SET), before);
}

TEST(HostPropertySet, AValueAnswersOnlyToItsOwnType) {
  for (const ValueType& stored : kTypes) {
    InterfaceSetPtr set = NewSet();
    EXPECT_EQ(stored.set(set.get(), kId), 1) << stored.name;
    // With -7 stored as int, asking as unsigned must give has 0 and the default "12", not the same
    // bits read as another type.
    for (const ValueType& asked : kTypes) {
      SCOPED_TRACE(std::string(stored.name) + " stored, asked as " + asked.name);
      bool same = &stored == &asked;
      EXPECT_EQ(asked.has(set.get(), kId), same ? 1 : 0);
      EXPECT_EQ(asked.read(set.get(), kId), same ? asked.sample : asked.absent);
    }
  }
}

TEST(HostPropertySet, ASetOfAnotherTypeReplacesTheValue) {
  for (const ValueType& first : kTypes) {
    // The pairs include a type followed by itself, where the second set simply overwrites the
    // first.
    for (const ValueType& second : kTypes) {
      SCOPED_TRACE(std::string(first.name) + " then " + second.name);
      InterfaceSetPtr set = NewSet();
      first.set(set.get(), kId);
      second.set(set.get(), kId);
      for (const ValueType& asked : kTypes)
        EXPECT_EQ(asked.has(set.get(), kId), &asked == &second ? 1 : 0) << asked.name;
      EXPECT_EQ(second.read(set.get(), kId), second.sample);
    }
  }
}

TEST(HostPropertySet, NothingAnswersForAnAbsentId) {
  InterfaceSetPtr set = NewSet();
  // All rows write to the same ID, so only the last one, the string, is left there; the checks
  // then look at the ID next to it.
  for (const ValueType& type : kTypes) type.set(set.get(), kId);
  for (const ValueType& type : kTypes) {
    SCOPED_TRACE(type.name);
    EXPECT_EQ(type.has(set.get(), kId + 1), 0);
    EXPECT_EQ(type.read(set.get(), kId + 1), type.absent);
  }
  EXPECT_EQ(set->GetStringLength(kId + 1), -1);
}

TEST(HostPropertySet, EveryIdIsItsOwnKey) {
  InterfaceSetPtr set = NewSet();
  // Zero, -1 and both ends of the int range must work as ordinary keys, so none of them can serve
  // as an "empty" marker inside the set.
  const int ids[] = {0, -1, 1, 0x7fffffff, static_cast<int>(0x80000000u)};
  // The XOR gives each ID a different value, 85 for 0 and -86 for -1, so two IDs sharing an entry
  // would show up.
  for (int id : ids) set->SetInt(id, id ^ 0x55);
  for (int id : ids) EXPECT_EQ(set->GetInt(id, 0), id ^ 0x55) << "id " << id;
}

TEST(HostPropertySet, CopyGivesTheDestinationOnlyAValueOfItsOwnType) {
  for (const ValueType& stored : kTypes) {
    for (const ValueType& copied : kTypes) {
      SCOPED_TRACE(std::string(stored.name) + " stored, copied as " + copied.name);
      InterfaceSetPtr from = NewSet();
      InterfaceSetPtr to = NewSet();
      stored.set(from.get(), kId);
      bool same = &stored == &copied;
      EXPECT_EQ(copied.copy(from.get(), to.get(), kId), same ? 1 : 0);
      // After a copy by the wrong type the destination must hold nothing under any type, not
      // merely lack the type asked for.
      for (const ValueType& asked : kTypes)
        EXPECT_EQ(asked.has(to.get(), kId), same && &asked == &stored ? 1 : 0) << asked.name;
      if (same) {
        EXPECT_EQ(stored.read(to.get(), kId), stored.sample);
      }
      EXPECT_EQ(stored.read(from.get(), kId), stored.sample) << "the source keeps its value";
    }
  }
}

TEST(HostPropertySet, CopyReplacesTheDestinationsValueOfTheId) {
  for (const ValueType& type : kTypes) {
    SCOPED_TRACE(type.name);
    InterfaceSetPtr from = NewSet();
    InterfaceSetPtr to = NewSet();
    type.set(from.get(), kId);
    // The old string makes most rows change the type of the destination's value, while the string
    // row replaces one string by another.
    to->SetString(kId, "old");
    to->SetInt(kId + 1, 5);
    EXPECT_EQ(type.copy(from.get(), to.get(), kId), 1);
    EXPECT_EQ(type.read(to.get(), kId), type.sample);
    EXPECT_EQ(to->GetInt(kId + 1, 0), 5) << "other IDs stay";
  }
}

TEST(HostPropertySet, CopyWithoutADestinationOrValueAnswersZero) {
  for (const ValueType& type : kTypes) {
    SCOPED_TRACE(type.name);
    InterfaceSetPtr from = NewSet();
    InterfaceSetPtr to = NewSet();
    EXPECT_EQ(type.copy(from.get(), to.get(), kId), 0) << "absent";
    // A failed copy must not leave an empty entry behind, which the has and read calls alone might
    // not reveal.
    EXPECT_EQ(static_cast<CHostPropertySet*>(to.get())->Count(), 0);
    // The value is now present, so the 0 below can only come from the null destination.
    type.set(from.get(), kId);
    EXPECT_EQ(type.copy(from.get(), nullptr, kId), 0) << "null destination";
  }
}

TEST(HostPropertySet, CopyOntoItselfKeepsTheValue) {
  for (const ValueType& type : kTypes) {
    SCOPED_TRACE(type.name);
    InterfaceSetPtr set = NewSet();
    type.set(set.get(), kId);
    // Source and destination are one object here, so a copy that dropped the destination's entry
    // before reading the source would lose the value.
    EXPECT_EQ(type.copy(set.get(), set.get(), kId), 1);
    EXPECT_EQ(type.read(set.get(), kId), type.sample);
  }
}

TEST(HostPropertySet, RemoveTakesOutOneIdAndClearTakesAll) {
  for (const ValueType& type : kTypes) {
    SCOPED_TRACE(type.name);
    InterfaceSetPtr set = NewSet();
    type.set(set.get(), kId);
    set->SetInt(kId + 1, 9);
    EXPECT_EQ(set->Remove(kId), 1);
    EXPECT_EQ(type.has(set.get(), kId), 0);
    EXPECT_EQ(type.read(set.get(), kId), type.absent);
    EXPECT_EQ(set->GetInt(kId + 1, 0), 9);
    EXPECT_EQ(set->Remove(kId), 0) << "nothing left to remove";

    // Remove has taken this value out, so it is set again to give Clear two entries to take.
    type.set(set.get(), kId);
    set->Clear();
    EXPECT_EQ(type.has(set.get(), kId), 0);
    EXPECT_EQ(set->HasInt(kId + 1), 0);
    EXPECT_EQ(static_cast<CHostPropertySet*>(set.get())->Count(), 0);
  }
}

TEST(HostPropertySet, GetStringCopiesWhatFitsAndTerminates) {
  struct Case {
    int size;
    int copied;
    // The size counts the terminator, so at most size - 1 characters are copied: size 5 gives
    // "hell" and 4, size 6 is the first to hold all of "hello".
    const char* text;  // the buffer after the call, up to its terminator
  } cases[] = {
      {1, 0, ""}, {2, 1, "h"}, {5, 4, "hell"}, {6, 5, "hello"}, {7, 5, "hello"}, {32, 5, "hello"},
  };
  InterfaceSetPtr set = NewSet();
  set->SetString(kId, "hello");
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    char buffer[40];
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(set->GetString(kId, buffer, c.size, 0), c.copied);
    EXPECT_STREQ(buffer, c.text);
    // For size 5 the terminator is at index 4, and the 35 bytes from index 5 on must still be 'x'.
    // This also rules out padding the rest of the buffer with zeros.
    EXPECT_EQ(std::string(buffer + c.copied + 1, sizeof(buffer) - c.copied - 1),
              std::string(sizeof(buffer) - c.copied - 1, 'x'))
        << "nothing written past the terminator";
  }
}

TEST(HostPropertySet, GetStringLeavesTheBufferWithoutStringBufferOrRoom) {
  struct Case {
    const char* name;
    int id;
    bool buffer;
    int size;
  } cases[] = {
      {"size 0", kId, true, 0},           {"negative size", kId, true, -4},
      {"null buffer", kId, false, 8},     {"absent", kId + 1, true, 8},
      {"an int value", kId + 2, true, 8},
  };
  InterfaceSetPtr set = NewSet();
  set->SetString(kId, "hello");
  set->SetInt(kId + 2, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text and its terminator fill all eight bytes, so even a lone terminator written at the
    // start would change what is compared.
    char buffer[8] = "abcdefg";
    EXPECT_EQ(set->GetString(c.id, c.buffer ? buffer : nullptr, c.size, 1), 0);
    EXPECT_STREQ(buffer, "abcdefg");
  }
}

TEST(HostPropertySet, GetStringLengthIsTheLengthOrMinusOne) {
  InterfaceSetPtr set = NewSet();
  set->SetString(1, "hello");
  set->SetString(2, "");
  // An int has no string length, so the answer is -1 and not the five digits of its text; -1 also
  // keeps a missing string apart from the empty one, which gives 0.
  set->SetInt(3, 12345);
  EXPECT_EQ(set->GetStringLength(1), 5);
  EXPECT_EQ(set->GetStringLength(2), 0);
  EXPECT_EQ(set->GetStringLength(3), -1) << "not a string";
  EXPECT_EQ(set->GetStringLength(4), -1) << "absent";
}

TEST(HostPropertySet, ANullStringIsRefused) {
  InterfaceSetPtr set = NewSet();
  // The int stored first shows that the null is refused before the old value is dropped.
  set->SetInt(kId, 4);
  EXPECT_EQ(set->SetString(kId, nullptr), 0);
  EXPECT_EQ(set->GetInt(kId, 0), 4);
  EXPECT_EQ(set->HasString(kId), 0);
}

TEST(HostPropertySet, TheStringIsTheSetsOwnCopy) {
  InterfaceSetPtr set = NewSet();
  char text[] = "first";
  set->SetString(kId, text);
  // The new text is as long as the old, so it fits the array; a set that kept the caller's pointer
  // would now read back "later".
  std::strcpy(text, "later");
  char buffer[16] = {};
  set->GetString(kId, buffer, sizeof(buffer), 0);
  EXPECT_STREQ(buffer, "first");
}

TEST(HostPropertySet, ReservedSlotsChangeNothing) {
  InterfaceSetPtr set = NewSet();
  // The row's index is added to the ID, int at kId up to string at kId + 4, because one ID could
  // hold only one of the values.
  for (const ValueType& type : kTypes) type.set(set.get(), kId + (&type - kTypes));
  set->ReservedPropertySet23();
  set->ReservedPropertySet24();
  set->ReservedPropertySet25();
  set->ReservedPropertySet26();
  set->ReservedPropertySet27();
  for (const ValueType& type : kTypes)
    EXPECT_EQ(type.read(set.get(), kId + (&type - kTypes)), type.sample) << type.name;
}

}  // namespace
}  // namespace zelvo_test

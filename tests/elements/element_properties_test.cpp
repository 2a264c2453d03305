// The elements' property tables against the elements themselves: every property
// an element reads has its row, with the type it reads and in the order it reads
// them, every row is read, and the layout a table gives is the object's. The
// reference page is made from these tables, so this is what keeps it true.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "element_fixture.h"
#include "elements/card_hand.h"
#include "elements/card_marks.h"
#include "elements/cell_grid.h"
#include "elements/digit_counter.h"
#include "elements/number_display.h"
#include "frame/exports.h"
#include "frame/property_table.h"
#include "recording_property_set.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

typedef RecordingPropertySet::Call Call;

struct Offsets {
  std::ptrdiff_t main;
  std::ptrdiff_t data;  // -1 without a data interface
  std::ptrdiff_t component;
  std::string mainName;  // as the compiler names the type
  std::string dataName;
};

// Measured on the object itself, not through the layout declarations the
// tables are computed from.
template <class Object, class Main, class Data = void>
Offsets OffsetsOf(IComponent* component) {
  auto* object = static_cast<Object*>(static_cast<TComponentBase<Object>*>(component));
  const char* start = reinterpret_cast<const char*>(object);
  Offsets offsets = {reinterpret_cast<const char*>(static_cast<Main*>(object)) - start, -1,
                     reinterpret_cast<const char*>(component) - start, typeid(Main).name(), ""};
  if constexpr (!std::is_void_v<Data>) {
    offsets.data = reinterpret_cast<const char*>(static_cast<Data*>(object)) - start;
    offsets.dataName = typeid(Data).name();
  }
  return offsets;
}

struct Subject {
  const char* name;
  int componentId;
  // Hands the set to the component's property application; null for a
  // component without an operation that takes a property set.
  void (*apply)(IComponent* component, IPropertySet* set);
  Offsets (*offsets)(IComponent* component);
};

const Subject kSubjects[] = {
    {"DigitCounter", ID_DIGIT_COUNTER, nullptr, &OffsetsOf<CDigitCounter, IDigitCounter>},
    {"CardHand", ID_CARD_HAND,
     [](IComponent* c, IPropertySet* set) { ComponentAs<ICardHandView>(c)->ApplyProperties(set); },
     &OffsetsOf<CCardHand, ICardHandView, ICardHand>},
    {"CellGrid", ID_CELL_GRID,
     [](IComponent* c, IPropertySet* set) { ComponentAs<ICellGrid>(c)->ApplyProperties(set); },
     &OffsetsOf<CCellGrid, ICellGrid, ICellGridData>},
    {"NumberDisplay", ID_NUMBER_DISPLAY,
     [](IComponent* c, IPropertySet* set) { ComponentAs<INumberDisplay>(c)->ApplyProperties(set); },
     &OffsetsOf<CNumberDisplay, INumberDisplay>},
};

void PrintTo(const Subject& subject, std::ostream* os) { *os << subject.name; }

std::string Hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

std::string Describe(const Call& call) {
  return std::string(call.operation) + "(" + Hex(call.id) + ")";
}

std::string Describe(const PropertyRow& row) {
  return std::string(row.name) + " (" + PropertyTypeName(row.type) + ")";
}

// A value of the row's own type, so that the component's Get branch runs.
void Hold(IPropertySet& set, const PropertyRow& row) {
  switch (row.type) {
    case PropertyType::Int:
      set.SetInt(row.id, 1);
      break;
    case PropertyType::UInt:
      set.SetUInt(row.id, 1);
      break;
    case PropertyType::Byte:
      set.SetByte(row.id, 1);
      break;
    case PropertyType::Float:
      set.SetFloat(row.id, 1.0f);
      break;
    case PropertyType::String:
      set.SetString(row.id, "1");
      break;
  }
}

// The Itanium ABI names a class by its name's length and its name.
bool NamesType(const std::string& compilerName, const char* name) {
  return name != nullptr && compilerName == std::to_string(std::strlen(name)) + name;
}

class ElementPropertiesTest : public ElementTest, public ::testing::WithParamInterface<Subject> {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_table = FindComponentTable(GetParam().componentId);
    ASSERT_NE(m_table, nullptr) << "expected a table for component " << GetParam().componentId
                                << ", actual none";
  }

  // The marks that a card hand's properties set are the whole module's.
  void TearDown() override {
    ReplaceMarkedCards(nullptr);
    ElementTest::TearDown();
  }

  // What a fresh component asks of `set` while it applies it.
  std::vector<Call> CallsApplying(RecordingPropertySet& set) {
    set.ForgetCalls();
    IComponent* component = Create<IComponent>(GetParam().componentId);
    EXPECT_NE(component, nullptr);
    if (component != nullptr && GetParam().apply != nullptr) GetParam().apply(component, &set);
    return set.Calls();
  }

  const ComponentTable* m_table = nullptr;
};

TEST_P(ElementPropertiesTest, EveryReadHasARowOfItsTypeAndEveryRowIsRead) {
  RecordingPropertySet empty;
  const std::vector<Call> fromEmpty = CallsApplying(empty);
  RecordingPropertySet full;
  for (int i = 0; i < m_table->propertyCount; ++i) Hold(full, m_table->properties[i]);
  const std::vector<Call> fromFull = CallsApplying(full);

  std::set<std::string> faults;
  for (const std::vector<Call>* calls : {&fromEmpty, &fromFull}) {
    for (const Call& call : *calls) {
      if (call.access == RecordingPropertySet::Access::Write) {
        faults.insert("expected only reads of the host's set, actual " + Describe(call));
        continue;
      }
      const PropertyRow* row = FindPropertyRow(*m_table, call.id);
      if (row == nullptr)
        faults.insert("reads " + Describe(call) + ": expected a row for " + Hex(call.id) +
                      ", actual none");
      else if (row->type != call.type)
        faults.insert("reads " + Describe(call) + ": expected the row's type " +
                      PropertyTypeName(row->type) + ", actual " + PropertyTypeName(call.type));
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << m_table->name << " " << fault;

  // Asking is not enough: the value itself must be fetched with the row's type.
  for (int i = 0; i < m_table->propertyCount; ++i) {
    const PropertyRow& row = m_table->properties[i];
    bool fetched = false;
    for (const Call& call : fromFull)
      fetched = fetched || (call.access == RecordingPropertySet::Access::Get && call.id == row.id &&
                            call.type == row.type);
    EXPECT_TRUE(fetched) << m_table->name << ": expected " << Describe(row)
                         << " to be fetched from a set that holds it, actual calls never get it";
  }
}

TEST_P(ElementPropertiesTest, TheRowsFollowTheOrderOfReading) {
  RecordingPropertySet full;
  std::vector<std::string> listed;
  for (int i = 0; i < m_table->propertyCount; ++i) {
    Hold(full, m_table->properties[i]);
    listed.push_back(m_table->properties[i].name);
  }
  std::vector<std::string> read;
  std::set<int> seen;
  for (const Call& call : CallsApplying(full)) {
    if (!seen.insert(call.id).second) continue;
    const PropertyRow* row = FindPropertyRow(*m_table, call.id);
    read.push_back(row != nullptr ? row->name : Hex(call.id));
  }
  EXPECT_EQ(read, listed) << m_table->name << ": first reads (actual) against the table (expected)";
}

TEST_P(ElementPropertiesTest, TheLayoutOfTheTableIsTheObjects) {
  IComponent* component = Create<IComponent>(GetParam().componentId);
  ASSERT_NE(component, nullptr);
  const Offsets actual = GetParam().offsets(component);
  EXPECT_EQ(actual.main, 0) << "the main interface starts the object";
  EXPECT_TRUE(NamesType(actual.mainName, m_table->mainInterface))
      << "expected " << m_table->mainInterface << ", actual type " << actual.mainName;
  EXPECT_EQ(actual.component, m_table->componentOffset) << "IComponent";
  if (m_table->dataInterface == nullptr) {
    EXPECT_EQ(actual.data, -1) << "expected no data interface, actual " << actual.dataName;
  } else {
    EXPECT_EQ(actual.data, m_table->dataInterfaceOffset) << m_table->dataInterface;
    EXPECT_TRUE(NamesType(actual.dataName, m_table->dataInterface))
        << "expected " << m_table->dataInterface << ", actual type " << actual.dataName;
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, ElementPropertiesTest, ::testing::ValuesIn(kSubjects),
                         [](const auto& info) { return std::string(info.param.name); });

// The controls' tables, those with the common control rows, have tests of their own.
TEST(ElementPropertyTables, OneTableForEachElementInComponentIdOrder) {
  int count = 0;
  const ComponentTable* const* tables = AllComponentTables(&count);
  std::vector<int> actual;
  for (int i = 0; i < count; ++i)
    // The message box is neither: it reads no properties and draws nothing.
    if (CommonPropertyRows(*tables[i], nullptr) == nullptr && tables[i]->componentId != ID_MSGBOX)
      actual.push_back(tables[i]->componentId);
  std::vector<int> expected;
  for (const Subject& subject : kSubjects) expected.push_back(subject.componentId);
  EXPECT_EQ(actual, expected)
      << "every element table needs its subject above, in component ID order";
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(FindComponentTable(tables[i]->componentId), tables[i]) << tables[i]->name;
    if (i > 0) {
      EXPECT_LT(tables[i - 1]->componentId, tables[i]->componentId) << tables[i]->name;
    }
  }
}

// A component the module offers without a table would be missing from the
// reference page and from the validation mode's checks.
TEST(ElementPropertyTables, EveryOfferedComponentHasATable) {
  int ids[64] = {};
  int count = GetComponentIDs(ids, 64);
  ASSERT_GT(count, 0);
  ASSERT_LE(count, 64);
  for (int i = 0; i < count; ++i)
    EXPECT_NE(FindComponentTable(ids[i]), nullptr) << "component " << ids[i] << " has no table";
}

TEST(ElementPropertyTables, EachRowIsTheOnlyOneForItsId) {
  int count = 0;
  const ComponentTable* const* tables = AllComponentTables(&count);
  for (int i = 0; i < count; ++i) {
    for (int r = 0; r < tables[i]->propertyCount; ++r) {
      const PropertyRow& row = tables[i]->properties[r];
      const PropertyRow* found = FindPropertyRow(*tables[i], row.id);
      EXPECT_EQ(found, &row) << tables[i]->name << ": expected " << row.name << " for "
                             << Hex(row.id) << ", actual " << (found ? found->name : "none");
    }
  }
}

}  // namespace
}  // namespace zelvo_test

// The number control's property table against the control: the rows its own
// hook reads, the common rows it shares with every control, the display's rows
// that it hands on, and what the validation mode reports from them.
#include <set>
#include <string>
#include <vector>

#include "controlbase/control_base_properties.h"
#include "frame/property_table.h"
#include "number_control_fixture.h"
#include "recording_property_set.h"

namespace zelvo_test {
namespace {

class NumberControlTableTest : public NumberControlTest {
 protected:
  void SetUp() override {
    NumberControlTest::SetUp();
    m_table = FindComponentTable(ID_NUMBER_CONTROL);
    ASSERT_NE(m_table, nullptr);
  }
  void TearDown() override {
    SetEnvironmentVariableA("ZELVO_VALIDATE", nullptr);
    NumberControlTest::TearDown();
  }

  // The validation lines the control itself wrote.
  std::vector<std::string> ControlLines() {
    std::vector<std::string> lines;
    for (const std::string& line : m_capture.Messages())
      if (line.find("number control 1119") != std::string::npos) lines.push_back(line);
    return lines;
  }

  const ComponentTable* m_table = nullptr;
};

TEST_F(NumberControlTableTest, TheTableSharesTheControlRowsAndHandsTheSetToTheDisplay) {
  int common = 0;
  int expected = 0;
  EXPECT_EQ(CommonPropertyRows(*m_table, &common), ControlBasePropertyRows(&expected));
  EXPECT_EQ(common, expected);
  EXPECT_EQ(m_table->handsSetTo, ID_NUMBER_DISPLAY);
  ASSERT_NE(FindComponentTable(m_table->handsSetTo), nullptr);
  EXPECT_EQ(m_table->componentOffset, 0);
  EXPECT_NE(FindPropertyRow(*m_table, PID_WIDTH), nullptr) << "a common row is the control's";
  EXPECT_EQ(FindPropertyRow(*m_table, PID_NUMBER_VALUE), nullptr) << "the display's is not";
}

// What the hook reads beyond the control base: the display's rows, through the
// display, and the control's own, each with its row's type.
TEST_F(NumberControlTableTest, TheHookReadsItsOwnRowsAndTheDisplaysFromTheSameSet) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  const ComponentTable* display = FindComponentTable(ID_NUMBER_DISPLAY);
  RecordingPropertySet full;
  full.SetByte(PID_H_ALIGN, 1);
  full.SetInt(PID_NUMBER_VALUE, 12);
  full.SetString(PID_NUMBER_IMAGE, Digits(10, 20).c_str());
  full.ForgetCalls();
  Object(control).Control().OnApplyProperties(&full);

  std::set<int> fetched;
  for (const RecordingPropertySet::Call& call : full.Calls()) {
    EXPECT_NE(call.access, RecordingPropertySet::Access::Write) << call.operation;
    const PropertyRow* row = FindPropertyRow(*m_table, call.id);
    if (row == nullptr) row = FindPropertyRow(*display, call.id);
    ASSERT_NE(row, nullptr) << "reads 0x" << std::hex << call.id << " without a row";
    EXPECT_EQ(row->type, call.type) << row->name;
    if (call.access == RecordingPropertySet::Access::Get) fetched.insert(call.id);
  }
  for (int i = 0; i < m_table->propertyCount; ++i)
    EXPECT_EQ(fetched.count(m_table->properties[i].id), 1u) << m_table->properties[i].name;
  EXPECT_EQ(fetched.count(PID_NUMBER_VALUE), 1u) << "the display read its value";
  EXPECT_EQ(Object(control).GetAlign(), 1);
}

TEST_F(NumberControlTableTest, ValidationReportsTheControlsMistypedRowsOnce) {
  INumberControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  IPropertySet* set = NewSet();
  set->SetInt(PID_H_ALIGN, 1);            // read as a byte
  set->SetString(PID_WIDTH, "40");        // a common row, read as an int
  set->SetString(PID_NUMBER_VALUE, "3");  // the display's own, for it to report

  control->ApplyProperties(set);
  EXPECT_TRUE(ControlLines().empty()) << "with the switch off";
  EXPECT_EQ(Object(control).GetAlign(), H_ALIGN_RIGHT);

  SetEnvironmentVariableA("ZELVO_VALIDATE", "1");
  m_capture.Clear();
  control->ApplyProperties(set);
  const std::vector<std::string> lines = ControlLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("PID_WIDTH (0x100003) is set as string"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("PID_H_ALIGN (0x101A01) is set as int"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace zelvo_test

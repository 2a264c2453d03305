// Controls with the module's allocations failing one by one: attaching to the
// host's container and the slot grid's item slots let nothing unwind into the
// host, answer their failure values, and leave no element in the container
// once the control is gone. Only the program's own code is failed, never the
// reference host's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "alloc_counter.h"
#include "png_strip.h"
#include "quiet_world.h"
#include "zelvo/component_ids.h"
#include "zelvo/number_control.h"
#include "zelvo/property_ids.h"
#include "zelvo/slot_grid.h"

namespace zelvo_test {
namespace {

// Each test passes ForEachFailedOwnAllocation three lambdas: the first builds a fresh control
// through Created, the second makes the call under test inside a try block, and the third judges
// the outcome and drops the control. The fixture holds a single component, which Created replaces,
// and a single property set, which it refills, so runs share no control. What the second lambda
// finds reaches the third through locals captured by reference, which the third resets for the
// next run.
class ControlFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CountOneOwnAllocation(), 1);
    ASSERT_NO_FATAL_FAILURE(m_quiet.Start(200, 120));
    ASSERT_NO_FATAL_FAILURE(m_quiet.RouteToModule());
    m_item = WriteStripPng(m_quiet.folder, "item.png", 1, 10, 10, &SolidFramePixel);
    m_digits = WriteStripPng(m_quiet.folder, "digits@10.png", 10, 6, 9, &SolidFramePixel);
  }
  void TearDown() override {
    // The control goes before the set, and both before Finish ends the world they were used in.
    // TearDown also runs when SetUp stopped early, hence the null checks.
    Drop();
    if (m_set != nullptr) m_set->Release(0);
    m_quiet.Finish();
  }

  // A created control of id, not yet attached; null when it could not be made.
  template <class T>
  T* Created(int id, const std::function<void(IPropertySet*)>& fill) {
    // At most one fixture control is alive at a time, so the container count read after a later
    // Drop speaks for that one alone.
    Drop();
    if (m_set == nullptr) m_set = m_quiet.NewSet();
    m_component = CreateComponent(id, 0);
    T* control = ComponentAs<T>(m_component);
    if (control == nullptr || m_set == nullptr) return nullptr;
    // The set is reused across runs, so the previous fill's values must go before the common ones
    // are put back; fill comes last and may override them.
    m_set->Clear();
    m_quiet.world->PutHostObjects(m_set, 0);
    m_set->SetInt(PID_LEFT, 10);
    m_set->SetInt(PID_TOP, 10);
    m_set->SetInt(PID_WIDTH, 90);
    m_set->SetInt(PID_HEIGHT, 40);
    fill(m_set);
    control->ApplyProperties(m_set);
    return control->Create(0, nullptr) == 1 ? control : nullptr;
  }
  void Drop() {
    if (m_component != nullptr) m_component->Release(0);
    m_component = nullptr;
  }

  QuietWorld m_quiet;
  IPropertySet* m_set = nullptr;
  // The one reference the fixture owns; the pointer Created returns is a view of the same object
  // and must not be used after Drop.
  IComponent* m_component = nullptr;
  std::string m_item, m_digits;
};

TEST_F(ControlFaultTest, AnAttachCutShortLeavesNothingInTheContainer) {
  INumberControl* number = nullptr;
  bool threw = false;
  const int allocations = ForEachFailedOwnAllocation(
      [&] {
        number = Created<INumberControl>(ID_NUMBER_CONTROL, [&](IPropertySet* set) {
          set->SetString(PID_NUMBER_IMAGE, m_digits.c_str());
          set->SetInt(PID_NUMBER_VALUE, 321);
        });
      },
      [&] {
        try {
          if (number != nullptr) m_quiet.world->AttachControls(number->GetHandle());
        } catch (...) {
          threw = true;
        }
      },
      [&](int n, bool persistent) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n << (persistent ? " and on" : ""));
        ASSERT_NE(number, nullptr);
        EXPECT_FALSE(threw);
        Drop();
        // An element left behind would be drawn after its control freed it.
        EXPECT_EQ(m_quiet.world->GetContainerCount(), 0);
        threw = false;
      });
  // Zero here would mean the attach had no allocation to fail, and the checks above would have
  // proved nothing.
  EXPECT_GT(allocations, 0);
}

struct GridSlotCase {
  const char* name;
  std::function<int(ISlotGridControl*)> call;
  int failed;
};

TEST_F(ControlFaultTest, TheSlotGridsItemSlotsAnswerTheirFailureValue) {
  const std::string name = m_item;
  const std::string items = "0," + name + ",5;3," + name + ",7;";
  const GridSlotCase cases[] = {
      {"AddItem", [&](ISlotGridControl* g) { return g->AddItem(2, name.c_str(), 9); }, 0},
      {"AppendItem", [&](ISlotGridControl* g) { return g->AppendItem(name.c_str(), 9); }, 0},
      {"ApplyProperties with items",
       [&](ISlotGridControl* g) {
         // The set is made inside the call, so failing to get one answers 0, the same as this
         // case's failure value.
         IPropertySet* set = m_quiet.NewSet();
         if (set == nullptr) return 0;
         set->SetString(PID_SLOTGRID_ITEMS, items.c_str());
         const int applied = g->ApplyProperties(set);
         set->Release(0);
         return applied;
       },
       0},
  };
  for (const GridSlotCase& c : cases) {
    ISlotGridControl* grid = nullptr;
    bool threw = false;
    // Neither 1 nor the failure value 0, so a run with n above 0 whose call gave no answer fails
    // the check below.
    int answer = -1;
    const int allocations = ForEachFailedOwnAllocation(
        [&] {
          grid = Created<ISlotGridControl>(ID_SLOT_GRID, [](IPropertySet* set) {
            set->SetInt(PID_SLOTGRID_ROWS, 2);
            set->SetInt(PID_SLOTGRID_COLUMNS, 3);
            set->SetInt(PID_SLOTGRID_CELL_WIDTH, 12);
            set->SetInt(PID_SLOTGRID_CELL_HEIGHT, 12);
          });
          if (grid != nullptr) m_quiet.world->AttachControls(grid->GetHandle());
        },
        [&] {
          try {
            if (grid != nullptr) answer = c.call(grid);
          } catch (...) {
            threw = true;
          }
        },
        [&](int n, bool persistent) {
          SCOPED_TRACE(::testing::Message()
                       << c.name << ", allocation " << n << (persistent ? " and on" : ""));
          ASSERT_NE(grid, nullptr);
          EXPECT_FALSE(threw);
          // A call may still succeed despite a failed allocation, so 1 passes; any other answer
          // must be exactly the case's failure value.
          if (n > 0 && answer != 1) {
            EXPECT_EQ(answer, c.failed);
          }
          Drop();
          EXPECT_EQ(m_quiet.world->GetContainerCount(), 0);
          threw = false;
          answer = -1;
        });
    EXPECT_GT(allocations, 0) << c.name;
  }
}

}  // namespace
}  // namespace zelvo_test

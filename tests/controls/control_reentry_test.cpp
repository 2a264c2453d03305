// A host may release a control from inside what the control asks of it: the
// event its SetRect sends, the event its fade sends at the end, the repaints a
// setter or a tick asks for. The control lives on until its own call returns,
// goes then, once, and nothing of it runs afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/live_component_table.h"
#include "host_hooks.h"
#include "png_strip.h"
#include "steered_world_test.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/component_ids.h"
#include "zelvo/control_base.h"
#include "zelvo/number_control.h"
#include "zelvo/slot_grid.h"
#include "zelvo/wheel_control.h"

namespace zelvo_test {
namespace {

class ControlReentryTest : public SteeredWorldTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartSteered(200, 100, 1000));
    ASSERT_NO_FATAL_FAILURE(RouteToModule("an element of a control"));
    m_hooked = std::make_unique<CHookedElementHost>(host);
    m_tracker = std::make_unique<CHookedTracker>(world->GetUpdateTracker());
    m_container = std::make_unique<CHookedContainer>(world->GetContainer());
  }
  void TearDown() override {
    if (m_control != nullptr && !m_bReleased) m_control->Release(0);
    SteeredWorldTest::TearDown();
  }

  // A control of id at (10, 10) on the hooked element host, shown through
  // the hooked tracker.
  IVisualControl* Shown(int id, IElementContainer* container = nullptr) {
    IPropertySet* set = PlacedSet(10, 10, 40, 30);
    set->SetUInt(PID_ELEMENT_HOST, static_cast<unsigned>(reinterpret_cast<uintptr_t>(
                                       static_cast<IElementHost*>(m_hooked.get()))));
    if (m_tree)
      set->SetUInt(PID_ELEMENT_TREE, static_cast<unsigned>(reinterpret_cast<uintptr_t>(
                                         static_cast<IElementTree*>(m_tree.get()))));
    if (id == ID_WHEEL) {
      const std::string picture = WriteStripPng(m_folder, "wheel.png", 1, 40, 30, &SolidFramePixel);
      set->SetString(PID_WHEEL_IMAGE, picture.c_str());
      set->SetFloat(PID_WHEEL_ADD_TIME, 0.2f);
    }
    if (id == ID_SLOT_GRID) {
      set->SetInt(PID_SLOTGRID_ROWS, 1);
      set->SetInt(PID_SLOTGRID_COLUMNS, 1);
      set->SetInt(PID_SLOTGRID_CELL_WIDTH, 20);
      set->SetInt(PID_SLOTGRID_CELL_HEIGHT, 20);
    }
    if (id == ID_COLOR_GRID_PANEL) {
      set->SetInt(PID_GRID_ROWS, 1);
      set->SetInt(PID_GRID_COLUMNS, 2);
      set->SetInt(PID_GRID_CELL_WIDTH, 10);
      set->SetInt(PID_GRID_CELL_HEIGHT, 10);
    }
    m_control = InterfaceFromComponent<IVisualControl>(CreateComponent(id, 0));
    if (m_control == nullptr) return nullptr;
    m_control->ApplyProperties(set);
    EXPECT_EQ(m_control->Create(0, nullptr), 1);
    EXPECT_TRUE(AttachThrough(host, tree, container != nullptr ? container : world->GetContainer(),
                              m_tracker.get(), m_control->GetHandle()));
    return m_control;
  }
  // Arms point to release the control; what the live table held then.
  void ReleaseAt(HookPoint& point) {
    m_nBefore = LiveComponentCount();
    point.armed = [this] {
      m_bReleased = true;
      const int h = m_control->GetHandle();
      m_control->Release(0);
      world->DestroyElement(h);
      m_nInside = LiveComponentCount();
    };
  }
  void ExpectReleasedOnReturn(const char* what) {
    ASSERT_TRUE(m_bReleased) << what << ": never called back";
    EXPECT_EQ(m_nInside, m_nBefore) << what << ": freed inside its own call";
    EXPECT_EQ(LiveComponentCount(), m_nBefore - 1) << what;
    const int heard = m_hooked->calls + m_tracker->calls;
    for (int i = 0; i < 10; ++i) Tick(40);
    EXPECT_EQ(m_hooked->calls + m_tracker->calls, heard) << what << ": heard after its release";
    EXPECT_EQ(world->GetTimerSinkCount(), 0) << what;
  }

  std::unique_ptr<CHookedElementHost> m_hooked;
  std::unique_ptr<CHookedTracker> m_tracker;
  std::unique_ptr<CHookedContainer> m_container;
  IVisualControl* m_control = nullptr;
  // A tree of the test's own for the next control, instead of the world's.
  std::unique_ptr<CHookedElementTree> m_tree;
  bool m_bReleased = false;
  size_t m_nBefore = 0;
  size_t m_nInside = 0;
};

class ControlEventReentry : public ControlReentryTest, public ::testing::WithParamInterface<int> {};

TEST_P(ControlEventReentry, ReleasedFromItsRectEventSetRectEndsFirst) {
  IVisualControl* control = Shown(GetParam());
  ASSERT_NE(control, nullptr);
  m_hooked->eventCode = EVT_RECT_CHANGED;
  ReleaseAt(m_hooked->event);
  const RECT rect = {12, 12, 60, 50};
  control->SetRect(&rect);
  ExpectReleasedOnReturn("SetRect");
}

TEST_P(ControlEventReentry, ReleasedFromItsFadeEndTheTickEndsFirst) {
  IVisualControl* control = Shown(GetParam());
  ASSERT_NE(control, nullptr);
  m_hooked->eventCode = EVT_FADE_OUT_DONE;
  ReleaseAt(m_hooked->event);
  // The world's timer ticks at every pump, so the fade takes a step a tick.
  host->GetControlBase(control->GetHandle())->FadeTo(0, 120);
  for (int i = 0; i < 300 && !m_bReleased; ++i) Tick(40);
  ExpectReleasedOnReturn("fade");
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlEventReentry,
                         ::testing::Values(ID_WHEEL, ID_SLOT_GRID, ID_NUMBER_CONTROL,
                                           ID_COLOR_GRID_PANEL));

TEST_F(ControlReentryTest, ANumberControlReleasedFromSetValuesRepaintEndsTheSetterFirst) {
  auto* number = static_cast<INumberControl*>(Shown(ID_NUMBER_CONTROL));
  ASSERT_NE(number, nullptr);
  ReleaseAt(m_tracker->invalidate);
  number->SetValue(42);
  ExpectReleasedOnReturn("SetValue");
}

TEST_F(ControlReentryTest, APanelReleasedFromSetCellsRepaintGoesWhenSetCellReturns) {
  auto* panel = static_cast<IColorGridPanel*>(Shown(ID_COLOR_GRID_PANEL));
  ASSERT_NE(panel, nullptr);
  ReleaseAt(m_tracker->invalidate);
  CellGridDataOf(panel)->SetCell(0, 0xFF);
  ExpectReleasedOnReturn("SetCell");
}

TEST_F(ControlReentryTest, ASlotGridReleasedFromAnItemsRepaintGoesWhenAddItemReturns) {
  auto* grid = static_cast<ISlotGridControl*>(Shown(ID_SLOT_GRID));
  ASSERT_NE(grid, nullptr);
  ReleaseAt(m_tracker->invalidate);
  EXPECT_EQ(grid->AddItem(0, "item.png", 5), 1);
  ExpectReleasedOnReturn("AddItem");
}

// Taking items out tells the host's container; a release from there empties the
// grid's items under RemoveItem and RemoveAllItems.
TEST_F(ControlReentryTest,
       ASlotGridReleasedWhileAnItemLeavesTheContainerGoesWhenTheRemovalReturns) {
  for (bool all : {false, true}) {
    m_bReleased = false;
    auto* grid = static_cast<ISlotGridControl*>(Shown(ID_SLOT_GRID, m_container.get()));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->AddItem(0, "item.png", 5), 1);
    ReleaseAt(m_container->remove);
    if (all)
      grid->RemoveAllItems();
    else
      grid->RemoveItem(0);
    ExpectReleasedOnReturn(all ? "RemoveAllItems" : "RemoveItem");
  }
}

// The message after which the number control and the wheel mark their element
// reaches the host's tree, whose handler may release the control.
class ControlMarkReentry : public ControlReentryTest, public ::testing::WithParamInterface<int> {};

TEST_P(ControlMarkReentry, ReleasedWhileItMarksItsElementTheMessageEndsFirst) {
  m_tree = std::make_unique<CHookedElementTree>(tree);
  IVisualControl* control = Shown(GetParam());
  ASSERT_NE(control, nullptr);
  ReleaseAt(m_tree->flagA);
  IPropertySet* message = NewSet();
  message->SetInt(PID_MESSAGE_CODE, 1);
  host->GetControlBase(control->GetHandle())->HandleMessage(message);
  ExpectReleasedOnReturn("mark");
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlMarkReentry,
                         ::testing::Values(ID_WHEEL, ID_NUMBER_CONTROL));

// The wheel's tick repaints its elements one by one; the release empties the
// list under that walk.
TEST_F(ControlReentryTest, AWheelReleasedFromASpinRepaintStopsWalkingItsElements) {
  auto* wheel = static_cast<IWheelControl*>(Shown(ID_WHEEL));
  ASSERT_NE(wheel, nullptr);
  ReleaseAt(m_tracker->invalidate);
  wheel->StartSpin();
  for (int i = 0; i < 50 && !m_bReleased; ++i) Tick(40);
  ExpectReleasedOnReturn("spin");
}

// The host is never told of a release: its element still names the freed
// control base, so a host that keeps the element would deliver the mouse to
// freed memory (the hover's leave at the latest). Destroying the element with
// the control is the host's part; then nothing reaches the control.
TEST_F(ControlReentryTest, AReleasedControlsElementNamesItUntilTheHostDestroysTheElement) {
  IVisualControl* control = Shown(ID_NUMBER_CONTROL);
  ASSERT_NE(control, nullptr);
  const int h = control->GetHandle();
  IControlBase* base = host->GetControlBase(h);
  ASSERT_NE(base, nullptr);
  ASSERT_EQ(world->MouseTarget(20, 20), h);
  world->MouseMove(20, 20);
  m_bReleased = true;
  control->Release(0);
  EXPECT_EQ(host->GetControlBase(h), base) << "the host still holds the freed control base";
  ASSERT_EQ(world->DestroyElement(h), 1);
  EXPECT_EQ(host->GetControlBase(h), nullptr);
  const int records = world->GetRecordCount();
  EXPECT_EQ(world->MouseMove(150, 80), -1) << "no target, and no leave for the freed control";
  EXPECT_EQ(world->GetRecordCount(), records);
}

}  // namespace
}  // namespace zelvo_test

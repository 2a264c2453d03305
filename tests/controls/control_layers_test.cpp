// The control operations every control inherits from its layers, through the
// number control: each reaches the host's element tree, element host or
// tracker for the control's element, and hands the control's answer back.
#include <string>
#include <vector>

#include "number_control_fixture.h"

namespace zelvo_test {
namespace {

// Builds a parent control with two children side by side in it, then calls the operations under
// test on them. SetUp creates first before second, which fixes the sibling order the tree tests
// start from, and then empties the world's records. A test calls a control and checks its answer,
// the state of the world behind it, or both. EventsOf narrows the world's records to the event ids
// sent for one handle, in recorded order, so a test can compare a whole list.
class ControlLayersTest : public NumberControlTest {
 protected:
  void SetUp() override {
    NumberControlTest::SetUp();
    parent = PlacedControl(0, 0, 180, 90, 1, 10, 20, -1);
    first = NewControl();
    second = NewControl();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the three
    // pointers without checking them again.
    ASSERT_TRUE(parent && first && second);
    first->ApplyProperties(PlacedSet(10, 10, 40, 20));
    ASSERT_EQ(first->Create(0, parent), 1);
    second->ApplyProperties(PlacedSet(60, 10, 40, 20));
    ASSERT_EQ(second->Create(0, parent), 1);
    // Drops whatever the setup recorded, so that the exact event lists below hold nothing but the
    // test's own calls.
    world->ClearRecords();
  }

  // The events the world's element host was sent for h.
  std::vector<int> EventsOf(int h) {
    std::vector<int> codes;
    for (const RefHostRecord& r : Records())
      if (r.kind == REFHOST_RECORD_EVENT && r.h == h) codes.push_back(r.eventId);
    return codes;
  }

  INumberControl* parent = nullptr;
  INumberControl* first = nullptr;
  INumberControl* second = nullptr;
};

TEST_F(ControlLayersTest, TheTreeWalksAnswerTheControlsOfTheElements) {
  EXPECT_EQ(first->GetParent(), parent);
  EXPECT_EQ(parent->GetParent(), nullptr);
  EXPECT_EQ(parent->GetFirstChild(), first);
  EXPECT_EQ(parent->GetLastChild(), second);
  EXPECT_EQ(first->GetNextSibling(), second);
  EXPECT_EQ(second->GetPrevSibling(), first);
  EXPECT_EQ(first->GetPrevSibling(), nullptr);
  EXPECT_NE(parent->IsAncestorOf(first->GetHandle()), 0);
  EXPECT_EQ(first->IsAncestorOf(parent->GetHandle()), 0);
}

TEST_F(ControlLayersTest, BringToTopAndPlaceAfterReorderTheSiblings) {
  first->BringToTop();
  EXPECT_EQ(parent->GetLastChild(), first);
  // Handle 0 means after no sibling: first, which BringToTop had moved to the end, goes to the
  // front.
  first->PlaceAfter(0);
  EXPECT_EQ(parent->GetFirstChild(), first);
  first->PlaceAfter(second->GetHandle());
  EXPECT_EQ(parent->GetFirstChild(), second);
  EXPECT_EQ(second->GetNextSibling(), first);
}

TEST_F(ControlLayersTest, GeometryAndAlignmentMoveTheElement) {
  RECT rect{};
  EXPECT_EQ(first->GetRect(&rect, 0), &rect);
  // PlacedSet took a width and a height while RECT holds edges: right is 10 + 40, bottom is 10 +
  // 20.
  EXPECT_EQ(rect, (RECT{10, 10, 50, 30}));
  const RECT ref{0, 0, 180, 90};
  // Left becomes (180 - 40) / 2 = 70 and top (90 - 20) / 2 = 35; the size stays 40 x 20.
  first->AlignToRect(&ref, 0x200 | 0x100, 0, 0);  // centred both ways
  EXPECT_EQ(RectOf(first->GetHandle()), (RECT{70, 35, 110, 55}));
  // Builds on the alignment above: first now ends at x = 110, so second starts at 110 + 5 = 115.
  second->AlignToControl(first, 0x80 | 0x1, 5, 0);  // right of it, tops level
  EXPECT_EQ(RectOf(second->GetHandle()), (RECT{115, 35, 155, 55}));
}

TEST_F(ControlLayersTest, VisibilityAndEnableGoToTheTreeWithTheirEvents) {
  const int h = first->GetHandle();
  EXPECT_NE(first->IsVisible(), 0);
  first->SetVisible(0);
  EXPECT_EQ(first->IsVisible(), 0);
  EXPECT_EQ(tree->GetVisibleFlag(h), 0);
  first->SetVisible(1);
  EXPECT_EQ(EventsOf(h), (std::vector<int>{EVT_HIDDEN, EVT_SHOWN}));
  parent->SetVisible(0);
  // The child's own flag was set back to 1 above, so this 0 comes from the parent.
  EXPECT_EQ(first->IsVisible(), 0) << "hidden with its parent";

  EXPECT_NE(first->IsEnabled(), 0);
  first->Enable(0);
  EXPECT_EQ(first->IsEnabled(), 0);
  first->Enable(1);
  EXPECT_NE(first->IsEnabled(), 0);
}

TEST_F(ControlLayersTest, EventsCommandsAndUserDataPassThrough) {
  const int h = first->GetHandle();
  IPropertySet* event = NewSet();
  event->SetInt(PID_EVENT_ID, 0x4300999);
  first->SendEvent(event);
  // The list expected below holds a single id, so a null event must send nothing.
  first->SendEvent(nullptr);
  EXPECT_EQ(EventsOf(h), (std::vector<int>{0x4300999}));

  world->SetCommandResult(6);
  EXPECT_EQ(first->PostNotify(1, 2, 3, 4), 6);
  std::vector<RefHostRecord> records = Records();
  ASSERT_FALSE(records.empty());
  const RefHostRecord& command = records.back();
  EXPECT_EQ(command.kind, REFHOST_RECORD_COMMAND);
  EXPECT_EQ((std::vector<int>{command.a, command.b, command.c, command.d, command.h}),
            (std::vector<int>{1, 2, 3, 4, h}));

  first->SetUserData(42);
  EXPECT_EQ(first->GetUserData(), 42);
  EXPECT_EQ(second->GetUserData(), 0);
  // The answer is the logical negation of the argument: 0 gives 1, and 9 gives 0.
  EXPECT_EQ(first->SetNegatedFlag(0), 1);
  EXPECT_EQ(first->SetNegatedFlag(9), 0);
}

TEST_F(ControlLayersTest, TheTooltipIsRegisteredForTheElementAndShown) {
  const int h = first->GetHandle();
  first->SetTooltip("Score");
  char text[32] = {};
  EXPECT_EQ(world->GetTooltipText(h, text, sizeof text), 5);
  EXPECT_EQ(std::string(text), "Score");
  world->ClearRecords();
  first->ShowTooltip();
  std::vector<RefHostRecord> records = Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().kind, REFHOST_RECORD_TOOLTIP_SHOW);
  // An empty text removes the registration, so the lookup answers -1 instead of a length.
  first->SetTooltip("");
  EXPECT_EQ(world->GetTooltipText(h, text, sizeof text), -1);
}

TEST_F(ControlLayersTest, UpdateBatchesNeedTheControlsTracker) {
  first->BeginUpdate();
  EXPECT_EQ(world->GetUpdateDepth(), 0) << "no tracker before the control is shown";
  // The depth of exactly 1 after Show proves that this early pair left no count behind.
  first->EndUpdate();
  Show(first);
  first->BeginUpdate();
  EXPECT_EQ(world->GetUpdateDepth(), 1);
  first->EndUpdate();
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

TEST_F(ControlLayersTest, TheAbsoluteRectangleIsInWindowCoordinates) {
  const RECT parentRect{20, 30, 200, 120};
  const RECT moved{5, 6, 45, 26};
  parent->SetRect(&parentRect);
  first->SetRect(&moved);
  RECT rect{};
  first->GetRect(&rect, 1);
  // The parent's origin is added to the child's edges: 20 + 5, 30 + 6, 20 + 45 and 30 + 26.
  EXPECT_EQ(rect, (RECT{25, 36, 65, 56}));
}

}  // namespace
}  // namespace zelvo_test

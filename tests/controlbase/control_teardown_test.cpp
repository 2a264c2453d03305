// What a control gives up at teardown, and what it leaves to others.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "layout_journal.h"

namespace zelvo_test {
namespace {

typedef ControlTest ControlTeardownTest;

// The focus sits on the child and the capture on the control itself, so a descendant's handle and
// the control's own are both covered.
TEST_F(ControlTeardownTest, TeardownGivesUpTheSubtreesFocusAndCaptureAndLeavesTheElement) {
  IPropertySet* hosts = HostSet();
  hosts->SetUInt(PID_LAYOUT_MANAGER, PointerValue(world->GetLayoutManager()));
  control->ApplyProperties(hosts);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  COwner childOwner;
  CTestControl* child = NewControl(childOwner);
  child->ApplyProperties(HostSet());
  // Passing the owner as parent puts the child's element under the control's, which the parent
  // check after the teardown relies on.
  ASSERT_EQ(child->Create(0, &owner), 1);
  control->SetContainer(world->GetContainer(), world->GetUpdateTracker());

  host->SetFocus(child->GetHandle());
  host->SetCapture(h);
  // Emptied once the setup is done, because the exact lists below must hold only what Teardown
  // caused.
  owner.calls.clear();
  world->ClearRecords();
  control->Teardown();

  EXPECT_EQ(host->GetFocus(), 0) << "a descendant's focus is given up";
  EXPECT_EQ(host->GetCapture(), 0);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"ReleaseCapture", "ReleaseCapture"}))
      << "once for the capture it held, once more in any case";
  EXPECT_EQ(control->GetContainer(), nullptr);
  EXPECT_EQ(control->GetTracker(), nullptr);
  // One entry, for the control's own handle: the teardown does not send the layout manager a
  // Remove for the child.
  EXPECT_EQ(LayoutCalls(world), (std::vector<std::string>{"Remove(" + std::to_string(h) + ")"}));
  EXPECT_EQ(tree->GetParentHandle(child->GetHandle()), h) << "the element itself stays";
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

// The control holds no capture here, so the single ReleaseCapture is the unconditional one; the
// first test gets two because its control held the capture.
TEST_F(ControlTeardownTest, TeardownLeavesAnotherControlsFocusAndCapture) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  COwner otherOwner;
  CTestControl* other = NewControl(otherOwner);
  other->ApplyProperties(HostSet());
  ASSERT_EQ(other->Create(0, nullptr), 1);
  host->SetFocus(other->GetHandle());
  otherOwner.calls.clear();
  owner.calls.clear();
  control->Teardown();
  EXPECT_EQ(host->GetFocus(), other->GetHandle());
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"ReleaseCapture"}));
}

// The fixture's control has had neither ApplyProperties nor Create, yet its owner still gets the
// unconditional ReleaseCapture.
TEST_F(ControlTeardownTest, TeardownBeforeCreateOrWithoutHostsDoesNoHarm) {
  control->Teardown();
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"ReleaseCapture"}));
  COwner unused;
  CTestControl* lone = NewControl(unused);
  // With a null owner there is nobody to send ReleaseCapture to, so Teardown has to cope without
  // one.
  lone->SetOwner(nullptr, nullptr, 0);
  lone->Teardown();
  EXPECT_EQ(lone->GetContainer(), nullptr);
}

TEST_F(ControlTeardownTest, WithoutElementsTheListsAreEmptyAndBatchesStayBalanced) {
  control->SetContainer(world->GetContainer(), world->GetUpdateTracker());
  EXPECT_EQ(control->GetElementCount(), 0);
  EXPECT_EQ(control->GetFirstNormalElement(), nullptr);
  EXPECT_EQ(control->GetLastNormalElement(), nullptr);
  EXPECT_EQ(control->GetFirstTopElement(), nullptr);
  EXPECT_EQ(control->GetLastTopElement(), nullptr);
  // Each of these three calls runs on empty lists; an update batch opened and not closed would
  // leave the depth above 0.
  control->ClearElements();
  control->SetElementsAlpha(7);
  control->SetElementsParentVisible(0, 1);
  EXPECT_EQ(world->GetUpdateDepth(), 0);
  EXPECT_EQ(world->GetContainerCount(), 0);
}

}  // namespace
}  // namespace zelvo_test

// Creation of a control base's element, the properties deferred until then, and
// what the control gives back to the host.
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace zelvo_test {
namespace {

// Checks how a control gets its element: properties applied early are held back, Create makes the
// element, and the held values then take effect. A test fills a set with the world's host and
// tree, gives it to the control and calls Create; the control calls its owner, and COwner passes
// ApplyProperties back to the control and writes visibility to the tree. Results are read from the
// world and from the recorded calls. Host and tree have to be applied before Create, which is
// refused without a host.
typedef ControlTest ControlCreateTest;

TEST_F(ControlCreateTest, GeometryAndVisibilityGivenBeforeCreateTakeEffectAtCreate) {
  IPropertySet* set = HostSet();
  set->SetInt(PID_LEFT, 10);
  set->SetInt(PID_WIDTH, 50);
  set->SetInt(PID_VISIBLE, 0);
  control->ApplyProperties(set);

  // Left 10 and width 50 give the right edge 60; top and height were not given and stay 0. The
  // rectangle is known before any element exists.
  EXPECT_EQ(control->GetBounds(), (RECT{10, 0, 60, 0}));
  IPropertySet* pending = control->GetPendingProperties();
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->HasInt(PID_VISIBLE), 1);
  // The fallback 7 differs from the stored 0, so a 0 here proves that the value is present and was
  // not merely defaulted.
  EXPECT_EQ(pending->GetInt(PID_VISIBLE, 7), 0);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{})) << "nothing reaches the owner before Create";

  owner.calls.clear();
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  ASSERT_NE(h, 0);
  EXPECT_EQ(RectOf(h), (RECT{10, 0, 60, 0}));
  // The waiting properties go through the owner, which forwards them to the control, and the
  // visibility follows as a separate call. The flag read from the tree below is 0 because
  // COwner::SetVisible writes it there.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"ApplyProperties", "SetVisible 0"}));
  EXPECT_EQ(tree->GetVisibleFlag(h), 0);
  EXPECT_EQ(pending->HasInt(PID_VISIBLE), 0) << "applied properties leave the pending set";
}

TEST_F(ControlCreateTest, AControlNeverToldItsVisibilityIsShownAtCreate) {
  // The set carries the host and the tree but no PID_VISIBLE, so the 1 expected below is the
  // control's default.
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"ApplyProperties", "SetVisible 1"}));
}

TEST_F(ControlCreateTest, CreatePlacesTheElementThenClipsThenReportsTheRectangle) {
  IPropertySet* set = HostSet();
  set->SetInt(PID_TOP, 5);
  set->SetInt(PID_HEIGHT, 20);
  control->ApplyProperties(set);
  // Drops what the first ApplyProperties may have recorded, so that the list below holds just the
  // calls made during Create.
  control->calls.clear();
  ASSERT_EQ(control->Create(42, nullptr), 1);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"OnApplyProperties", "UpdateClip",
                                                      "OnRectChanged", "OnSizeHook"}));
  // Both recorded rectangles start as -1 in each field, so zeros show that the hook really
  // received an old rectangle. Top 5 and height 20 give the new bottom 25.
  EXPECT_EQ(control->changedFrom, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(control->changedTo, (RECT{0, 5, 0, 25}));
  int value = -1;
  ASSERT_EQ(world->GetElementValue(control->GetHandle(), 0, &value), 1);
  EXPECT_EQ(value, 42) << "the create parameter reaches the host unchanged";
  EXPECT_EQ(tree->GetParentHandle(control->GetHandle()), -1) << "without a parent it is a root";
}

TEST_F(ControlCreateTest, AChildIsPlacedUnderItsParentsElement) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  COwner childOwner;
  CTestControl* child = NewControl(childOwner);
  IPropertySet* set = HostSet();
  set->SetInt(PID_LEFT, 3);
  set->SetInt(PID_WIDTH, 4);
  child->ApplyProperties(set);
  // The parent is passed as its owner component, whose GetHandle answers with the control's
  // handle. That is why the parent has to be created first: until then the handle is 0.
  ASSERT_EQ(child->Create(0, &owner), 1);
  EXPECT_EQ(tree->GetParentHandle(child->GetHandle()), control->GetHandle());
  EXPECT_EQ(RectOf(child->GetHandle()), (RECT{3, 0, 7, 0}));
}

// Each case: what is wrong, and the create that must fail without changing anything.
TEST_F(ControlCreateTest, ARefusedCreateChangesNothingAndKeepsThePendingProperties) {
  struct Case {
    const char* what;
    int parentHandle;  // 0: no parent
    bool withHost;
  };
  const Case cases[] = {
      {"no element host", 0, false},
      {"a stale parent handle", 9999, true},
      {"a parent handle of -1", -1, true},
  };
  for (const Case& c : cases) {
    COwner o;
    CTestControl* ctl = NewControl(o);
    // A plain set lacks the host and tree pointers, which makes the first case fail even though it
    // names no parent.
    IPropertySet* set = c.withHost ? HostSet() : NewSet();
    set->SetInt(PID_VISIBLE, 0);
    ctl->ApplyProperties(set);
    COwner parent;
    // A nonzero override is answered by GetHandle directly, so the parent can report a handle
    // without owning an element.
    parent.handleOverride = c.parentHandle;
    const int count = world->ElementCount();
    EXPECT_EQ(ctl->Create(0, c.parentHandle != 0 ? &parent : nullptr), 0) << c.what;
    EXPECT_EQ(ctl->GetHandle(), 0) << c.what;
    EXPECT_EQ(world->ElementCount(), count) << c.what;
    EXPECT_EQ(o.calls, (std::vector<std::string>{})) << c.what;
    // Again 7 is the fallback: reading 0 shows that the visibility is still waiting and a later
    // Create could apply it.
    EXPECT_EQ(ctl->GetPendingProperties()->GetInt(PID_VISIBLE, 7), 0) << c.what;
  }
}

TEST_F(ControlCreateTest, ASecondCreateIsRefusedAndKeepsTheFirstElement) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  const int count = world->ElementCount();
  EXPECT_EQ(control->Create(0, nullptr), 0);
  EXPECT_EQ(control->GetHandle(), h);
  // The handle alone would not reveal a second element that was made and then left behind; the
  // unchanged count rules that out.
  EXPECT_EQ(world->ElementCount(), count);
}

TEST_F(ControlCreateTest, AControlWithoutOwnerStillAppliesWhatWaited) {
  COwner unused;
  CTestControl* ctl = NewControl(unused);
  // NewControl has already set an owner, so it is taken away again. With no component to send the
  // waiting properties through, the control has to apply them itself.
  ctl->SetOwner(nullptr, nullptr, 0);
  IPropertySet* set = HostSet();
  set->SetInt(PID_TREE_FLAG_A, 6);
  ctl->ApplyProperties(set);
  ASSERT_EQ(ctl->Create(0, nullptr), 1);
  int value = -1;
  ASSERT_EQ(world->GetElementValue(ctl->GetHandle(), 2, &value), 1);
  EXPECT_EQ(value, 6);
}

TEST_F(ControlCreateTest, HostAndTreeFlagsWaitForTheElement) {
  IPropertySet* set = HostSet();
  set->SetInt(PID_TREE_FLAG_A, 11);
  set->SetInt(PID_TREE_FLAG_B, 12);
  set->SetInt(PID_HOST_FLAG, 13);
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  // Value 0 of an element is the create parameter; the three flags arrive as values 2, 3 and 4, in
  // the order of the numbers below.
  const int which[] = {2, 3, 4};
  const int expected[] = {11, 12, 13};
  for (int i = 0; i < 3; ++i) {
    int value = -1;
    EXPECT_EQ(world->GetElementValue(h, which[i], &value), 1) << "value " << which[i];
    EXPECT_EQ(value, expected[i]) << "value " << which[i];
  }
}

TEST_F(ControlCreateTest, ReleasingTheControlGivesBackEveryHostComponent) {
  // Two property sets 282, the component 408, and a layer 334 where the factory
  // makes one.
  const int sets = m_client->LiveCount(282);
  // The fixture's own control already holds components, so counts are compared with these starting
  // values and not with zero.
  const int attachments = m_client->LiveCount(408);
  const int layers = m_client->LiveCount(334);
  COwner o;
  // Made without NewControl on purpose: that would list it for TearDown, which would then destroy
  // it a second time after the Destroy below.
  CTestControl* ctl = new CTestControl;
  ctl->SetOwner(&o, nullptr, 0);
  EXPECT_EQ(m_client->LiveCount(282), sets + 2);
  EXPECT_EQ(m_client->LiveCount(408), attachments + 1);
  ctl->Destroy();
  EXPECT_EQ(m_client->LiveCount(282), sets);
  EXPECT_EQ(m_client->LiveCount(408), attachments);
  EXPECT_EQ(m_client->LiveCount(334), layers);
}

TEST_F(ControlCreateTest, WithoutPropertySetsTheControlStillCreatesAndMeasures) {
  m_client->FailComponent(282, 1);
  COwner o;
  CTestControl* ctl = NewControl(o);
  // The factory has to work again before HostSet, which takes its set from the same component 282.
  // Only the control's own sets are missing.
  m_client->FailComponent(282, 0);
  EXPECT_EQ(ctl->GetPendingProperties(), nullptr);
  IPropertySet* set = HostSet();
  set->SetInt(PID_LEFT, 4);
  set->SetInt(PID_WIDTH, 6);
  EXPECT_EQ(ctl->ApplyProperties(set), 1);
  ASSERT_EQ(ctl->Create(0, nullptr), 1);
  // Left 4 and width 6 give 10, so the geometry does not depend on the pending set.
  EXPECT_EQ(RectOf(ctl->GetHandle()), (RECT{4, 0, 10, 0}));
}

TEST_F(ControlCreateTest, GetPropertiesReportsOnlyOnceTheElementExists) {
  IPropertySet* set = NewSet();
  EXPECT_EQ(control->GetProperties(nullptr), 0);
  EXPECT_EQ(control->GetProperties(set), 0);
  EXPECT_EQ(set->HasUInt(PID_REPORTED_HOST_WINDOW), 0) << "the set stays untouched before Create";

  IPropertySet* hosts = HostSet();
  hosts->SetUInt(PID_HOST_WINDOW, PointerValue(world->GetHostWindow()));
  hosts->SetInt(PID_INHERITED, 5);
  control->ApplyProperties(hosts);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  EXPECT_EQ(control->GetProperties(set), 1);
  EXPECT_EQ(set->GetUInt(PID_REPORTED_HOST_WINDOW, 0), PointerValue(world->GetHostWindow()));
  EXPECT_EQ(set->HasInt(PID_INHERITED), 0) << "a set without the inherited value gets none";

  // An entry already in the set acts as the request: its 0 is replaced by the 5 applied earlier,
  // whereas the set above had no entry and received none.
  IPropertySet* asking = NewSet();
  asking->SetInt(PID_INHERITED, 0);
  EXPECT_EQ(control->GetProperties(asking), 1);
  EXPECT_EQ(asking->GetInt(PID_INHERITED, -1), 5);
}

}  // namespace
}  // namespace zelvo_test

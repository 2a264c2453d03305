// Focus and capture through the element host, events and commands.
#include <gtest/gtest.h>

#include "control_world_fixture.h"

namespace zelvo_test {
namespace {

// Two nested elements and one unrelated top-level element let the tests tell a control's own
// subtree from a stranger's.
class ControlFocusTest : public WorldControlTest {
 protected:
  void SetUp() override {
    WorldControlTest::SetUp();
    ASSERT_NE(parent = Make("P", nullptr, {0, 0, 100, 100}), nullptr);
    ASSERT_NE(child = Make("C", parent, {10, 10, 30, 20}), nullptr);
    ASSERT_NE(other = Make("O", nullptr, {0, 0, 10, 10}), nullptr);
    // Drops whatever the three creations recorded, so that the tests count their records from
    // zero.
    Clear();
  }
  CWorldOwner* parent = nullptr;
  CWorldOwner* child = nullptr;
  CWorldOwner* other = nullptr;
};

TEST_F(ControlFocusTest, FocusAndCaptureGoToTheElement) {
  EXPECT_EQ(child->SetFocus(), 1);
  EXPECT_EQ(host->GetFocus(), child->GetHandle());
  EXPECT_TRUE(child->control->HasFocus());
  EXPECT_EQ(child->SetCapture(), 1);
  EXPECT_EQ(host->GetCapture(), child->GetHandle());
  EXPECT_EQ(child->control->ReleaseCapture(), 1);
  EXPECT_EQ(host->GetCapture(), 0);
  // Taking the capture and giving it up both appear as capture records; the release is the one
  // with handle 0.
  std::vector<RefHostRecord> capture = RecordsOf(REFHOST_RECORD_CAPTURE);
  ASSERT_EQ(capture.size(), 2u);
  EXPECT_EQ(capture[0].h, child->GetHandle());
  EXPECT_EQ(capture[1].h, 0);
}

// A control releases only a capture its own subtree holds, so that one
// control's release does not end another's drag.
TEST_F(ControlFocusTest, ReleasingTakesTheCaptureOnlyFromTheOwnSubtree) {
  struct Case {
    const char* what;
    CWorldOwner* holder;
    CWorldOwner* releaser;
    bool released;
  };
  // In the second row C holds the capture below P, so P may end it. In the third the holder is the
  // releaser's parent, which lies outside the releaser's subtree.
  const Case cases[] = {
      {"its own", child, child, true},
      {"a descendant's", child, parent, true},
      {"its parent's", parent, child, false},
      {"another control's", other, parent, false},
  };
  for (const Case& c : cases) {
    // Set through the host directly, which also replaces a capture that a refused release left in
    // place in the row before.
    host->SetCapture(c.holder->GetHandle());
    c.releaser->control->ReleaseCapture();
    EXPECT_EQ(host->GetCapture(), c.released ? 0 : c.holder->GetHandle()) << c.what;
  }
  host->SetCapture(0);
  Clear();
  // The call still returns 1, but it writes no capture record.
  EXPECT_EQ(parent->control->ReleaseCapture(), 1) << "nothing held: nothing to do";
  EXPECT_EQ(world->GetRecordCount(), 0);
}

TEST_F(ControlFocusTest, EventsTravelInTheGivenSetAndCommandsCarryTheElement) {
  IPropertySet* event = NewSet();
  event->SetInt(PID_EVENT_ID, 0x4300001);
  child->SendEvent(event);
  // A null set leaves no record, which is why two sends give one event.
  child->SendEvent(nullptr);
  std::vector<RefHostRecord> events = RecordsOf(REFHOST_RECORD_EVENT);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].h, child->GetHandle());
  EXPECT_EQ(events[0].eventId, 0x4300001);

  world->SetCommandResult(42);
  // The result configured in the world comes back to the caller, and the four arguments arrive in
  // their order.
  EXPECT_EQ(child->PostNotify(1, 2, 3, 4), 42);
  std::vector<RefHostRecord> commands = RecordsOf(REFHOST_RECORD_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].h, child->GetHandle());
  EXPECT_EQ((std::vector<int>{commands[0].a, commands[0].b, commands[0].c, commands[0].d}),
            (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ControlFocusTest, TheNegatedFlagIsOneForZeroOnly) {
  // Zero is tried again after the nonzero values to show that the result does not depend on
  // earlier calls.
  const int cases[][2] = {{0, 1}, {1, 0}, {-5, 0}, {0, 1}};
  for (const auto& c : cases) EXPECT_EQ(child->SetNegatedFlag(c[0]), c[1]) << c[0];
}

TEST_F(ControlFocusTest, WithoutAnElementOrHostNothingIsAsked) {
  COwner unused;
  CTestControl* lone = NewControl(unused);
  EXPECT_EQ(lone->SendCommand(1, 2, 3, 4), 0) << "no element host";
  // From here the control has a host but no element, since Create is not called; the requests
  // return 0 and even a filled event set leaves no record.
  lone->ApplyProperties(HostSet());
  EXPECT_EQ(lone->SetFocus(), 0);
  EXPECT_EQ(lone->SetCapture(), 0);
  EXPECT_EQ(lone->ReleaseCapture(), 0);
  IPropertySet* event = NewSet();
  event->SetInt(PID_EVENT_ID, 1);
  lone->FireEvent(event);
  EXPECT_EQ(world->GetRecordCount(), 0);
}

}  // namespace
}  // namespace zelvo_test

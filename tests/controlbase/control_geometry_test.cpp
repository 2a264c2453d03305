// The element's parent, its rectangle as set and read, its size in its own
// coordinates, and the focus and capture as the host holds them.
#include <gtest/gtest.h>

#include <climits>

#include "control_fixture.h"
#include "control_world_fixture.h"
#include "layout_journal.h"

namespace zelvo_test {
namespace {

typedef ControlTest ControlGeometryTest;

// A second control holds one of the two states while the first holds the other, so an answer that
// mixed up focus and capture, or looked at the wrong element, would fail.
TEST_F(ControlGeometryTest, FocusAndCaptureAreTheControlsOnlyWhileItsElementHoldsThem) {
  EXPECT_FALSE(control->HasFocus()) << "before Create";
  EXPECT_FALSE(control->HasCapture()) << "before Create";
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  COwner otherOwner;
  CTestControl* other = NewControl(otherOwner);
  other->ApplyProperties(HostSet());
  ASSERT_EQ(other->Create(0, nullptr), 1);

  host->SetFocus(h);
  host->SetCapture(other->GetHandle());
  EXPECT_TRUE(control->HasFocus());
  EXPECT_FALSE(control->HasCapture());
  EXPECT_TRUE(other->HasCapture());
  EXPECT_FALSE(other->HasFocus());
  // The states are now swapped for the first control: focus goes to nobody and the capture comes
  // to it.
  host->SetFocus(0);
  host->SetCapture(h);
  EXPECT_FALSE(control->HasFocus());
  EXPECT_TRUE(control->HasCapture());
  // The element is destroyed while it still holds the capture, behind the control's back, so the
  // control must not answer from a remembered state.
  world->DestroyElement(h);
  EXPECT_FALSE(control->HasCapture()) << "a destroyed element holds nothing";
}

// SetParent returns 1 when the element ends up under the given parent, also if it was there
// before, and 0 when it refuses. A refusal leaves the old parent in place, which the tree confirms
// after the null, stale and cyclic attempts.
TEST_F(ControlGeometryTest, SetParentMovesTheElementUnderTheParentsElement) {
  control->ApplyProperties(HostSet());
  ASSERT_EQ(control->Create(0, nullptr), 1);
  COwner childOwner;
  CTestControl* child = NewControl(childOwner);
  child->ApplyProperties(HostSet());
  EXPECT_EQ(child->SetParent(&owner), 0) << "before Create";
  ASSERT_EQ(child->Create(0, nullptr), 1);
  const int h = child->GetHandle();

  EXPECT_EQ(child->SetParent(nullptr), 0);
  // The tree reports -1 as the parent of an element that has none.
  EXPECT_EQ(tree->GetParentHandle(h), -1) << "a null parent changes nothing";
  EXPECT_EQ(child->SetParent(&owner), 1);
  EXPECT_EQ(tree->GetParentHandle(h), control->GetHandle());
  EXPECT_EQ(child->SetParent(&owner), 1) << "already there";

  COwner stale;
  // The owner now answers with a handle for which no element was created, so there is nothing to
  // attach to.
  stale.handleOverride = 9999;
  EXPECT_EQ(child->SetParent(&stale), 0);
  EXPECT_EQ(tree->GetParentHandle(h), control->GetHandle()) << "a stale parent changes nothing";
  // The child already lies under this control, so attaching the control to the child would close a
  // loop.
  EXPECT_EQ(control->SetParent(&childOwner), 0) << "no cycle";
  EXPECT_EQ(tree->GetParentHandle(control->GetHandle()), -1);
}

TEST_F(ControlGeometryTest, TheLocalRectangleIsTheElementsSizeAtTheOrigin) {
  EXPECT_EQ(control->GetLocalRect(nullptr), nullptr);
  // No top is given; it does not matter here, because the local rectangle keeps just the width and
  // height.
  IPropertySet* set = HostSet();
  set->SetInt(PID_LEFT, 10);
  set->SetInt(PID_WIDTH, 30);
  set->SetInt(PID_HEIGHT, 5);
  control->ApplyProperties(set);
  // Filled with -1 so that a member the call does not write would show.
  RECT out{-1, -1, -1, -1};
  EXPECT_EQ(control->GetLocalRect(&out), &out);
  EXPECT_EQ(out, (RECT{0, 0, 30, 5})) << "before Create: the requested rectangle";

  ASSERT_EQ(control->Create(0, nullptr), 1);
  // The size is the difference of the edges: 80 - (-20) = 100 wide and 47 - 7 = 40 high. The
  // rectangle goes in through the tree, so the control learns of it by asking the host.
  const RECT hostRect = {-20, 7, 80, 47};
  tree->SetElementRect(control->GetHandle(), &hostRect, 0);
  EXPECT_EQ(*control->GetLocalRect(&out), (RECT{0, 0, 100, 40})) << "read from the host";

  COwner wideOwner;
  CTestControl* wide = NewControl(wideOwner);
  IPropertySet* huge = NewSet();
  // The edges stay within int although the values are extreme: INT_MIN + INT_MAX = -1 for both
  // right and bottom. Subtracting gives back the width INT_MAX and the height INT_MIN, so neither
  // the sum nor the difference may overflow.
  huge->SetInt(PID_LEFT, INT_MIN);
  huge->SetInt(PID_WIDTH, INT_MAX);
  huge->SetInt(PID_TOP, INT_MAX);
  huge->SetInt(PID_HEIGHT, INT_MIN);
  wide->ApplyProperties(huge);
  EXPECT_EQ(*wide->GetLocalRect(&out), (RECT{0, 0, INT_MAX, INT_MIN}));
}

}  // namespace
}  // namespace zelvo_test

namespace zelvo_test {
namespace {

class ControlRectEventTest : public ControlTest {
 protected:
  // Picks the event records out of the world's journal and keeps their order, so that layout and
  // other records do not disturb the counts.
  std::vector<RefHostRecord> Events() {
    std::vector<RefHostRecord> out;
    for (const RefHostRecord& r : Records())
      if (r.kind == REFHOST_RECORD_EVENT) out.push_back(r);
    return out;
  }
};

// Create already produces one event and one layout call. After that OnRectChanged is called by
// hand with made-up rectangles, which tests the comparison of sizes without moving the element.
TEST_F(ControlRectEventTest, ARectangleChangeIsReportedAndOnlyASizeChangeReachesTheLayout) {
  IPropertySet* set = HostSet();
  set->SetUInt(PID_LAYOUT_MANAGER, PointerValue(world->GetLayoutManager()));
  set->SetInt(PID_WIDTH, 30);
  set->SetInt(PID_HEIGHT, 10);
  control->ApplyProperties(set);
  ASSERT_EQ(control->Create(0, nullptr), 1);
  const int h = control->GetHandle();
  const std::string resized = "Resized(" + std::to_string(h) + ")";
  std::vector<RefHostRecord> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].h, h);
  EXPECT_EQ(events[0].eventId, EVT_RECT_CHANGED);
  EXPECT_EQ(LayoutCalls(world), (std::vector<std::string>{resized})) << "Create sizes the element";

  struct Case {
    const char* what;
    RECT from, to;
    bool resized;
  };
  // The move keeps 30 by 10 and so skips the layout. In the last row the width, INT_MAX - INT_MIN,
  // does not fit an int, yet the two sizes must still compare as equal.
  const Case cases[] = {
      {"a move", {0, 0, 30, 10}, {5, 5, 35, 15}, false},
      {"a wider rectangle", {0, 0, 30, 10}, {0, 0, 31, 10}, true},
      {"a taller one", {0, 0, 30, 10}, {0, 0, 30, 9}, true},
      {"huge edges of one size", {INT_MIN, 0, INT_MAX, 1}, {INT_MIN, 5, INT_MAX, 6}, false},
  };
  for (const Case& c : cases) {
    world->ClearRecords();
    control->calls.clear();
    control->OnRectChanged(&c.from, &c.to);
    EXPECT_EQ(Events().size(), 1u) << c.what;
    EXPECT_EQ(LayoutCalls(world),
              c.resized ? std::vector<std::string>{resized} : std::vector<std::string>{})
        << c.what;
    // The size hook runs for a plain move too; it is the layout call alone that depends on the
    // size.
    EXPECT_EQ(control->calls, (std::vector<std::string>{"OnRectChanged", "OnSizeHook"})) << c.what;
  }
}

TEST_F(ControlRectEventTest, WithoutAnElementHostNothingIsSent) {
  const RECT a = {0, 0, 1, 1}, b = {0, 0, 2, 2};
  control->OnRectChanged(&a, &b);
  // Null rectangles are accepted as well, and the hook still runs after each call.
  control->OnRectChanged(nullptr, nullptr);
  EXPECT_EQ(world->GetRecordCount(), 0);
  EXPECT_EQ(control->calls, (std::vector<std::string>{"OnRectChanged", "OnSizeHook",
                                                      "OnRectChanged", "OnSizeHook"}));
}

}  // namespace
}  // namespace zelvo_test

namespace zelvo_test {
namespace {

typedef WorldControlTest ControlSetRectTest;

// SetRect comes back as a single OnRectChanged on the owner, carrying the old and the new
// rectangle, and that leads to the event and, for a new size, the layout call.
TEST_F(ControlSetRectTest, AMoveIsReportedAndOnlyAResizeReachesTheLayout) {
  CWorldOwner* c = Make("C", nullptr, {0, 0, 20, 10}, true);
  ASSERT_NE(c, nullptr);
  const std::string h = std::to_string(c->GetHandle());
  struct Step {
    RECT to;
    std::vector<std::string> layout;
  };
  // The steps build on each other. The sizes run 20 by 10, then 20 by 10 again, 30 by 10, 30 by 12
  // and 30 by 12, so the second and third steps resize.
  const Step steps[] = {
      {{10, 10, 30, 20}, {}},
      {{10, 10, 40, 20}, {"Resized(" + h + ")"}},
      {{-5, 0, 25, 12}, {"Resized(" + h + ")"}},
      {{-5, 0, 25, 12}, {}},  // the same rectangle is still reported
  };
  RECT from = {0, 0, 20, 10};
  for (const Step& s : steps) {
    Clear();
    c->control->SetRect(&s.to);
    EXPECT_EQ(RectOf(c->GetHandle()), s.to);
    EXPECT_EQ(
        log, std::vector<std::string>{"C: OnRectChanged " + RectText(from) + " " + RectText(s.to)});
    EXPECT_EQ(EventIds(), std::vector<int>{EVT_RECT_CHANGED}) << RectText(s.to);
    EXPECT_EQ(LayoutCalls(world), s.layout) << RectText(s.to);
    // The next step must report this rectangle as its old one, since the same element is moved on.
    from = s.to;
  }
}

// Exclusion silences the notification, not the move: the host holds the new rectangle even though
// its size changed without an event.
TEST_F(ControlSetRectTest, AnExcludedElementMovesWithoutOnRectChanged) {
  CWorldOwner* c = Make("C", nullptr, {0, 0, 20, 10}, true);
  ASSERT_NE(c, nullptr);
  world->SetExcluded(c->GetHandle(), 1);
  Clear();
  const RECT to = {1, 2, 50, 60};
  c->control->SetRect(&to);
  EXPECT_EQ(RectOf(c->GetHandle()), to);
  EXPECT_EQ(log, std::vector<std::string>{});
  EXPECT_EQ(world->GetRecordCount(), 0) << "no event, no layout call";
}

TEST_F(ControlSetRectTest, BeforeCreateOrWithoutARectangleNothingMoves) {
  COwner unused;
  CTestControl* lone = NewControl(unused);
  lone->ApplyProperties(HostSet());
  // Forgets the calls made while the properties were applied, so that the empty list at the end
  // speaks for SetRect alone.
  lone->calls.clear();
  const RECT to = {1, 2, 3, 4};
  lone->SetRect(&to);
  CWorldOwner* c = Make("C", nullptr, {0, 0, 20, 10});
  ASSERT_NE(c, nullptr);
  Clear();
  c->control->SetRect(nullptr);
  EXPECT_EQ(RectOf(c->GetHandle()), (RECT{0, 0, 20, 10}));
  EXPECT_EQ(world->GetRecordCount(), 0);
  EXPECT_EQ(lone->calls, std::vector<std::string>{});
}

// The second argument chooses the coordinates: 0 gives those of the parent, 1 those of the window.
// For the child the parent's corner is added, so left is 50 + 5 = 55 and bottom is 30 + 35 = 65.
TEST_F(ControlSetRectTest, TheRectangleIsTheParentsOrTheWindows) {
  CWorldOwner* parent = Make("P", nullptr, {50, 30, 150, 130});
  ASSERT_NE(parent, nullptr);
  CWorldOwner* child = Make("C", parent, {5, 25, 45, 35});
  ASSERT_NE(child, nullptr);
  RECT out{-1, -1, -1, -1};
  EXPECT_EQ(child->GetRect(&out, 0), &out);
  EXPECT_EQ(out, (RECT{5, 25, 45, 35}));
  EXPECT_EQ(child->GetRect(&out, 1), &out);
  EXPECT_EQ(out, (RECT{55, 55, 95, 65}));
  EXPECT_EQ(child->GetRect(nullptr, 0), nullptr);

  COwner unused;
  CTestControl* lone = NewControl(unused);
  IPropertySet* set = HostSet();
  set->SetInt(PID_LEFT, 7);
  set->SetInt(PID_WIDTH, 3);
  lone->ApplyProperties(set);
  // The right edge is 7 + 3 = 10, and the missing top and height count as 0.
  EXPECT_EQ(*lone->GetRect(&out, 0), (RECT{7, 0, 10, 0})) << "before Create: as requested";
  // Without an element the window rectangle is written as zeros, so the values of the call before
  // do not linger in the output.
  EXPECT_EQ(*lone->GetRect(&out, 1), (RECT{0, 0, 0, 0})) << "nowhere in the window yet";
}

}  // namespace
}  // namespace zelvo_test

// Showing and hiding a control: what it gives up, which controls of its subtree
// fade, what its peer window and the layout manager are told, and the events;
// enabling and disabling it.
#include <gtest/gtest.h>

#include "control_world_fixture.h"
#include "layout_journal.h"

namespace zelvo_test {
namespace {

class ControlVisibilityTest : public WorldControlTest {
 protected:
  // Applied after Create, in a set with just these two times. Tests give the two different values
  // so that a mix-up of show and hide would be seen.
  void SetFadeTimes(CWorldOwner* who, int showMs, int hideMs) {
    IPropertySet* set = NewSet();
    set->SetInt(PID_SHOW_FADE_MS, showMs);
    set->SetInt(PID_HIDE_FADE_MS, hideMs);
    who->ApplyProperties(set);
  }
};

// The control is made with the layout manager, so the single record proves that the manager was
// not called. The empty log shows that neither OnShownChanged nor a fade ran.
TEST_F(ControlVisibilityTest, ShowingAShownControlOnlySendsTheEvent) {
  CWorldOwner* c = Make("C", nullptr, {0, 0, 20, 10}, true);
  ASSERT_NE(c, nullptr);
  Clear();
  c->SetVisible(1);
  EXPECT_EQ(log, std::vector<std::string>{});
  ASSERT_EQ(Records().size(), 1u) << "no layout call, no focus or capture change";
  EXPECT_EQ(Records()[0].eventId, EVT_SHOWN);
  EXPECT_EQ(Records()[0].h, c->GetHandle());

  c->control->SetFloating(1);
  Clear();
  c->SetVisible(1);
  EXPECT_EQ(log, std::vector<std::string>{"C: BringToTop"}) << "a floating one is raised";
  EXPECT_EQ(EventIds(), std::vector<int>{EVT_SHOWN});
}

// FadeTo adds " held" to its entry if the focus or capture is still inside the subtree, so the
// exact log also proves that both were given up before the fade.
TEST_F(ControlVisibilityTest, HidingGivesUpTheSubtreesCaptureAndFocusBeforeTheFade) {
  CWorldOwner* parent = Make("P", nullptr, {0, 0, 100, 100});
  ASSERT_NE(parent, nullptr);
  CWorldOwner* child = Make("C", parent, {10, 10, 30, 20});
  ASSERT_NE(child, nullptr);
  SetFadeTimes(parent, 150, 200);
  // The child's own times differ from the parent's, so using them by mistake would show up as 9 or
  // 7 in the log.
  SetFadeTimes(child, 7, 9);
  host->SetFocus(child->GetHandle());
  host->SetCapture(child->GetHandle());
  Clear();

  parent->SetVisible(0);
  // The child held the capture, but it is the hidden control's owner that is asked to release it.
  EXPECT_EQ(log, (std::vector<std::string>{"P: ReleaseCapture", "P: OnShownChanged 0",
                                           "P: FadeTo 0 200", "C: FadeTo 0 200"}))
      << "the duration is the hidden control's; nothing held when the fade starts";
  EXPECT_EQ(host->GetFocus(), 0);
  EXPECT_EQ(host->GetCapture(), 0);
  ASSERT_EQ(RecordsOf(REFHOST_RECORD_FOCUS).size(), 1u);
  EXPECT_EQ(RecordsOf(REFHOST_RECORD_FOCUS)[0].h, 0);
  EXPECT_EQ(EventIds(), std::vector<int>{EVT_HIDDEN});

  Clear();
  parent->SetVisible(1);
  EXPECT_EQ(
      log, (std::vector<std::string>{"P: OnShownChanged 1", "P: FadeTo 1 150", "C: FadeTo 1 150"}));
  EXPECT_EQ(EventIds(), std::vector<int>{EVT_SHOWN});
}

// The log has no ReleaseCapture, since the holder lies outside the hidden subtree. The duration is
// 0 because no fade times were set.
TEST_F(ControlVisibilityTest, HidingLeavesAnotherControlsFocusAndCapture) {
  CWorldOwner* c = Make("C", nullptr, {0, 0, 20, 10});
  CWorldOwner* other = Make("O", nullptr, {0, 0, 20, 10});
  ASSERT_NE(c, nullptr);
  ASSERT_NE(other, nullptr);
  host->SetFocus(other->GetHandle());
  host->SetCapture(other->GetHandle());
  Clear();
  c->SetVisible(0);
  EXPECT_EQ(log, (std::vector<std::string>{"C: OnShownChanged 0", "C: FadeTo 0 0"}));
  EXPECT_EQ(host->GetFocus(), other->GetHandle());
  EXPECT_EQ(host->GetCapture(), other->GetHandle());
}

// The layout manager hears of a change of the control's own flag, whether or
// not its effective visibility changed; the fade follows the effective one.
TEST_F(ControlVisibilityTest, TheLayoutHearsOfTheOwnFlagAndTheFadeOfTheEffectiveVisibility) {
  CWorldOwner* parent = Make("P", nullptr, {0, 0, 100, 100}, true);
  ASSERT_NE(parent, nullptr);
  CWorldOwner* child = Make("C", parent, {10, 10, 30, 20}, true);
  ASSERT_NE(child, nullptr);
  // The layout journal names a control by its handle, the log by its name.
  const std::string p = std::to_string(parent->GetHandle());
  const std::string c = std::to_string(child->GetHandle());
  struct Step {
    CWorldOwner* who;
    int visible;
    std::vector<std::string> layout;
    std::vector<std::string> log;
    int event;
  };
  // The steps build on each other, so their order matters. Step 2 clears the child's own flag
  // under a hidden parent: the layout is told, but nothing fades. Step 3 shows the parent, and the
  // child fades to 0 because its flag is still clear. Step 4 sets that flag with 7, and now the
  // child's effective visibility changes too. The event is sent in each step, even when nothing
  // else happens.
  const Step steps[] = {
      {parent,
       0,
       {"Visibility(" + p + ")"},
       {"P: OnShownChanged 0", "P: FadeTo 0 0", "C: FadeTo 0 0"},
       EVT_HIDDEN},
      {child, 1, {}, {}, EVT_SHOWN},  // own flag already set, still hidden by the parent
      {child, 0, {"Visibility(" + c + ")"}, {}, EVT_HIDDEN},
      {parent,
       1,
       {"Visibility(" + p + ")"},
       {"P: OnShownChanged 1", "P: FadeTo 1 0", "C: FadeTo 0 0"},
       EVT_SHOWN},
      {child, 7, {"Visibility(" + c + ")"}, {"C: OnShownChanged 1", "C: FadeTo 1 0"}, EVT_SHOWN},
      {child, 1, {}, {}, EVT_SHOWN},  // 7 and 1 both mean shown
  };
  int index = 0;
  for (const Step& s : steps) {
    Clear();
    s.who->SetVisible(s.visible);
    EXPECT_EQ(LayoutCalls(world), s.layout) << "step " << index;
    EXPECT_EQ(log, s.log) << "step " << index;
    EXPECT_EQ(EventIds(), std::vector<int>{s.event}) << "step " << index;
    ++index;
  }
}

// P has children A, then an element without a control holding D, then B; A has
// G. P and G have peer windows.
TEST_F(ControlVisibilityTest, TheWholeSubtreeFadesAndPeerWindowsAreTold) {
  CPeerLog peerP, peerG;
  // Peers and controls share one log, so the place of each peer call among the fades is checked
  // too.
  peerP.log = peerG.log = &log;
  peerP.name = "P";
  peerG.name = "G";
  CWorldOwner* p = Make("P", nullptr, {0, 0, 100, 100}, false, &peerP);
  ASSERT_NE(p, nullptr);
  CWorldOwner* a = Make("A", p, {0, 0, 10, 10});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(Make("G", a, {0, 0, 5, 5}, false, &peerG), nullptr);
  const int bare = host->CreateElement(0, p->GetHandle(), nullptr, nullptr);
  ASSERT_NE(bare, 0);
  tree->AddChildElement(p->GetHandle(), bare, RECT{20, 20, 40, 40});
  COwner bareOwner;
  // The override makes this owner answer with the bare element's handle, so D is created beneath
  // an element that has no control.
  bareOwner.handleOverride = bare;
  ASSERT_NE(Make("D", &bareOwner, {0, 0, 5, 5}), nullptr);
  CWorldOwner* b = Make("B", p, {50, 0, 60, 10});
  ASSERT_NE(b, nullptr);
  // B's own flag is cleared before P is hidden, so that showing P later has a child that must stay
  // hidden.
  b->control->SetVisible(0);
  SetFadeTimes(p, 150, 300);
  Clear();

  p->SetVisible(0);
  // The walk goes parent first, then children in tree order, each with its whole subtree: P, A, G,
  // D, B. The bare element adds no entry but does not stop the walk from reaching D. A peer is
  // told right after its own control's fade, and B gets a fade to 0 although it was already
  // hidden.
  EXPECT_EQ(log, (std::vector<std::string>{"P: OnShownChanged 0", "P: FadeTo 0 300", "P peer: 0",
                                           "A: FadeTo 0 300", "G: FadeTo 0 300", "G peer: 0",
                                           "D: FadeTo 0 300", "B: FadeTo 0 300"}));
  Clear();
  p->SetVisible(1);
  EXPECT_EQ(log, (std::vector<std::string>{"P: OnShownChanged 1", "P: FadeTo 1 150", "P peer: 5",
                                           "A: FadeTo 1 150", "G: FadeTo 1 150", "G peer: 5",
                                           "D: FadeTo 1 150", "B: FadeTo 0 150"}))
      << "B stays hidden by its own flag";

  Clear();
  // The first argument is the element handle, the second the duration. None of the three handles
  // names an element here.
  p->control->ShowSubtree(0, 10);
  p->control->ShowSubtree(-1, 10);
  p->control->ShowSubtree(9999, 10);
  EXPECT_EQ(log, std::vector<std::string>{}) << "no element, no walk";
}

// Without an element even the event, which otherwise follows each SetVisible, is not sent, and
// SetEnabled answers 0 without a command.
TEST_F(ControlVisibilityTest, BeforeCreateNothingHappens) {
  COwner unused;
  CTestControl* lone = NewControl(unused);
  lone->ApplyProperties(HostSet());
  lone->SetVisible(0);
  EXPECT_EQ(lone->SetEnabled(0), 0);
  EXPECT_EQ(world->GetRecordCount(), 0);
}

TEST_F(ControlVisibilityTest, EnablingSendsCommand10AndDisablingGivesUpTheFocus) {
  CWorldOwner* parent = Make("P", nullptr, {0, 0, 100, 100});
  ASSERT_NE(parent, nullptr);
  CWorldOwner* child = Make("C", parent, {10, 10, 30, 20});
  ASSERT_NE(child, nullptr);
  host->SetFocus(child->GetHandle());
  // A value other than 0 and 1 shows that Enable passes on the host's result and not one of its
  // own.
  world->SetCommandResult(7);
  Clear();

  EXPECT_EQ(parent->Enable(0), 7) << "the host's answer";
  EXPECT_EQ(tree->IsEnabled(parent->GetHandle()), 0);
  EXPECT_EQ(host->GetFocus(), 0) << "a disabled subtree keeps no focus";
  std::vector<RefHostRecord> commands = RecordsOf(REFHOST_RECORD_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].h, parent->GetHandle());
  // The command carries 10 in its first argument and the new enable state in its second: 0 here, 1
  // after Enable(1).
  EXPECT_EQ(commands[0].a, 10);
  EXPECT_EQ(commands[0].b, 0);
  EXPECT_EQ(commands[0].c, 0);
  EXPECT_NE(commands[0].d, 0) << "a pointer to an int";

  // The focus is set again because disabling the parent took it away; otherwise the check after
  // enabling would prove nothing.
  host->SetFocus(child->GetHandle());
  Clear();
  EXPECT_EQ(parent->Enable(1), 7);
  EXPECT_EQ(tree->IsEnabled(parent->GetHandle()), 1);
  EXPECT_EQ(host->GetFocus(), child->GetHandle()) << "enabling takes nothing";
  commands = RecordsOf(REFHOST_RECORD_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].a, 10);
  EXPECT_EQ(commands[0].b, 1);
}

TEST_F(ControlVisibilityTest, InvalidatingRepaintsTheAttachedElements) {
  CWorldOwner* c = Make("C", nullptr, {10, 20, 50, 40});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Invalidate(0), 0) << "no tracker yet";
  ASSERT_EQ(world->AttachControls(c->GetHandle()), 1);
  // Read after attaching, so that only the flush caused by Invalidate is counted.
  const int flushes = world->GetFlushCount();
  EXPECT_EQ(c->Invalidate(0), 1);
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
  // There is room for four rectangles, so the answer 1 shows that just one was flushed.
  RECT rects[4] = {};
  ASSERT_EQ(world->GetLastFlushRects(rects, 4), 1);
  EXPECT_EQ(rects[0], (RECT{10, 20, 50, 40})) << "the layer at its place";
}

}  // namespace
}  // namespace zelvo_test

// The world's mouse as a window delivers it: which element a point reaches,
// what the message holds in the target's own coordinates, the capture that
// overrides the hit test, and the leave an element hears when the pointer goes.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "message_control_base.h"
#include "world_fixture.h"

namespace zelvo_test {
namespace {

// Sends mouse events in window coordinates to a small tree of overlapping elements and checks who
// hears what. The controls of all elements write into one shared log, which keeps the order of
// messages across elements; this helper flattens it to text such as "A:512 B:675 ", with the codes
// in decimal. The world's journal is a second witness to the same deliveries. Hover and capture
// carry over from one event to the next, so the order of calls within a test is part of what it
// checks.
std::string Names(const std::vector<DeliveredMessage>& log) {
  std::string out;
  for (const DeliveredMessage& m : log) out += m.to + ":" + std::to_string(m.code) + " ";
  return out;
}

// Window 200 x 100. A (10,10)-(110,60) under the root, with A1 at (30,20)-(70,50)
// and A2 at (100,10)-(140,30) (mostly outside A) below it; B (50,30)-(150,90),
// A's later sibling; P (0,0)-(40,40), the last root child, with no control.
class MouseTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Rectangles are given relative to the parent. A starts at (10, 10), so A1's {20, 10, 60, 40}
    // becomes (30, 20) to (70, 50) in the window.
    a = Controlled(root, RECT{10, 10, 110, 60}, "A");
    a1 = Controlled(a, RECT{20, 10, 60, 40}, "A1");
    a2 = Controlled(a, RECT{90, 0, 130, 20}, "A2");
    b = Controlled(root, RECT{50, 30, 150, 90}, "B");
    plain = Child(root, RECT{0, 0, 40, 40});
  }

  int Controlled(int parent, RECT rect, const char* name) {
    // The host gets a raw pointer to the base. Holding the bases by unique_ptr keeps their
    // addresses fixed while the vector grows, and keeps them alive after their element is
    // destroyed.
    m_bases.push_back(std::make_unique<CMessageControlBase>(name, &log));
    int h = host->CreateElement(0, parent, nullptr, m_bases.back().get());
    EXPECT_EQ(tree->AddChildElement(parent, h, rect), 1);
    // Makes room for index h. It relies on handles that grow from call to call, because resizing
    // to a smaller one would drop the entries above it.
    m_byHandle.resize(static_cast<size_t>(h) + 1, nullptr);
    m_byHandle[static_cast<size_t>(h)] = m_bases.back().get();
    return h;
  }
  // Valid just for handles that Controlled returned; others have a null entry or lie past the end.
  CMessageControlBase& Base(int h) { return *m_byHandle[static_cast<size_t>(h)]; }
  std::vector<RefHostRecord> MouseRecords() {
    std::vector<RefHostRecord> out;
    for (const RefHostRecord& r : Records())
      if (r.kind == REFHOST_RECORD_MOUSE) out.push_back(r);
    return out;
  }

  std::vector<DeliveredMessage> log;
  int a = 0, a1 = 0, a2 = 0, b = 0, plain = 0;

 private:
  std::vector<std::unique_ptr<CMessageControlBase>> m_bases;
  std::vector<CMessageControlBase*> m_byHandle;
};

enum class Change { None, HideB, DisableB, ExcludeB, HideA };

struct HitCase {
  const char* name;
  Change change;
  int x, y;
  const char* expected;  // the target's name, "" for none
};

// At (60, 40) A, A1 and B all overlap: B wins as the later sibling, and A1 gets the point once B
// is hidden, disabled or excluded. (120, 15) lies in A2 but right of A's edge at 110, so nobody
// gets it, while (105, 15) is inside both. P covers (12, 12) and (35, 25) too, but it has no
// control and lets the point through.
const HitCase kHitCases[] = {
    {"ParentAlone", Change::None, 15, 15, "A"},
    {"ChildOverItsParent", Change::None, 35, 25, "A1"},
    {"LaterSiblingOverEarlierSubtree", Change::None, 60, 40, "B"},
    {"LaterSiblingAlone", Change::None, 140, 80, "B"},
    {"RootHasNoControl", Change::None, 5, 50, ""},
    {"ElementWithoutControlLetsThrough", Change::None, 12, 12, "A"},
    {"ChildClippedToItsParent", Change::None, 120, 15, ""},
    {"ChildInsideItsParent", Change::None, 105, 15, "A2"},
    {"RightEdgeIsOutside", Change::None, 150, 80, ""},
    {"LeftEdgeIsInside", Change::None, 50, 80, "B"},
    {"OutsideTheWindow", Change::None, 250, 50, ""},
    {"HiddenSiblingLetsThrough", Change::HideB, 60, 40, "A1"},
    {"DisabledSiblingLetsThrough", Change::DisableB, 60, 40, "A1"},
    {"ExcludedSiblingLetsThrough", Change::ExcludeB, 60, 40, "A1"},
    {"HiddenParentHidesItsChildren", Change::HideA, 35, 25, ""},
};

// gtest finds this by its parameter type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class MouseHitTest : public MouseTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MouseHitTest, APressReachesTheTopmostShownEnabledControlUnderThePoint) {
  const HitCase& c = GetParam();
  switch (c.change) {
    case Change::HideB:
      tree->SetVisibleFlag(b, 0);
      break;
    case Change::DisableB:
      tree->SetDisabled(b, 1);
      break;
    case Change::ExcludeB:
      world->SetExcluded(b, 1);
      break;
    case Change::HideA:
      tree->SetVisibleFlag(a, 0);
      break;
    case Change::None:
      break;
  }
  // -1 says that nobody was reached. A delivered press returns the hook's answer, which is 0
  // unless a test sets another.
  const int expectedAnswer = c.expected[0] == '\0' ? -1 : 0;
  EXPECT_EQ(world->MouseDown(c.x, c.y, REFHOST_BUTTON_LEFT), expectedAnswer);
  if (c.expected[0] == '\0') {
    EXPECT_TRUE(log.empty()) << Names(log);
    EXPECT_TRUE(MouseRecords().empty());
    EXPECT_EQ(world->MouseTarget(c.x, c.y), 0);
    return;
  }
  ASSERT_EQ(log.size(), 1u) << Names(log);
  EXPECT_EQ(log[0].to, c.expected);
  EXPECT_EQ(log[0].code, 0x201);
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Points, MouseHitTest, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, TheMessageCarriesThePointInTheTargetsCoordinatesAndTheJournalShowsIt) {
  // Differs from both the default 0 and the -1 for nobody, so it can only come from the hook.
  Base(a1).answer = 7;
  EXPECT_EQ(world->MouseDown(35, 27, REFHOST_BUTTON_LEFT), 7) << "the hook's answer";
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].code, 0x201);
  EXPECT_EQ(log[0].held, 1u) << "MK_LBUTTON";
  // x travels in the low 16 bits and y in the high ones: (35 - 30, 27 - 20) = (5, 7).
  EXPECT_EQ(log[0].point, (7u << 16) | 5u) << "A1's corner is at (30, 20)";
  const std::vector<RefHostRecord> records = MouseRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].h, a1);
  EXPECT_EQ(records[0].a, 0x201);
  EXPECT_EQ(records[0].b, 1);
  EXPECT_EQ(records[0].c, 5);
  EXPECT_EQ(records[0].d, 7);
  // The journal keeps both views of the point: the target's coordinates in c and d, the window's
  // in the rectangle's corner.
  EXPECT_EQ(records[0].rect.left, 35);
  EXPECT_EQ(records[0].rect.top, 27);
  EXPECT_EQ(records[0].result, 7);
}

struct ButtonCase {
  const char* name;
  int button;
  int down, up;
  unsigned held;
};

const ButtonCase kButtonCases[] = {
    {"Left", REFHOST_BUTTON_LEFT, 0x201, 0x202, 0x1},
    {"Right", REFHOST_BUTTON_RIGHT, 0x204, 0x205, 0x2},
    {"Middle", REFHOST_BUTTON_MIDDLE, 0x207, 0x208, 0x10},
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class MouseButtonTest : public MouseTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtonTest, EachButtonHasItsCodesAndIsHeldBetweenPressAndRelease) {
  const ButtonCase& c = GetParam();
  // All four points lie in A and clear of its children, so no leave message gets between the four
  // expected.
  world->MouseDown(15, 15, c.button);
  world->MouseMove(16, 15);
  world->MouseUp(16, 15, c.button);
  world->MouseMove(17, 15);
  ASSERT_EQ(log.size(), 4u) << Names(log);
  EXPECT_EQ(log[0].code, c.down);
  // The mask describes the buttons after the event, so the press already includes its own button.
  EXPECT_EQ(log[0].held, c.held);
  EXPECT_EQ(log[1].code, REFHOST_MOUSE_MOVE);
  EXPECT_EQ(log[1].held, c.held) << "a move while the button is down";
  EXPECT_EQ(log[2].code, c.up);
  EXPECT_EQ(log[2].held, 0u) << "held after the event, as a window says";
  EXPECT_EQ(log[3].held, 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonTest, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, AButtonOutsideTheThreeReachesNobody) {
  // The point does hit A, as the tests above show, so it is the button that gets the event
  // refused.
  EXPECT_EQ(world->MouseDown(15, 15, 3), -1);
  EXPECT_EQ(world->MouseUp(15, 15, -1), -1);
  EXPECT_TRUE(log.empty()) << Names(log);
  EXPECT_TRUE(MouseRecords().empty());
}

TEST_F(MouseTest, TheCaptureHolderGetsEveryMessageWhereverThePointLies) {
  // Takes the capture from inside the press and lets go inside the release, as a dragging control
  // would.
  Base(a1).onMessage = [&](int code) {
    if (code == 0x201) host->SetCapture(a1);
    if (code == 0x202) host->SetCapture(0);
  };
  world->MouseDown(35, 25, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(world->MouseTarget(140, 80), a1) << "over B, but captured";
  world->MouseMove(140, 80);
  world->MouseMove(0, 0);
  world->MouseUp(250, 150, REFHOST_BUTTON_LEFT);
  world->MouseMove(140, 80);
  ASSERT_EQ(log.size(), 6u) << Names(log);
  // 513 is the press, 512 a move, 514 the release and 675 the leave. The release outside the
  // window still reaches A1, which then gives up the capture. The next move finds B, so A1 hears
  // its leave first and five events make six messages.
  EXPECT_EQ(Names(log), "A1:513 A1:512 A1:512 A1:514 A1:675 B:512 ");
  EXPECT_EQ(log[1].x, 110);
  EXPECT_EQ(log[1].y, 60);
  EXPECT_EQ(log[2].x, -30) << "left of A1, sign-extended";
  EXPECT_EQ(log[2].y, -20);
  // -20 is 0xFFEC in the high half and -30 is 0xFFE2 in the low half.
  EXPECT_EQ(log[2].point, 0xFFECFFE2u);
  EXPECT_EQ(log[3].x, 220);
  EXPECT_EQ(log[3].y, 130);
  // The capture record follows the press that asked for it.
  std::vector<int> kinds;
  for (const RefHostRecord& r : Records()) kinds.push_back(r.kind);
  ASSERT_GE(kinds.size(), 2u);
  // The press keeps the first place although its hook took the capture while the press was still
  // being handled.
  EXPECT_EQ(kinds[0], REFHOST_RECORD_MOUSE);
  EXPECT_EQ(kinds[1], REFHOST_RECORD_CAPTURE);
}

struct LimitCase {
  const char* name;
  int dx, dy;  // from A1's corner
  unsigned point;
  int x, y;  // as the target reads them back
};

// Only a captured point gets this far from its element.
const LimitCase kLimitCases[] = {
    {"LargestPositive", 32767, 32767, 0x7FFF7FFFu, 32767, 32767},
    {"SmallestNegative", -32768, -32768, 0x80008000u, -32768, -32768},
    {"MinusOne", -1, -1, 0xFFFFFFFFu, -1, -1},
    {"PastTheLargestWraps", 32768, 0, 0x00008000u, -32768, 0},
    {"MixedSigns", 32767, -32768, 0x80007FFFu, 32767, -32768},
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class MouseLimitTest : public MouseTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(MouseLimitTest, CoordinatesTravelIn16BitsEach) {
  const LimitCase& c = GetParam();
  ASSERT_EQ(host->SetCapture(a1), 1);
  // A1's corner is at (30, 20), so adding it makes the offsets come out as dx and dy in the
  // target. Nothing was hovered before, so no leave joins the log.
  world->MouseMove(30 + c.dx, 20 + c.dy);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].point, c.point);
  EXPECT_EQ(log[0].x, c.x);
  EXPECT_EQ(log[0].y, c.y);
  const std::vector<RefHostRecord> records = MouseRecords();
  ASSERT_EQ(records.size(), 1u);
  // The journal holds the coordinates as the target reads them, wrapped, not the true distance.
  EXPECT_EQ(records[0].c, c.x);
  EXPECT_EQ(records[0].d, c.y);
}

INSTANTIATE_TEST_SUITE_P(Limits, MouseLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, AnElementHearsItIsLeftBeforeTheNextOneHearsTheMove) {
  EXPECT_EQ(world->MouseMove(15, 15), 0);
  world->MouseMove(16, 16);
  world->MouseMove(140, 80);
  // The answer speaks for the move, which has no target; B still hears its leave during this call.
  EXPECT_EQ(world->MouseMove(300, 80), -1) << "out of the window";
  world->MouseMove(301, 80);
  // The fifth move adds nothing, because a leave is sent once and then no element is hovered.
  EXPECT_EQ(Names(log), "A:512 A:512 A:675 B:512 B:675 ");
  // A leave carries neither a point nor held buttons.
  EXPECT_EQ(log[2].point, 0u);
  EXPECT_EQ(log[2].held, 0u);
  const std::vector<RefHostRecord> records = MouseRecords();
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[2].h, a);
  EXPECT_EQ(records[2].a, REFHOST_MOUSE_LEAVE);
}

TEST_F(MouseTest, NoLeaveWhileCapturedAndOneAfterTheCaptureEnds) {
  world->MouseMove(15, 15);
  ASSERT_EQ(host->SetCapture(a), 1);
  world->MouseMove(140, 80);
  world->MouseMove(300, 80);
  host->SetCapture(0);
  world->MouseMove(140, 80);
  // While A holds the capture, moves over B and outside the window still go to A. Ending the
  // capture sends nothing by itself; the leave waits for the next move, which finds B.
  EXPECT_EQ(Names(log), "A:512 A:512 A:512 A:675 B:512 ");
}

TEST_F(MouseTest, ADestroyedHoverElementHearsNothingAndNothingBreaks) {
  world->MouseMove(140, 80);
  Base(b).onMessage = nullptr;
  ASSERT_EQ(world->DestroyElement(b), 1);
  EXPECT_EQ(world->MouseMove(15, 15), 0);
  // B's base outlives the element and still writes to the log, so a leave sent to the dead element
  // would appear here as B:675.
  EXPECT_EQ(Names(log), "B:512 A:512 ");
}

TEST_F(MouseTest, AHookThatDestroysItsElementOnThePressDropsTheCaptureWithIt) {
  Base(a1).onMessage = [&](int code) {
    if (code == 0x201) {
      host->SetCapture(a1);
      // Runs while the world is still delivering the press to this element. The base belongs to
      // the fixture, so the hook can finish and return its answer, which is the 0 expected below.
      world->DestroyElement(a1);
    }
  };
  EXPECT_EQ(world->MouseDown(35, 25, REFHOST_BUTTON_LEFT), 0);
  // Destroying the holder ends its capture; otherwise the release would be aimed at a handle that
  // no longer names an element.
  EXPECT_EQ(host->GetCapture(), 0);
  world->MouseUp(35, 25, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(Names(log), "A1:513 A:514 ") << "the release finds A beneath";
}

}  // namespace
}  // namespace zelvo_test

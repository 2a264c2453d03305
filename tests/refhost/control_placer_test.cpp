// The world showing controls as a window does: AttachControls hands a subtree's
// control bases the container and their places, and a changed element rectangle
// moves and re-clips the controls it carries along.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "null_control_base.h"
#include "refhost_test_util.h"
#include "world_fixture.h"

namespace zelvo_test {
namespace {

// Writes RECT{5, 15, 105, 75} as "{5,15,105,75}", the form in which the expected logs below spell
// rectangles.
std::string Text(const RECT& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + "}";
}

// A control base that writes down, as "name call", what the host asks of it.
class CRecordingControlBase final : public CNullControlBase {
 public:
  // The log and the world are borrowed and must outlive the control base. All the bases write into
  // one log, which makes the order of calls across different controls visible.
  CRecordingControlBase(const char* name, std::vector<std::string>* log, IRefHostWorld* world)
      : m_name(name), m_log(log), m_world(world) {}

  // Keeps both pointers for the getters below and notes whether both are the world's own; one
  // foreign pointer is enough to log "other".
  void SetContainer(IElementContainer* container, IUpdateTracker* tracker) override {
    m_pContainer = container;
    m_pTracker = tracker;
    Note(container == m_world->GetContainer() && tracker == m_world->GetUpdateTracker()
             ? "SetContainer world"
             : "SetContainer other");
  }
  // Null until SetContainer has been called. The tests rely on this to tell controls that are
  // already attached from those that are not.
  IElementContainer* GetContainer() override { return m_pContainer; }
  IUpdateTracker* GetTracker() override { return m_pTracker; }
  int HitTestElements(int, int) override { return 1; }
  // The update depth is logged with the rectangle, so a test can see that the call came while a
  // batch was open (depth 1).
  void AttachToContainer(const RECT* rect) override {
    Note("Attach " + Text(*rect) + " depth " + std::to_string(m_world->GetUpdateDepth()));
  }
  void MoveInContainer(const RECT* rect) override {
    Note("Move " + Text(*rect) + " depth " + std::to_string(m_world->GetUpdateDepth()));
  }
  void UpdateClip() override { Note("UpdateClip"); }

 private:
  void Note(const std::string& what) { m_log->push_back(m_name + " " + what); }

  std::string m_name;
  std::vector<std::string>* m_log;
  IRefHostWorld* m_world;
  IElementContainer* m_pContainer = nullptr;
  IUpdateTracker* m_pTracker = nullptr;
};

// Under the window's root: A at (10, 20), with children A1 (a control) and X (a
// plain element) holding X1 (a control); B, a control beside A.
class ControlPlacerTest : public WorldTest {
 protected:
  // The handles below need the host, tree and root of the base fixture, so a fatal failure there
  // stops this set-up as well.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WorldTest::SetUp());
    // Rectangles are relative to the parent. In the window A1 is at {15, 25, 35, 35}, and X1 at
    // (10 + 30 + 1, 20 + 10 + 2), which is {41, 32, 51, 42}. X has no control and never appears in
    // the log, yet its offset counts towards X1.
    a = Control("A", root, RECT{10, 20, 110, 80});
    a1 = Control("A1", a, RECT{5, 5, 25, 15});
    x = Child(a, RECT{30, 10, 90, 50});
    x1 = Control("X1", x, RECT{1, 2, 11, 12});
    b = Control("B", root, RECT{120, 0, 150, 30});
  }
  int Control(const char* name, int parent, RECT rect) {
    CRecordingControlBase* base = &m_controls.emplace_back(name, &log, world);
    int h = host->CreateElement(0, parent, nullptr, base);
    EXPECT_EQ(tree->AddChildElement(parent, h, rect), 1);
    return h;
  }
  // Hands out the log and leaves it empty, so each expectation sees only the calls made since the
  // previous one. A bare call to Taken() throws the set-up's entries away.
  std::vector<std::string> Taken() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  std::vector<RECT> LastFlush() {
    std::vector<RECT> rects(static_cast<size_t>(world->GetLastFlushRects(nullptr, 0)));
    world->GetLastFlushRects(rects.data(), static_cast<int>(rects.size()));
    return rects;
  }

  std::vector<std::string> log;
  int a = 0, a1 = 0, x = 0, x1 = 0, b = 0;

 private:
  // The host is given pointers to these objects. A deque does not move its elements when it grows
  // at the end, so the pointers stay valid; a vector could reallocate.
  std::deque<CRecordingControlBase> m_controls;
};

typedef std::vector<std::string> Log;

TEST_F(ControlPlacerTest, ASubtreesControlsAreAttachedParentsFirstAtTheirContainerPlaces) {
  world->SetContainerOrigin(5, 5);
  // Each control gets its container, then its clip, then its place. With the origin at (5, 5), A's
  // window rectangle {10, 20, 110, 80} becomes {5, 15, 105, 75}.
  EXPECT_EQ(world->AttachControls(a), 3);
  EXPECT_EQ(Taken(),
            (Log{"A SetContainer world", "A UpdateClip", "A Attach {5,15,105,75} depth 1",
                 "A1 SetContainer world", "A1 UpdateClip", "A1 Attach {10,20,30,30} depth 1",
                 "X1 SetContainer world", "X1 UpdateClip", "X1 Attach {36,27,46,37} depth 1"}))
      << "container coordinates: window minus the container's origin";
  EXPECT_EQ(world->GetUpdateDepth(), 0);

  // Handle 0 stands for all roots. Controls that already have a container are passed over. B lands
  // at y = 0 - 5 = -5, so a place outside the container is neither cut nor refused.
  EXPECT_EQ(world->AttachControls(0), 1) << "every root: only B has no container yet";
  EXPECT_EQ(Taken(),
            (Log{"B SetContainer world", "B UpdateClip", "B Attach {115,-5,145,25} depth 1"}));
  EXPECT_EQ(world->AttachControls(a), 0);
  EXPECT_EQ(world->AttachControls(999), 0) << "a handle that names no element";
  EXPECT_TRUE(Taken().empty());
}

TEST_F(ControlPlacerTest, AMovedElementMovesEveryShownControlItCarries) {
  // Only A1 and X1 are attached. A stays without a container, so the move below has to reach its
  // descendants through an element that is not itself shown.
  world->AttachControls(a1);
  world->AttachControls(x1);
  Taken();
  const int flushes = world->GetFlushCount();
  // The corner goes from (10, 20) to (20, 25), so both controls shift by (10, 5): A1 from {15, 25,
  // 35, 35} to {25, 30, 45, 40}. The old and new rectangles overlap and are still flushed
  // separately.
  const RECT moved{20, 25, 100, 75};
  EXPECT_EQ(tree->SetElementRect(a, &moved, 0), 1);
  EXPECT_EQ(Taken(), (Log{"A1 UpdateClip", "A1 Move {25,30,45,40} depth 1", "X1 UpdateClip",
                          "X1 Move {51,37,61,47} depth 1"}))
      << "A has no container, so it is not moved; its controls below are";
  EXPECT_EQ(world->GetFlushCount(), flushes + 1) << "one batch";
  EXPECT_EQ(
      LastFlush(),
      (std::vector<RECT>{{15, 25, 35, 35}, {25, 30, 45, 40}, {41, 32, 51, 42}, {51, 37, 61, 47}}))
      << "each moved control's old and new rectangle";

  // Setting the same rectangle succeeds with 1 but must not reach the controls.
  EXPECT_EQ(tree->SetElementRect(a, &moved, 0), 1);
  EXPECT_TRUE(Taken().empty()) << "the same rectangle moves nothing";
}

TEST_F(ControlPlacerTest, AResizedControlRepaintsItsOldAndNewSize) {
  world->AttachControls(a);
  Taken();
  // Only the size changes, from 100 x 60 to 40 x 20. A1 and X1 keep their places but are still
  // told to update their clip and move, as the parent's edges are now elsewhere.
  const RECT smaller{10, 20, 50, 40};
  tree->SetElementRect(a, &smaller, 0);
  EXPECT_EQ(Taken(), (Log{"A UpdateClip", "A Move {10,20,50,40} depth 1", "A1 UpdateClip",
                          "A1 Move {15,25,35,35} depth 1", "X1 UpdateClip",
                          "X1 Move {41,32,51,42} depth 1"}));
  const std::vector<RECT> flushed = LastFlush();
  // front() on an empty vector is undefined, so the test stops here if nothing was flushed.
  ASSERT_FALSE(flushed.empty());
  EXPECT_EQ(flushed.front(), (RECT{10, 20, 110, 80})) << "the old size is repainted";
}

TEST_F(ControlPlacerTest, TheContainersTimerServiceCanBeTakenAway) {
  ITimerService* timers = world->GetHostWindow()->GetTimerService(1);
  ASSERT_NE(timers, nullptr);
  EXPECT_EQ(container->GetTimerService(), timers);
  // The switch affects only what the container answers. Turning it on again gives back the same
  // service pointer, not a new service.
  world->SetContainerTimerEnabled(0);
  EXPECT_EQ(container->GetTimerService(), nullptr);
  EXPECT_EQ(world->GetHostWindow()->GetTimerService(1), timers) << "the window keeps its own";
  world->SetContainerTimerEnabled(1);
  EXPECT_EQ(container->GetTimerService(), timers);
}

}  // namespace
}  // namespace zelvo_test

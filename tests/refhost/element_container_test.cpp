// The element container's z-ordered list and the update tracker through their
// slots: insertion, positions, moves of single elements and ranges, removal, and
// the rectangles that nested batches flush.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "components/host_fill.h"
#include "world_fixture.h"

namespace zelvo_test {
namespace {

class ElementContainerTest : public WorldTest {
 protected:
  // Fills are given back through Release; a plain unique_ptr would call delete instead.
  struct FillDeleter {
    void operator()(CHostFill* fill) const { fill->Release(0); }
  };

  // A 10 x 5 host fill, unclipped.
  IVisualElement* NewElement(int width = 10, int height = 5) {
    // The fixture owns the fills and hands out plain pointers. When the vector grows it moves the
    // unique_ptrs, not the fills, so pointers returned earlier stay valid.
    m_fills.emplace_back(new CHostFill);
    m_fills.back()->SetSize(width, height);
    return static_cast<IFillElement*>(m_fills.back().get());
  }
  std::vector<IVisualElement*> Elements(int count) {
    std::vector<IVisualElement*> out;
    for (int i = 0; i < count; ++i) out.push_back(NewElement());
    return out;
  }
  // The container's z-order, as indices into `known`; -1 for an element not in it.
  std::vector<int> Order(const std::vector<IVisualElement*>& known) {
    std::vector<int> out;
    for (int i = 0; i < world->GetContainerCount(); ++i) {
      RefHostContainerEntry entry{};
      world->GetContainerEntry(i, &entry);
      int index = -1;
      for (size_t k = 0; k < known.size(); ++k) {
        // The index refers to the list passed in and not to the container, so tests can state an
        // order in terms of the elements they created.
        if (known[k] == entry.element) index = static_cast<int>(k);
      }
      out.push_back(index);
    }
    return out;
  }
  std::vector<RECT> Pending() {
    // The first call passes no buffer and only asks for the count, which then sizes the vector for
    // the second. With nothing pending both calls pass a capacity of 0.
    std::vector<RECT> rects(static_cast<size_t>(world->GetPendingRects(nullptr, 0)));
    world->GetPendingRects(rects.data(), static_cast<int>(rects.size()));
    return rects;
  }
  // These rectangles stay readable after the flush. They cannot tell whether another flush has
  // happened, which is why the tests also compare GetFlushCount.
  std::vector<RECT> LastFlush() {
    std::vector<RECT> rects(static_cast<size_t>(world->GetLastFlushRects(nullptr, 0)));
    world->GetLastFlushRects(rects.data(), static_cast<int>(rects.size()));
    return rects;
  }

  std::vector<std::unique_ptr<CHostFill, FillDeleter>> m_fills;
};

// The underscore keeps the type apart from the fixture's Order method, which would hide it inside
// the tests. Its braced lists stand in parentheses in the checks, since the macro would otherwise
// split them at the commas.
typedef std::vector<int> Order_;

TEST_F(ElementContainerTest, InsertElementPutsElementsAtTheBottomAndRecordsTheCode) {
  std::vector<IVisualElement*> e = Elements(3);
  EXPECT_EQ(container->InsertElement(e[0], 1, 2, 2), 1);
  EXPECT_EQ(container->InsertElement(e[1], 3, 4, 0), 1);
  // Index 0 is the bottom. The second insertion goes below the first and pushes it to index 1; the
  // codes 2 and 0 lead to the same place and are merely recorded.
  EXPECT_EQ(Order(e), (Order_{1, 0}));
  RefHostContainerEntry entry{};
  ASSERT_EQ(world->GetContainerEntry(1, &entry), 1);
  EXPECT_EQ(entry.element, e[0]);
  EXPECT_EQ(entry.insertCode, 2);
  EXPECT_EQ((std::vector<int>{entry.x, entry.y}), (std::vector<int>{1, 2}));
  ASSERT_EQ(world->GetContainerEntry(0, &entry), 1);
  EXPECT_EQ(entry.insertCode, 0);
  // The index equals the count of 2 and is therefore just past the end.
  EXPECT_EQ(world->GetContainerEntry(2, &entry), 0);
  EXPECT_EQ(world->GetContainerIndex(e[0]), 1);
  EXPECT_EQ(world->GetContainerIndex(e[2]), -1);
  EXPECT_EQ(world->GetContainerIndex(nullptr), -1);
}

// A refused insertion must change nothing: neither the order nor the position of the element that
// is already there. InsertElementAfter takes the anchor first and the new element second.
TEST_F(ElementContainerTest, AnElementIsInTheContainerOnlyOnce) {
  std::vector<IVisualElement*> e = Elements(2);
  container->InsertElement(e[0], 0, 0, 2);
  container->InsertElement(e[1], 0, 0, 2);
  EXPECT_EQ(container->InsertElement(e[0], 5, 5, 2), 0);
  EXPECT_EQ(container->InsertElementAfter(e[1], e[0], 5, 5), 0);
  EXPECT_EQ(container->InsertElement(nullptr, 5, 5, 2), 0);
  EXPECT_EQ(container->InsertElementAfter(e[1], nullptr, 5, 5), 0);
  EXPECT_EQ(Order(e), (Order_{1, 0}));
  POINT at{};
  container->GetElementPosition(e[0], &at);
  // The position is still (0, 0); the (5, 5) of the refused calls was not taken over.
  EXPECT_EQ((std::vector<LONG>{at.x, at.y}), (std::vector<LONG>{0, 0}));
}

TEST_F(ElementContainerTest, InsertElementAfterPlacesRightAfterTheAnchor) {
  std::vector<IVisualElement*> e = Elements(5);
  container->InsertElement(e[0], 0, 0, 2);
  EXPECT_EQ(container->InsertElementAfter(e[0], e[1], 0, 0), 1);
  EXPECT_EQ(container->InsertElementAfter(e[0], e[2], 0, 0), 1);
  EXPECT_EQ(container->InsertElementAfter(e[1], e[3], 0, 0), 1);
  EXPECT_EQ(container->InsertElementAfter(nullptr, e[4], 0, 0), 1);
  // The list grows as 0, then 0 1, then 0 2 1, because the newest follower stands directly behind
  // its anchor, then 0 2 1 3. The null anchor means the bottom and puts 4 in front.
  EXPECT_EQ(Order(e), (Order_{4, 0, 2, 1, 3}));
  RefHostContainerEntry entry{};
  world->GetContainerEntry(2, &entry);
  // An element placed by InsertElementAfter has no insert code of its own and reports -1.
  EXPECT_EQ(entry.insertCode, -1);
  IVisualElement* stranger = NewElement();
  // An anchor outside the container is refused, unlike a null anchor, and the count stays at 5.
  EXPECT_EQ(container->InsertElementAfter(stranger, NewElement(), 0, 0), 0);
  EXPECT_EQ(world->GetContainerCount(), 5);
}

TEST_F(ElementContainerTest, PositionsAreReadAndMoved) {
  IVisualElement* e = NewElement();
  container->InsertElement(e, 7, 8, 2);
  POINT at{};
  EXPECT_EQ(container->GetElementPosition(e, &at), 1);
  EXPECT_EQ((std::vector<LONG>{at.x, at.y}), (std::vector<LONG>{7, 8}));
  // Negative coordinates are kept as given. The two flags are stored with the entry, where the
  // check below reads them.
  EXPECT_EQ(container->MoveElement(e, -3, 40, 1, 0), 1);
  container->GetElementPosition(e, &at);
  EXPECT_EQ((std::vector<LONG>{at.x, at.y}), (std::vector<LONG>{-3, 40}));
  RefHostContainerEntry entry{};
  world->GetContainerEntry(0, &entry);
  EXPECT_EQ((std::vector<int>{entry.flagA, entry.flagB}), (std::vector<int>{1, 0}));
  // The nines show that a failing query leaves the caller's point alone.
  POINT untouched{9, 9};
  IVisualElement* stranger = NewElement();
  EXPECT_EQ(container->GetElementPosition(stranger, &untouched), 0);
  EXPECT_EQ(container->GetElementPosition(nullptr, &untouched), 0);
  EXPECT_EQ(container->GetElementPosition(e, nullptr), 0);
  EXPECT_EQ((std::vector<LONG>{untouched.x, untouched.y}), (std::vector<LONG>{9, 9}));
  EXPECT_EQ(container->MoveElement(stranger, 1, 1, 1, 1), 0);
}

// The first flag asks for a repaint of the box at the old position, the second at the new one. A
// 10 x 5 element moved from (0, 0) to (20, 30) gives {0, 0, 10, 5} and {20, 30, 30, 35}, the old
// place first.
TEST_F(ElementContainerTest, MoveFlagsRepaintTheOldAndTheNewPlace) {
  struct Case {
    int flagA, flagB;
    std::vector<RECT> flushed;
  } cases[] = {
      {0, 0, {}},
      {1, 0, {{0, 0, 10, 5}}},
      {0, 1, {{20, 30, 30, 35}}},
      {1, 1, {{0, 0, 10, 5}, {20, 30, 30, 35}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flagA << ", " << c.flagB);
    IVisualElement* e = NewElement();
    container->InsertElement(e, 0, 0, 2);
    // The open batch holds the rectangles back, so Pending() can read them before they are
    // flushed.
    tracker->BeginUpdate();
    container->MoveElement(e, 20, 30, c.flagA, c.flagB);
    EXPECT_EQ(Pending(), c.flushed);
    tracker->EndUpdate();
    // Without the removal, the elements of earlier cases would stay in the container during the
    // later ones.
    container->RemoveElement(e);
  }
}

// Each case starts from elements 0 to 5 in that z-order.
struct RangeCase {
  const char* name;
  int first, count, after;  // after -1: null
  int result;
  // The whole order expected afterwards; for a refused move it is the starting order.
  Order_ order;
};

// The range is taken out first and then put behind the anchor. For 1, 2 behind 4, the remaining 0
// 3 4 5 becomes 0 3 4 1 2 5. An anchor inside the range is refused, since it would leave along
// with it. A range that already stands behind its anchor succeeds without a change. Starting at 4,
// a count of 3 fails because just two elements are left.
const RangeCase kRangeCases[] = {
    {"range up after a later one", 1, 2, 4, 1, {0, 3, 4, 1, 2, 5}},
    {"range down after an earlier one", 3, 2, 0, 1, {0, 3, 4, 1, 2, 5}},
    {"range to the bottom", 2, 3, -1, 1, {2, 3, 4, 0, 1, 5}},
    {"range to the top", 0, 2, 5, 1, {2, 3, 4, 5, 0, 1}},
    {"already there", 2, 2, 1, 1, {0, 1, 2, 3, 4, 5}},
    {"the whole list to the bottom", 0, 6, -1, 1, {0, 1, 2, 3, 4, 5}},
    {"one element", 5, 1, 0, 1, {0, 5, 1, 2, 3, 4}},
    {"after an element of the range", 1, 3, 2, 0, {0, 1, 2, 3, 4, 5}},
    {"after the range's last element", 1, 3, 3, 0, {0, 1, 2, 3, 4, 5}},
    {"more than follow first", 4, 3, 0, 0, {0, 1, 2, 3, 4, 5}},
    {"count 0", 1, 0, 4, 0, {0, 1, 2, 3, 4, 5}},
    {"negative count", 1, -2, 4, 0, {0, 1, 2, 3, 4, 5}},
    {"first not in the container", 6, 1, 0, 0, {0, 1, 2, 3, 4, 5}},
    {"after not in the container", 1, 1, 6, 0, {0, 1, 2, 3, 4, 5}},
};

TEST_F(ElementContainerTest, MoveElementRangeMovesConsecutiveElementsBehindTheirNewPredecessor) {
  for (const RangeCase& c : kRangeCases) {
    SCOPED_TRACE(c.name);
    // The container is emptied from the last index down, so a removal does not shift the entries
    // still to be visited. The old fills themselves live on in the fixture.
    for (int i = world->GetContainerCount() - 1; i >= 0; --i) {
      RefHostContainerEntry entry{};
      world->GetContainerEntry(i, &entry);
      container->RemoveElement(entry.element);
    }
    std::vector<IVisualElement*> e = Elements(7);  // the seventh stays outside
    container->InsertElement(e[0], 0, 0, 2);
    // Chaining each element behind the one before gives 0 to 5 upwards. Repeated InsertElement
    // calls would build the reverse order.
    for (int i = 1; i < 6; ++i)
      container->InsertElementAfter(e[static_cast<size_t>(i - 1)], e[static_cast<size_t>(i)], 0, 0);
    IVisualElement* after = c.after < 0 ? nullptr : e[static_cast<size_t>(c.after)];
    EXPECT_EQ(container->MoveElementRange(e[static_cast<size_t>(c.first)], c.count, after),
              c.result);
    EXPECT_EQ(Order(e), c.order);
  }
  EXPECT_EQ(container->MoveElementRange(nullptr, 1, nullptr), 0);
}

TEST_F(ElementContainerTest, RemovingAnElementRepaintsWhereItWas) {
  std::vector<IVisualElement*> e = Elements(3);
  for (IVisualElement* element : e) container->InsertElement(element, 4, 6, 2);
  // The count is taken after the insertions, so the difference below belongs to the removal alone.
  int flushes = world->GetFlushCount();
  EXPECT_EQ(container->RemoveElement(e[1]), 1);
  EXPECT_EQ(Order(e), (Order_{2, 0}));
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
  // The element stood at (4, 6) and is 10 x 5, so its box ends at (14, 11). No batch is open, so
  // the removal flushes at once.
  EXPECT_EQ(LastFlush(), (std::vector<RECT>{{4, 6, 14, 11}}));
  EXPECT_EQ(container->RemoveElement(e[1]), 0);
  EXPECT_EQ(container->RemoveElement(nullptr), 0);
  // Removing an element that is already gone, or null, fails and causes no flush.
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
}

TEST_F(ElementContainerTest, AnInvalidatedElementRepaintsItsClippedBoxAtItsPlace) {
  IVisualElement* e = NewElement(10, 5);
  container->InsertElement(e, 20, 30, 2);
  EXPECT_EQ(tracker->InvalidateElement(e), 1);
  EXPECT_EQ(LastFlush(), (std::vector<RECT>{{20, 30, 30, 35}}));
  // The clip is in element coordinates. Cut to the 10 x 5 box it is {2, 1, 10, 3}, and moved by
  // (20, 30) it becomes the {22, 31, 30, 33} expected below.
  RECT clip{2, 1, 50, 3};
  e->SetClipRect(&clip);
  tracker->InvalidateElement(e);
  EXPECT_EQ(LastFlush(), (std::vector<RECT>{{22, 31, 30, 33}}));
  // A clip beside the box leaves nothing to repaint.
  RECT beside{20, 0, 30, 5};
  e->SetClipRect(&beside);
  int flushes = world->GetFlushCount();
  // The call still succeeds, because the element is in the container; there is just no area to
  // flush.
  EXPECT_EQ(tracker->InvalidateElement(e), 1);
  EXPECT_EQ(world->GetFlushCount(), flushes);
  // So does an element the container does not hold.
  IVisualElement* stranger = NewElement();
  EXPECT_EQ(tracker->InvalidateElement(stranger), 0);
  EXPECT_EQ(tracker->InvalidateElement(nullptr), 0);
  EXPECT_EQ(world->GetFlushCount(), flushes);
}

TEST_F(ElementContainerTest, NestedBatchesFlushOnceAtTheOutermostEnd) {
  IVisualElement* a = NewElement(10, 5);
  IVisualElement* b = NewElement(4, 4);
  container->InsertElement(a, 0, 0, 2);
  container->InsertElement(b, 50, 50, 2);
  int flushes = world->GetFlushCount();
  EXPECT_EQ(tracker->BeginUpdate(), 1);
  tracker->InvalidateElement(a);
  EXPECT_EQ(tracker->BeginUpdate(), 1);
  EXPECT_EQ(world->GetUpdateDepth(), 2);
  tracker->InvalidateElement(b);
  // The same box of a is already pending, so asking again adds no second entry.
  tracker->InvalidateElement(a);
  // The place is taken when asked: a move after the invalidation adds its own.
  container->MoveElement(a, 1, 0, 0, 0);
  // Both flags of the move were 0, so the move itself queued nothing. It is this call that adds
  // {1, 0, 11, 5}.
  tracker->InvalidateElement(a);
  // The inner end lowers the depth from 2 to 1 and leaves the rectangles waiting.
  EXPECT_EQ(tracker->EndUpdate(), 1);
  EXPECT_EQ(world->GetFlushCount(), flushes);
  // Entries keep the order in which they were first asked for. The two boxes of a overlap, but are
  // not merged into one.
  EXPECT_EQ(Pending(), (std::vector<RECT>{{0, 0, 10, 5}, {50, 50, 54, 54}, {1, 0, 11, 5}}));
  EXPECT_EQ(tracker->EndUpdate(), 1);
  EXPECT_EQ(world->GetUpdateDepth(), 0);
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
  // The flush empties the pending list and leaves its contents readable as the last flush.
  EXPECT_EQ(Pending(), std::vector<RECT>{});
  EXPECT_EQ(LastFlush(), (std::vector<RECT>{{0, 0, 10, 5}, {50, 50, 54, 54}, {1, 0, 11, 5}}));
}

TEST_F(ElementContainerTest, UnbalancedEndsAndEmptyBatchesFlushNothing) {
  int flushes = world->GetFlushCount();
  // An end without a begin fails and the depth stays 0. If it fell to -1, the next BeginUpdate
  // would only bring it back to 0 and its batch would not hold anything back.
  EXPECT_EQ(tracker->EndUpdate(), 0);
  EXPECT_EQ(world->GetUpdateDepth(), 0);
  tracker->BeginUpdate();
  tracker->EndUpdate();
  EXPECT_EQ(world->GetFlushCount(), flushes);
  // A later batch still works after the stray end.
  IVisualElement* a = NewElement();
  container->InsertElement(a, 0, 0, 2);
  tracker->BeginUpdate();
  tracker->InvalidateElement(a);
  // The count has not moved, so the insertion outside the batch caused no flush either.
  EXPECT_EQ(world->GetFlushCount(), flushes);
  tracker->EndUpdate();
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
}

TEST_F(ElementContainerTest, ARangeMoveRepaintsTheMovedElements) {
  IVisualElement* a = NewElement(10, 5);
  IVisualElement* b = NewElement(3, 3);
  container->InsertElement(a, 0, 0, 2);
  container->InsertElementAfter(a, b, 40, 40);
  tracker->BeginUpdate();
  // The null anchor sends b from the top to the bottom. Its position does not change, so it has
  // one box to repaint, and a, which was merely passed, is not repainted.
  EXPECT_EQ(container->MoveElementRange(b, 1, nullptr), 1);
  EXPECT_EQ(Pending(), (std::vector<RECT>{{40, 40, 43, 43}}));
  tracker->EndUpdate();
}

TEST_F(ElementContainerTest, TheRectangleCopiesAnswerTheFullCount) {
  IVisualElement* a = NewElement(10, 5);
  IVisualElement* b = NewElement(3, 3);
  container->InsertElement(a, 0, 0, 2);
  container->InsertElement(b, 40, 40, 2);
  tracker->BeginUpdate();
  tracker->InvalidateElement(a);
  tracker->InvalidateElement(b);
  RECT one[1] = {};
  // The answer is the number of rectangles that exist, not the number copied. A caller sees from 2
  // against a capacity of 1 that its buffer was too small.
  EXPECT_EQ(world->GetPendingRects(one, 1), 2);
  EXPECT_EQ(one[0], (RECT{0, 0, 10, 5}));
  // A negative capacity still gets the full count.
  EXPECT_EQ(world->GetPendingRects(one, -4), 2);
  tracker->EndUpdate();
}

TEST_F(ElementContainerTest, TheContainerHandsOutTheWindowsTimerService) {
  ITimerService* timers = container->GetTimerService();
  ASSERT_NE(timers, nullptr);
  // The pointers must be equal: the container passes on the window's own service and does not make
  // another.
  EXPECT_EQ(timers, world->GetHostWindow()->GetTimerService(1));
}

}  // namespace
}  // namespace zelvo_test

// The element tree through its slots: placing, sibling order, reparenting, flags,
// rectangles, MapRect, and what handles that name no element get.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "world/element_world.h"
#include "world_fixture.h"

namespace zelvo_test {

namespace {

// Drives the element tree through its slots and reads the outcome back as parents, sibling lists,
// flags and rectangles. A test builds the small tree it needs below the root, changes it, and
// compares both the return value and the resulting structure. Changes answer 1 or 0, links that
// lead nowhere read as -1, and a refused change must leave the tree as it was. Order is often read
// in both directions, since forward links can be right while backward ones are stale.
typedef std::vector<int> Handles;

class ElementTreeTest : public WorldTest {};

TEST_F(ElementTreeTest, TheWorldStartsWithOneRootCoveringTheWindow) {
  EXPECT_EQ(world->ElementCount(), 1);
  EXPECT_EQ(RectOf(root), (RECT{0, 0, 200, 100}));
  EXPECT_EQ(tree->GetParentHandle(root), -1);
  EXPECT_EQ(tree->GetFirstChild(root), -1);
  EXPECT_EQ(tree->IsShown(root), 1);
  EXPECT_EQ(host->GetVisualControl(root), nullptr);
  // A world needs a positive width and height: a zero width or a negative height gives null, not
  // an empty world.
  EXPECT_EQ(CreateElementWorld(0, 10), nullptr);
  EXPECT_EQ(CreateElementWorld(10, -1), nullptr);
}

TEST_F(ElementTreeTest, ChildrenWalkInOrderBothWays) {
  int a = Child(root), b = Child(root), c = Child(root);
  EXPECT_EQ(Children(root), (Handles{a, b, c}));
  // The backward result is compared in forward order too, so the same list checks the previous
  // links as well as the next ones.
  EXPECT_EQ(ChildrenBackwards(root), (Handles{a, b, c}));
  EXPECT_EQ(tree->GetPrevSibling(a), -1);
  EXPECT_EQ(tree->GetNextSibling(c), -1);
  EXPECT_EQ(tree->GetParentHandle(b), root);
  EXPECT_EQ(tree->GetFirstChild(a), -1);
  EXPECT_EQ(tree->GetLastChild(a), -1);
}

TEST_F(ElementTreeTest, ACreatedElementIsUnplacedUntilAdded) {
  // The root passed here is only recorded: it reads back as value 1, and the 5 as value 0, but no
  // link to it exists until AddChildElement.
  int h = host->CreateElement(5, root, nullptr, nullptr);
  EXPECT_EQ(Children(root), Handles{});
  EXPECT_EQ(tree->GetParentHandle(h), -1);
  EXPECT_EQ(RectOf(h), (RECT{0, 0, 0, 0}));
  int asked = 0;
  ASSERT_EQ(world->GetElementValue(h, 1, &asked), 1);
  EXPECT_EQ(asked, root);
  ASSERT_EQ(world->GetElementValue(h, 0, &asked), 1);
  EXPECT_EQ(asked, 5);
  // This one call both links the element and gives it its rectangle, which was all zero until now.
  EXPECT_EQ(tree->AddChildElement(root, h, RECT{1, 2, 3, 4}), 1);
  EXPECT_EQ(Children(root), Handles{h});
  EXPECT_EQ(RectOf(h), (RECT{1, 2, 3, 4}));
}

// Each case starts from root's children a, b, c, d and reorders them.
struct OrderCase {
  const char* name;
  // The lambdas capture nothing, so they convert to plain function pointers; the handles arrive as
  // an argument because each case makes new ones.
  int (*act)(IElementTree* tree, const Handles& k);  // k: a, b, c, d
  int result;
  // {3, 0, 1, 2} therefore means d, a, b, c.
  Handles order;  // indices into k
};

// Accepted moves come with result 1 even if the order stays the same; refused ones come with 0 and
// must keep {0, 1, 2, 3}. A predecessor of 0 means "no predecessor" and puts the element first,
// while -1 is refused.
const OrderCase kOrderCases[] = {
    {"first to first",
     [](IElementTree* t, const Handles& k) { return t->PlaceFirst(k[0]); },
     1,
     {0, 1, 2, 3}},
    {"last to first",
     [](IElementTree* t, const Handles& k) { return t->PlaceFirst(k[3]); },
     1,
     {3, 0, 1, 2}},
    {"first after last",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[0], k[3]); },
     1,
     {1, 2, 3, 0}},
    {"last after first",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[3], k[0]); },
     1,
     {0, 3, 1, 2}},
    {"middle after next",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[1], k[2]); },
     1,
     {0, 2, 1, 3}},
    {"after its own predecessor",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[2], k[1]); },
     1,
     {0, 1, 2, 3}},
    {"after 0 is first",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[2], 0); },
     1,
     {2, 0, 1, 3}},
    {"after itself",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[1], k[1]); },
     0,
     {0, 1, 2, 3}},
    {"after the parent",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[1], REFHOST_ROOT_HANDLE); },
     0,
     {0, 1, 2, 3}},
    {"after a stale handle",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[1], 999); },
     0,
     {0, 1, 2, 3}},
    {"after -1",
     [](IElementTree* t, const Handles& k) { return t->PlaceAfter(k[1], -1); },
     0,
     {0, 1, 2, 3}},
    {"stale first",
     [](IElementTree* t, const Handles&) { return t->PlaceFirst(999); },
     0,
     {0, 1, 2, 3}},
    {"the root first",
     [](IElementTree* t, const Handles&) { return t->PlaceFirst(REFHOST_ROOT_HANDLE); },
     0,
     {0, 1, 2, 3}},
};

TEST_F(ElementTreeTest, PlaceFirstAndPlaceAfterReorderSiblings) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.name);
    Handles k;
    // Clearing the root first leaves each case with exactly the four children made next.
    for (int h : Children(root)) world->DestroyElement(h);
    for (int i = 0; i < 4; ++i) k.push_back(Child(root));
    EXPECT_EQ(c.act(tree, k), c.result);
    Handles expected;
    // Turns indices into this case's handles: {1, 2, 3, 0} becomes b, c, d, a.
    for (int i : c.order) expected.push_back(k[static_cast<size_t>(i)]);
    EXPECT_EQ(Children(root), expected);
    EXPECT_EQ(ChildrenBackwards(root), expected);
  }
}

TEST_F(ElementTreeTest, PlacingAfterAnElementOfAnotherParentFails) {
  int p = Child(root), q = Child(root);
  int a = Child(p), b = Child(q);
  // Both handles are live, but b sits under q. PlaceAfter only reorders siblings and never moves
  // an element to another parent, so neither list changes.
  EXPECT_EQ(tree->PlaceAfter(a, b), 0);
  EXPECT_EQ(Children(p), Handles{a});
  EXPECT_EQ(Children(q), Handles{b});
}

TEST_F(ElementTreeTest, ReparentingMovesTheSubtreeToTheEndOfTheNewParent) {
  int p = Child(root), q = Child(root);
  int a = Child(p), b = Child(p), c = Child(p);
  int x = Child(q);
  // A child below b shows whether the subtree travels with it.
  int deep = Child(b);
  // b leaves from the middle of p's list, so a and c must be joined in both directions; p is read
  // both ways below for that reason.
  EXPECT_EQ(tree->SetParentElement(b, q), 1);
  EXPECT_EQ(Children(p), (Handles{a, c}));
  EXPECT_EQ(ChildrenBackwards(p), (Handles{a, c}));
  EXPECT_EQ(Children(q), (Handles{x, b}));
  EXPECT_EQ(tree->GetParentHandle(b), q);
  EXPECT_EQ(tree->GetParentHandle(deep), b);
  // Ancestry follows the new chain q, b, deep, and p is no longer on it.
  EXPECT_EQ(tree->IsAncestorOf(q, deep), 1);
  EXPECT_EQ(tree->IsAncestorOf(p, deep), 0);
  // Reparenting to the same parent keeps the child last.
  EXPECT_EQ(tree->SetParentElement(b, q), 1);
  EXPECT_EQ(Children(q), (Handles{x, b}));
  // x is first here, so the same parent is not a no-op: x is taken out and appended, turning x, b
  // into b, x.
  EXPECT_EQ(tree->SetParentElement(x, q), 1);
  EXPECT_EQ(Children(q), (Handles{b, x}));
  // 0 makes a root.
  EXPECT_EQ(tree->SetParentElement(b, 0), 1);
  // No parent is passed in as 0 but read back as -1.
  EXPECT_EQ(tree->GetParentHandle(b), -1);
  EXPECT_EQ(Children(q), Handles{x});
}

TEST_F(ElementTreeTest, ReparentingThatWouldMakeACycleFailsAndChangesNothing) {
  int p = Child(root), a = Child(p), b = Child(a);
  // The chain is p, a, b, so putting p under b would close a loop that upward walks could not
  // leave. An element under itself is the shortest such loop, and AddChildElement must refuse a
  // loop just as SetParentElement does.
  EXPECT_EQ(tree->SetParentElement(p, b), 0);
  EXPECT_EQ(tree->SetParentElement(p, p), 0);
  EXPECT_EQ(tree->AddChildElement(a, p, RECT{}), 0);
  EXPECT_EQ(tree->SetParentElement(a, 999), 0);
  EXPECT_EQ(tree->SetParentElement(999, p), 0);
  EXPECT_EQ(tree->GetParentHandle(p), root);
  EXPECT_EQ(tree->GetParentHandle(a), p);
  EXPECT_EQ(tree->GetParentHandle(b), a);
  EXPECT_EQ(Children(root), Handles{p});
}

TEST_F(ElementTreeTest, IsAncestorOfIsStrictAndFollowsTheWholeChain) {
  int p = Child(root), a = Child(p), b = Child(a), other = Child(root);
  EXPECT_EQ(tree->IsAncestorOf(root, b), 1);
  EXPECT_EQ(tree->IsAncestorOf(p, b), 1);
  EXPECT_EQ(tree->IsAncestorOf(a, b), 1);
  EXPECT_EQ(tree->IsAncestorOf(b, b), 0);
  EXPECT_EQ(tree->IsAncestorOf(b, p), 0);
  EXPECT_EQ(tree->IsAncestorOf(other, b), 0);
  EXPECT_EQ(tree->IsAncestorOf(p, 999), 0);
  // 0 stands for "no parent" in SetParentElement and for the window in MapRect, but here it is an
  // ancestor of nothing, and neither is -1.
  EXPECT_EQ(tree->IsAncestorOf(0, b), 0);
  EXPECT_EQ(tree->IsAncestorOf(-1, b), 0);
}

TEST_F(ElementTreeTest, AnElementIsShownOnlyWhileItAndEveryAncestorAreVisible) {
  int p = Child(root), a = Child(p), b = Child(a);
  EXPECT_EQ(tree->IsShown(b), 1);
  EXPECT_EQ(tree->SetVisibleFlag(p, 0), 1);
  EXPECT_EQ(tree->IsShown(b), 0);
  EXPECT_EQ(tree->IsShown(p), 0);
  // Hiding p changes what IsShown answers for b, not b's own flag, so showing p again brings b
  // back without touching it.
  EXPECT_EQ(tree->GetVisibleFlag(b), 1);
  EXPECT_EQ(tree->GetVisibleFlag(p), 0);
  // A non-zero value other than 1 is accepted and reads back as 1.
  EXPECT_EQ(tree->SetVisibleFlag(p, 7), 1);
  EXPECT_EQ(tree->GetVisibleFlag(p), 1);
  EXPECT_EQ(tree->IsShown(b), 1);
  EXPECT_EQ(tree->SetVisibleFlag(b, 0), 1);
  EXPECT_EQ(tree->IsShown(a), 1);
  EXPECT_EQ(tree->IsShown(b), 0);
  // Moving a visible element under a hidden one hides it.
  int c = Child(root);
  tree->SetVisibleFlag(c, 0);
  // a keeps its own flag at 1 and is hidden only through its new parent c.
  EXPECT_EQ(tree->SetParentElement(a, c), 1);
  EXPECT_EQ(tree->IsShown(a), 0);
  EXPECT_EQ(tree->GetVisibleFlag(a), 1);
}

TEST_F(ElementTreeTest, EnabledIsTheElementsOwnFlag) {
  int p = Child(root), a = Child(p);
  EXPECT_EQ(tree->IsEnabled(a), 1);
  // The setter's sense is the opposite of the getter's: 1 here makes IsEnabled answer 0. Unlike
  // visibility, it does not reach down to a.
  EXPECT_EQ(tree->SetDisabled(p, 1), 1);
  EXPECT_EQ(tree->IsEnabled(p), 0);
  EXPECT_EQ(tree->IsEnabled(a), 1);
  EXPECT_EQ(tree->SetDisabled(p, 0), 1);
  EXPECT_EQ(tree->IsEnabled(p), 1);
}

TEST_F(ElementTreeTest, TreeFlagsAndRectangleFlagsAreKeptPerElement) {
  int a = Child(root), b = Child(root);
  // Unlike the visible flag, these keep the number given. They read back as value 2 for flag A and
  // value 3 for flag B, and the last argument of SetElementRect as value 5.
  EXPECT_EQ(tree->SetTreeFlagA(a, 3), 1);
  EXPECT_EQ(tree->SetTreeFlagB(b, 4), 1);
  RECT rect{1, 1, 2, 2};
  EXPECT_EQ(tree->SetElementRect(b, &rect, 6), 1);
  int value = -1;
  world->GetElementValue(a, 2, &value);
  EXPECT_EQ(value, 3);
  world->GetElementValue(b, 2, &value);
  EXPECT_EQ(value, 0);
  world->GetElementValue(b, 3, &value);
  EXPECT_EQ(value, 4);
  world->GetElementValue(b, 5, &value);
  EXPECT_EQ(value, 6);
  // Reset to -1 so that the two failing reads, an unknown index and an unknown handle, can be seen
  // to leave the output alone.
  value = -1;
  EXPECT_EQ(world->GetElementValue(b, 6, &value), 0);
  EXPECT_EQ(world->GetElementValue(999, 0, &value), 0);
  EXPECT_EQ(value, -1);
}

TEST_F(ElementTreeTest, RectanglesAreKeptWithNegativeSidesTakenAsZero) {
  // Right 5 lies left of 10, a width of -5, and the height is -5 too. Both count as 0, so right
  // and bottom move to left and top: {10, 20, 10, 20}.
  int a = Child(root, RECT{10, 20, 5, 15});
  EXPECT_EQ(RectOf(a), (RECT{10, 20, 10, 20}));
  // A negative position is kept; only negative sides are changed.
  RECT rect{-5, -6, 30, 40};
  EXPECT_EQ(tree->SetElementRect(a, &rect, 0), 1);
  EXPECT_EQ(RectOf(a), rect);
  EXPECT_EQ(tree->SetElementRect(a, nullptr, 0), 0);
  EXPECT_EQ(RectOf(a), rect);
  RECT out{};
  EXPECT_EQ(tree->GetElementRect(a, 0, &out), &out);
  EXPECT_EQ(tree->GetElementRect(a, 0, nullptr), nullptr);
}

TEST_F(ElementTreeTest, MapRectConvertsBetweenElementsAndTheWindow) {
  int p = Child(root, RECT{10, 20, 110, 80});
  int a = Child(p, RECT{5, 6, 50, 60});
  int q = Child(root, RECT{100, 0, 150, 50});
  // a lies at (10 + 5, 20 + 6) = (15, 26) in the window, so {1, 1, 3, 3} in a is {16, 27, 18, 29}
  // there. For q, its origin (100, 0) is then taken off, giving {-84, 27, -82, 29}. The root, 0
  // and -1 give the same result as targets because the root lies at the window's origin.
  struct Case {
    int from, to;
    RECT expected;
  } cases[] = {
      {a, p, {6, 7, 8, 9}},       {a, root, {16, 27, 18, 29}}, {a, 0, {16, 27, 18, 29}},
      {a, -1, {16, 27, 18, 29}},  {p, a, {-4, -5, -2, -3}},    {0, a, {-14, -25, -12, -23}},
      {a, q, {-84, 27, -82, 29}}, {a, a, {1, 1, 3, 3}},
  };
  for (const Case& c : cases) {
    RECT rect{1, 1, 3, 3};
    EXPECT_EQ(tree->MapRect(c.from, c.to, &rect), 1) << c.from << " to " << c.to;
    EXPECT_EQ(rect, c.expected) << c.from << " to " << c.to;
  }
  RECT rect{1, 1, 3, 3};
  EXPECT_EQ(tree->MapRect(999, a, &rect), 0);
  EXPECT_EQ(tree->MapRect(a, 999, &rect), 0);
  // A failed mapping must not leave the rectangle half converted.
  EXPECT_EQ(rect, (RECT{1, 1, 3, 3}));
  EXPECT_EQ(tree->MapRect(a, p, nullptr), 0);
}

TEST_F(ElementTreeTest, MapRectSaturatesInsteadOfOverflowing) {
  // Between these two, the x offset is INT_MAX - 1 less INT_MIN and the y offset INT_MIN + 1 less
  // INT_MAX - 1, both beyond int. Each edge is held at the nearest limit, so the result loses its
  // width and height.
  int distant = Child(root, RECT{INT_MAX - 1, INT_MIN + 1, INT_MAX, INT_MIN + 2});
  int opposite = Child(root, RECT{INT_MIN, INT_MAX - 1, INT_MIN + 1, INT_MAX});
  RECT rect{0, 0, 1, 1};
  EXPECT_EQ(tree->MapRect(distant, opposite, &rect), 1);
  EXPECT_EQ(rect, (RECT{INT_MAX, INT_MIN, INT_MAX, INT_MIN}));
}

TEST_F(ElementTreeTest, HandlesThatNameNoElementGetTheFailureValues) {
  int gone = Child(root, RECT{1, 2, 3, 4});
  // Destroying gone takes its child along, so both handles belong in the list of dead ones below.
  int child = Child(gone);
  EXPECT_EQ(world->DestroyElement(gone), 1);
  EXPECT_EQ(world->DestroyElement(gone), 0);
  EXPECT_EQ(Children(root), Handles{});
  for (int h : {0, -1, gone, child, 999, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(tree->GetParentHandle(h), -1);
    EXPECT_EQ(tree->GetFirstChild(h), -1);
    EXPECT_EQ(tree->GetLastChild(h), -1);
    EXPECT_EQ(tree->GetNextSibling(h), -1);
    EXPECT_EQ(tree->GetPrevSibling(h), -1);
    EXPECT_EQ(tree->IsShown(h), 0);
    EXPECT_EQ(tree->GetVisibleFlag(h), 0);
    EXPECT_EQ(tree->IsEnabled(h), 0);
    EXPECT_EQ(tree->IsAncestorOf(h, root), 0);
    EXPECT_EQ(tree->SetVisibleFlag(h, 1), 0);
    EXPECT_EQ(tree->SetDisabled(h, 1), 0);
    EXPECT_EQ(tree->SetTreeFlagA(h, 1), 0);
    EXPECT_EQ(tree->SetTreeFlagB(h, 1), 0);
    EXPECT_EQ(tree->PlaceFirst(h), 0);
    EXPECT_EQ(tree->AddRootElement(h, RECT{}), 0);
    EXPECT_EQ(tree->AddChildElement(root, h, RECT{}), 0);
    RECT rect{7, 7, 7, 7};
    EXPECT_EQ(tree->SetElementRect(h, &rect, 0), 0);
    // The pointer comes back even for a dead handle, so it does not tell success from failure;
    // only the untouched rectangle does.
    EXPECT_EQ(tree->GetElementRect(h, 0, &rect), &rect);
    EXPECT_EQ(rect, (RECT{7, 7, 7, 7}));
    // The child is made under the root before the call fails, so each of the seven handles leaves
    // one live element behind.
    EXPECT_EQ(tree->AddChildElement(h, Child(root), RECT{}), 0);
  }
  // The root plus one child from each pass of the loop.
  EXPECT_EQ(world->ElementCount(), 1 + 7);
}

TEST_F(ElementTreeTest, HandlesAreNeverReused) {
  int a = Child(root);
  world->DestroyElement(a);
  int b = Child(root);
  // A handle kept after its element is destroyed must not come to name a newer one.
  EXPECT_NE(a, b);
  EXPECT_EQ(tree->GetParentHandle(a), -1);
  EXPECT_EQ(tree->GetParentHandle(b), root);
}

}  // namespace
}  // namespace zelvo_test

// The controls behind the element's relatives, and the element's state as the
// tree holds it.
#include <gtest/gtest.h>

#include "control_world_fixture.h"

namespace zelvo_test {
namespace {

// P has children A, an element without a control, and B; A has G.
class ControlTreeTest : public WorldControlTest {
 protected:
  // The order of creation fixes the order of siblings under P: A, the bare element, B. A failed
  // ASSERT here keeps the test body from running, so the tests can use the pointers without
  // checking them again.
  void SetUp() override {
    WorldControlTest::SetUp();
    ASSERT_NE(p = Make("P", nullptr, {0, 0, 100, 100}), nullptr);
    ASSERT_NE(a = Make("A", p, {0, 0, 10, 10}), nullptr);
    ASSERT_NE(g = Make("G", a, {0, 0, 5, 5}), nullptr);
    bare = host->CreateElement(0, p->GetHandle(), nullptr, nullptr);
    ASSERT_NE(bare, 0);
    // The bare element gets its place in the tree by this separate call, made before B so that it
    // stands between A and B.
    tree->AddChildElement(p->GetHandle(), bare, RECT{20, 20, 40, 40});
    ASSERT_NE(b = Make("B", p, {50, 0, 60, 10}), nullptr);
  }
  CWorldOwner *p = nullptr, *a = nullptr, *g = nullptr, *b = nullptr;
  int bare = 0;
};

// The expected pointers are the owners, not their control bases. A relative without a control
// gives null and is not skipped: A's next sibling is the bare element, so the answer is null and
// not B.
TEST_F(ControlTreeTest, RelativesAreTheControlsTheHostKnowsForThem) {
  struct Case {
    const char* what;
    IVisualControl* got;
    IVisualControl* expected;
  };
  const Case cases[] = {
      {"P's first child", p->GetFirstChild(), a},
      {"P's last child", p->GetLastChild(), b},
      {"A's parent", a->GetParent(), p},
      {"G's parent", g->GetParent(), a},
      {"a root's parent", p->GetParent(), nullptr},
      {"A's next sibling has no control", a->GetNextSibling(), nullptr},
      {"B's previous sibling has no control", b->GetPrevSibling(), nullptr},
      {"B has no next sibling", b->GetNextSibling(), nullptr},
      {"A has no previous sibling", a->GetPrevSibling(), nullptr},
      {"G has no children", g->GetFirstChild(), nullptr},
      {"nor a last one", g->GetLastChild(), nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(a->control->GetParentHandle(), p->GetHandle());
  EXPECT_EQ(p->control->GetParentHandle(), 0) << "the tree's -1 becomes 0";
}

// Visibility is inherited while enabling is not: clearing P's flag hides G two levels down, but
// disabling P leaves G's IsEnabled at 1.
TEST_F(ControlTreeTest, StateIsTheTreesAndAncestryIsStrict) {
  tree->SetVisibleFlag(p->GetHandle(), 0);
  tree->SetDisabled(p->GetHandle(), 1);
  EXPECT_EQ(g->IsVisible(), 0) << "hidden with its ancestor";
  EXPECT_EQ(p->IsVisible(), 0);
  EXPECT_EQ(g->IsEnabled(), 1) << "the element's own enable state";
  EXPECT_EQ(p->IsEnabled(), 0);
  tree->SetVisibleFlag(p->GetHandle(), 1);
  EXPECT_EQ(g->IsVisible(), 1);

  EXPECT_NE(p->IsAncestorOf(g->GetHandle()), 0);
  // Ancestry goes by elements, so one without a control counts as a descendant too.
  EXPECT_NE(p->IsAncestorOf(bare), 0);
  EXPECT_EQ(a->IsAncestorOf(p->GetHandle()), 0);
  // Strict means that a control is not its own ancestor; a sibling and handle 0 are refused as
  // well.
  EXPECT_EQ(a->IsAncestorOf(a->GetHandle()), 0);
  EXPECT_EQ(a->IsAncestorOf(b->GetHandle()), 0);
  EXPECT_EQ(p->IsAncestorOf(0), 0);
}

TEST_F(ControlTreeTest, BeforeCreateAndForAStaleElementEverythingIsNone) {
  COwner unused;
  // This control has its host objects but no element, so the answers must come out as null or 0
  // without one.
  CTestControl* lone = NewControl(unused);
  lone->ApplyProperties(HostSet());
  EXPECT_EQ(lone->GetParent(), nullptr);
  EXPECT_EQ(lone->GetFirstChildControl(), nullptr);
  EXPECT_EQ(lone->GetParentHandle(), 0);
  EXPECT_EQ(lone->IsVisible(), 0);
  EXPECT_EQ(lone->IsEnabled(), 0);
  EXPECT_EQ(lone->IsAncestorOf(p->GetHandle()), 0);

  // Only the element goes; the owner and control objects live on until TearDown. Their answers
  // must therefore follow the tree and not something remembered from Create.
  world->DestroyElement(a->GetHandle());
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(a->GetFirstChild(), nullptr);
  EXPECT_EQ(a->GetNextSibling(), nullptr);
  EXPECT_EQ(a->control->GetParentHandle(), 0);
  EXPECT_EQ(a->IsVisible(), 0);
  EXPECT_EQ(a->IsAncestorOf(g->GetHandle()), 0);
}

}  // namespace
}  // namespace zelvo_test

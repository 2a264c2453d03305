// The paint order across controls: where a new element goes among its
// relatives' elements, the searches that find a subtree's elements, and the
// moves of a whole subtree when a control changes its place among siblings.
#include <gtest/gtest.h>

#include "attach_fixture.h"

namespace zelvo_test {
namespace {

// P with a top element TP, and under it A (with a top element TA and a child
// A1), B (no elements) and C, all shown. Paint order:
// LP, LA, LA1, TA, LC, TP (L: the control's layer).
class ControlZOrderTest : public AttachTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AttachTest::SetUp());
    p = Made(nullptr, RECT{0, 0, 180, 90});
    a = Made(p, RECT{10, 10, 60, 60});
    a1 = Made(a, RECT{5, 5, 25, 25});
    b = Made(p, RECT{70, 10, 100, 60});
    c = Made(p, RECT{110, 10, 170, 60});
    tp = Element(180, 90);
    ta = Element(50, 50);
    p->extras = {{tp, 0, 0, 1}};
    a->extras = {{ta, 0, 0, 1}};
    ASSERT_EQ(world->AttachControls(p->GetHandle()), 5);
    b->DetachElement(LayerOf(b));
  }
  std::vector<IVisualElement*> Order(std::initializer_list<IVisualElement*> elements) {
    return std::vector<IVisualElement*>(elements);
  }
  int H(CTestControl* control) { return control->GetHandle(); }
  std::vector<int> Children(int parent) {
    std::vector<int> out;
    for (int h = tree->GetFirstChild(parent); h != -1 && out.size() < 16;
         h = tree->GetNextSibling(h))
      out.push_back(h);
    return out;
  }

  CTestControl *p = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr, *c = nullptr;
  CTestElement *tp = nullptr, *ta = nullptr;
};

TEST_F(ControlZOrderTest, AttachingInTreeOrderGivesThePaintOrder) {
  EXPECT_EQ(ContainerOrder(), Order({LayerOf(p), LayerOf(a), LayerOf(a1), ta, LayerOf(c), tp}));
  EXPECT_EQ(EntryOf(LayerOf(p)).insertCode, 2) << "the first normal element has no predecessor";
}

struct AnchorCase {
  const char* name;
  int control;  // 0 p, 1 a, 2 a1, 3 b, 4 c
  int bTop;
  int predecessor;  // index into the scene's paint order
};

class ControlAnchorTest : public ControlZOrderTest,
                          public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(ControlAnchorTest, ANewElementGoesRightAfterThePredecessorInPaintOrder) {
  const AnchorCase& k = GetParam();
  const std::vector<IVisualElement*> scene = ContainerOrder();
  CTestControl* controls[] = {p, a, a1, b, c};
  CTestElement* added = Element(4, 4);
  controls[k.control]->AttachElementAt(added, 0, 0, k.bTop);
  EXPECT_EQ(world->GetContainerIndex(added), world->GetContainerIndex(scene[k.predecessor]) + 1);
  EXPECT_EQ(EntryOf(added).insertCode, -1) << "placed after an anchor";
}

INSTANTIATE_TEST_SUITE_P(
    Scene, ControlAnchorTest,
    ::testing::Values(
        // B's normal list is empty: its previous sibling's top element is below it.
        AnchorCase{"NormalAfterThePreviousSiblingsTopElement", 3, 0, 3},
        AnchorCase{"NormalAfterTheOwnLastNormal", 4, 0, 4},
        AnchorCase{"NormalOfAParentAfterItsLayerBelowTheChildren", 0, 0, 0},
        AnchorCase{"TopAfterTheOwnLastTop", 1, 1, 3},
        AnchorCase{"TopWithoutTopsOrChildrenAfterTheOwnLastNormal", 2, 1, 2},
        AnchorCase{"TopWithoutElementsAfterWhatLiesBelow", 3, 1, 3},
        AnchorCase{"TopOfTheParentAfterItsTopmost", 0, 1, 5}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST_F(ControlZOrderTest, ExcludedSiblingsAreSkipped) {
  world->SetExcluded(H(a), 1);
  CTestElement* added = Element(4, 4);
  b->AttachElementAt(added, 0, 0, 0);
  EXPECT_EQ(world->GetContainerIndex(added), world->GetContainerIndex(LayerOf(p)) + 1)
      << "past the excluded A to the parent's layer";
  EXPECT_EQ(p->FindTopElementBelow(H(a)), nullptr) << "nothing lies below an excluded element";
  EXPECT_EQ(p->CountElementsInSubtree(H(a)), 0);
  EXPECT_EQ(p->CountElementsInSubtree(H(p)), 4) << "LP, TP, LC and the new element";
}

TEST_F(ControlZOrderTest, TheSearchesFollowThePaintOrder) {
  EXPECT_EQ(p->FindTopElementInSubtree(H(p)), tp);
  EXPECT_EQ(p->FindTopElementInSubtree(H(a)), ta);
  EXPECT_EQ(p->FindTopElementInSubtree(H(a1)), LayerOf(a1));
  EXPECT_EQ(p->FindTopElementInSubtree(H(b)), nullptr);
  EXPECT_EQ(p->FindTopElementBelow(H(c)), ta) << "B has nothing, A's top is next";
  EXPECT_EQ(p->FindTopElementBelow(H(a)), LayerOf(p));
  EXPECT_EQ(p->FindTopElementBelow(H(a1)), LayerOf(a));
  EXPECT_EQ(p->FindTopElementBelow(H(p)), nullptr);
  EXPECT_EQ(p->FindBottomElementInSubtree(H(p)), LayerOf(p));
  EXPECT_EQ(p->FindBottomElementInSubtree(H(a)), LayerOf(a));
  EXPECT_EQ(p->FindBottomElementInSubtree(H(b)), nullptr);
  EXPECT_EQ(p->CountElementsInSubtree(H(p)), 6);
  EXPECT_EQ(p->CountElementsInSubtree(H(a)), 3);
  EXPECT_EQ(p->CountElementsInSubtree(H(b)), 0);
}

TEST_F(ControlZOrderTest, ACountReachesControlsBelowAnElementWithoutOne) {
  // A plain host element between B and a control of its own: the searches walk
  // through it, so the count must too, or a move would leave elements behind.
  const int plain = host->CreateElement(0, H(b), nullptr, nullptr);
  ASSERT_EQ(tree->AddChildElement(H(b), plain, RECT{0, 0, 10, 10}), 1);
  CTestControl* deep = Made(nullptr, RECT{0, 0, 5, 5});
  ASSERT_EQ(tree->SetParentElement(H(deep), plain), 1);
  Show(deep);
  EXPECT_EQ(p->FindBottomElementInSubtree(H(b)), LayerOf(deep));
  EXPECT_EQ(p->CountElementsInSubtree(H(b)), 1);

  EXPECT_EQ(b->SetZOrder(0), 1);
  EXPECT_EQ(ContainerOrder(),
            Order({LayerOf(p), LayerOf(deep), LayerOf(a), LayerOf(a1), ta, LayerOf(c), tp}));
}

TEST_F(ControlZOrderTest, SetZOrderMovesTheWholeSubtreesElements) {
  EXPECT_EQ(a->SetZOrder(H(c)), 1);
  EXPECT_EQ(Children(H(p)), (std::vector<int>{H(b), H(c), H(a)}));
  EXPECT_EQ(ContainerOrder(), Order({LayerOf(p), LayerOf(c), LayerOf(a), LayerOf(a1), ta, tp}));

  EXPECT_EQ(a->SetZOrder(0), 1) << "0 places it first";
  EXPECT_EQ(Children(H(p)), (std::vector<int>{H(a), H(b), H(c)}));
  EXPECT_EQ(ContainerOrder(), Order({LayerOf(p), LayerOf(a), LayerOf(a1), ta, LayerOf(c), tp}));
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

TEST_F(ControlZOrderTest, BringToTopRaisesAControlAboveItsLastSibling) {
  EXPECT_EQ(a->BringToTop(), 1);
  EXPECT_EQ(Children(H(p)), (std::vector<int>{H(b), H(c), H(a)}));
  EXPECT_EQ(ContainerOrder(), Order({LayerOf(p), LayerOf(c), LayerOf(a), LayerOf(a1), ta, tp}));

  const std::vector<IVisualElement*> before = ContainerOrder();
  EXPECT_EQ(a->BringToTop(), 1) << "already the last child";
  EXPECT_EQ(ContainerOrder(), before);
}

TEST_F(ControlZOrderTest, BringToTopOfARootChangesNothing) {
  // A root has no siblings here: placing it after "none" would have sent its
  // subtree's elements to the bottom of the container.
  CTestControl* other = Made(nullptr, RECT{0, 0, 10, 10});
  Show(other);
  const std::vector<IVisualElement*> before = ContainerOrder();
  EXPECT_EQ(p->BringToTop(), 0);
  EXPECT_EQ(ContainerOrder(), before);
}

}  // namespace
}  // namespace zelvo_test

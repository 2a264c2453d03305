// The visible part of a control, cut by each parent control's visible part.
#include <gtest/gtest.h>

#include "control_fixture.h"

namespace zelvo_test {
namespace {

class ControlClipTest : public ControlTest {
 protected:
  // A control created under parentOwner (null: a root) with rect in its
  // parent's coordinates.
  CTestControl* Placed(COwner& o, COwner* parentOwner, RECT rect) {
    CTestControl* c = NewControl(o);
    c->ApplyProperties(HostSetAt(rect));
    EXPECT_EQ(c->Create(0, parentOwner), 1);
    return c;
  }
  static RECT ClipOf(CTestControl* c) {
    RECT clip{-9, -9, -9, -9};
    c->GetClipRect(&clip);
    return clip;
  }
};

TEST_F(ControlClipTest, EachControlIsCutByItsParentsVisiblePart) {
  // Parent 100 x 50; the child sticks out to the right, the grandchild above.
  COwner childOwner, grandOwner;
  CTestControl* parent = Placed(owner, nullptr, {10, 10, 110, 60});
  CTestControl* child = Placed(childOwner, &owner, {80, 20, 150, 40});
  CTestControl* grand = Placed(grandOwner, &childOwner, {10, -5, 30, 10});
  EXPECT_EQ(ClipOf(parent), (RECT{0, 0, 100, 50})) << "no parent control: its own rectangle";
  EXPECT_EQ(ClipOf(child), (RECT{0, 0, 20, 20}));
  EXPECT_EQ(ClipOf(grand), (RECT{0, 5, 10, 15}));
}

TEST_F(ControlClipTest, AFloatingControlIsNotCutByItsParent) {
  COwner childOwner;
  Placed(owner, nullptr, {0, 0, 100, 50});
  CTestControl* child = Placed(childOwner, &owner, {90, 40, 130, 70});
  EXPECT_EQ(ClipOf(child), (RECT{0, 0, 10, 10}));
  child->SetFloating(1);
  EXPECT_EQ(child->IsFloating(), 1);
  EXPECT_EQ(ClipOf(child), (RECT{0, 0, 40, 30}));
  child->SetFloating(0);
  EXPECT_EQ(ClipOf(child), (RECT{0, 0, 10, 10}));
}

TEST_F(ControlClipTest, AChildOutsideItsParentOrOfNoSizeIsClippedAway) {
  COwner outsideOwner, flatOwner;
  Placed(owner, nullptr, {0, 0, 100, 50});
  CTestControl* outside = Placed(outsideOwner, &owner, {200, 200, 220, 220});
  CTestControl* flat = Placed(flatOwner, &owner, {10, 10, 10, 30});
  EXPECT_EQ(ClipOf(outside), (RECT{0, 0, 0, 0}));
  EXPECT_EQ(ClipOf(flat), (RECT{0, 0, 0, 0}));
}

TEST_F(ControlClipTest, GetClipRectWithoutBufferAnswersNull) {
  EXPECT_EQ(control->GetClipRect(nullptr), nullptr);
}

}  // namespace
}  // namespace zelvo_test

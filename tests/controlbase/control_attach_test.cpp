// A control's visual elements in the world's container: the layer first, each
// new element after the right predecessor in the paint order, places, clips and
// offsets kept as the control moves, detaching, and the point test.
#include <gtest/gtest.h>

#include "attach_fixture.h"

namespace zelvo_test {
namespace {

// Attaches controls to the reference world's container and checks what the container, the
// control's element lists and the elements hold afterwards. A typical test makes a control, lists
// extra elements, calls Show, then moves, detaches or hit-tests and reads the entries back.
// Container entries are in window coordinates and element clips in the element's own, so an offset
// is added to the control's corner for the first and subtracted from the control's clip for the
// second. Tests that call SetContainer instead of Show get a container without the layer being
// attached.
typedef AttachTest ControlAttachTest;

TEST_F(ControlAttachTest, TheLayerIsAttachedFirstAtTheControlsPlaceAndSize) {
  CTestControl* parent = Made(nullptr, RECT{10, 20, 110, 70});
  CTestControl* child = Made(parent, RECT{5, 6, 45, 26});
  IPropertySet* value = NewSet();
  value->SetUInt(PID_HOST_VALUE, 77);
  child->ApplyProperties(value);
  child->calls.clear();
  const int flushes = world->GetFlushCount();

  EXPECT_EQ(world->AttachControls(parent->GetHandle()), 2);

  EXPECT_EQ(ContainerOrder(), (std::vector<IVisualElement*>{LayerOf(parent), LayerOf(child)}));
  const RefHostContainerEntry entry = EntryOf(LayerOf(child));
  // The child's corner is added to its parent's: 10 + 5 and 20 + 6.
  EXPECT_EQ(entry.x, 15);
  EXPECT_EQ(entry.y, 26);
  EXPECT_EQ(LayerOf(child)->GetWidth(), 40);
  EXPECT_EQ(LayerOf(child)->GetHeight(), 20);
  EXPECT_EQ(child->GetFirstNormalElement(), LayerOf(child));
  EXPECT_EQ(child->GetElementCount(), 1);
  // attachedAt is in window coordinates and attachedClip in the control's own, so the same 40 x 20
  // area starts at 0, 0 in the second.
  EXPECT_EQ(child->attachedAt, (RECT{15, 26, 55, 46}));
  EXPECT_EQ(child->attachedClip, (RECT{0, 0, 40, 20}));
  // The order matters: an element takes its clip from the control as it is attached, so the clip
  // must be ready before the attach hook runs.
  EXPECT_EQ(child->calls, (std::vector<std::string>{"UpdateClip", "OnAttachElements"}));
  EXPECT_EQ(world->GetFlushCount(), flushes + 1) << "the layers are repainted in one batch";
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

TEST_F(ControlAttachTest, ElementsTakeTheHostValueTheVisibilityAndTheClipInTheirOwnCoordinates) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 50, 40});
  IPropertySet* value = NewSet();
  value->SetUInt(PID_HOST_VALUE, 9);
  c->ApplyProperties(value);
  CTestElement* shown = Element(10, 10);
  c->extras = {{shown, 4, 3, 0}};
  Show(c);
  EXPECT_EQ(shown->hostValue, 9);
  // The control's clip 0,0,50,40 moved back by the offset 4, 3.
  EXPECT_EQ(shown->clip, (RECT{-4, -3, 46, 37}));
  EXPECT_EQ(EntryOf(shown).x, 4);
  EXPECT_EQ(EntryOf(shown).y, 3);

  tree->SetVisibleFlag(c->GetHandle(), 0);
  CTestElement* late = Element(10, 10);
  // Set to 1 beforehand so that the 0 checked below has to come from attaching.
  late->parentVisible = 1;
  c->AttachElementAt(late, 0, 0, 1);
  EXPECT_EQ(late->parentVisible, 0) << "a hidden control's new element starts hidden";
  EXPECT_EQ(c->GetLastTopElement(), late);
}

// With a container but no layer, the first element has nothing to go after. The last argument of
// AttachElementAt picks the list, and that decides the code: 0 for a top element, 2 for a normal
// one.
TEST_F(ControlAttachTest, WithoutAPredecessorTheContainerGetsTheListsPlacementCode) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 30, 30});
  c->SetContainer(world->GetContainer(), world->GetUpdateTracker());
  CTestElement* top = Element(5, 5);
  CTestElement* normal = Element(5, 5);
  c->AttachElementAt(top, 0, 0, 1);
  EXPECT_EQ(EntryOf(top).insertCode, 0);
  // Taken out again so that the normal element finds no predecessor either.
  c->DetachElement(top);
  c->AttachElementAt(normal, 0, 0, 0);
  EXPECT_EQ(EntryOf(normal).insertCode, 2);
}

TEST_F(ControlAttachTest, AttachingTwiceAddsNothingTwice) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 30, 30});
  CTestElement* extra = Element(5, 5);
  c->extras = {{extra, 0, 0, 1}};
  Show(c);
  RECT place{0, 0, 30, 30};
  c->AttachToContainer(&place);
  // A different offset and the other list do not make it a second element: the count stays at the
  // layer plus this one.
  c->AttachElementAt(extra, 2, 2, 0);
  EXPECT_EQ(c->GetElementCount(), 2);
  EXPECT_EQ(world->GetContainerCount(), 2);
  EXPECT_EQ(world->AttachControls(c->GetHandle()), 0) << "a control with a container is left";

  // A single detach clears both the list and the container, so the repeated attach left no
  // duplicate entry.
  c->DetachElement(extra);
  EXPECT_EQ(c->GetElementCount(), 1);
  EXPECT_EQ(world->GetContainerCount(), 1);
}

TEST_F(ControlAttachTest, WithoutAContainerNothingIsAttachedOrMoved) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 30, 30});
  c->calls.clear();
  CTestElement* extra = Element(5, 5);
  RECT place{0, 0, 30, 30};
  c->AttachToContainer(&place);
  c->AttachElementAt(extra, 0, 0, 0);
  c->MoveInContainer(&place);
  EXPECT_EQ(c->GetElementCount(), 0);
  EXPECT_EQ(world->GetContainerCount(), 0);
  // -1 is the test element's starting value, so SetHostValue has not reached it.
  EXPECT_EQ(extra->hostValue, -1);
  // GoogleTest evaluates the streamed message just when the check fails, so front() is not called
  // on an empty vector.
  EXPECT_TRUE(c->calls.empty()) << "no hook runs: " << c->calls.front();
}

TEST_F(ControlAttachTest, DetachingATopElementLeavesTheNormalList) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 30, 30});
  CTestElement* top = Element(5, 5);
  CTestElement* normal = Element(5, 5);
  c->extras = {{normal, 0, 0, 0}, {top, 0, 0, 1}};
  Show(c);
  // The layer and the two extras.
  ASSERT_EQ(c->GetElementCount(), 3);

  c->DetachElement(top);
  EXPECT_EQ(c->GetElementCount(), 2);
  EXPECT_EQ(c->GetFirstTopElement(), nullptr);
  EXPECT_EQ(c->GetLastNormalElement(), normal);
  EXPECT_EQ(world->GetContainerIndex(top), -1);

  // An element the control does not list still leaves the container.
  RefHostContainerEntry layer = EntryOf(LayerOf(c));
  CTestElement* stranger = Element(5, 5);
  // Goes straight into the container, past the control's own lists.
  world->GetContainer()->InsertElementAfter(layer.element, stranger, 0, 0);
  c->DetachElement(stranger);
  EXPECT_EQ(world->GetContainerIndex(stranger), -1);
  c->DetachElement(nullptr);
  EXPECT_EQ(c->GetElementCount(), 2);
}

// MoveInContainer adds each stored offset to the new corner: 20 + 5, 10 + 6 for the normal element
// and 20 - 2, 10 + 1 for the top one. The layer alone carries flagA, because it fills the
// control's whole place and its repaint serves the others.
TEST_F(ControlAttachTest, MovingRepaintsThroughTheLayerAndKeepsEveryOffsetAndClip) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 40, 30});
  CTestElement* normal = Element(10, 10);
  CTestElement* top = Element(10, 10);
  c->extras = {{normal, 5, 6, 0}, {top, -2, 1, 1}};
  Show(c);
  c->calls.clear();

  const RECT place{20, 10, 70, 40};
  c->MoveInContainer(&place);

  const RefHostContainerEntry layer = EntryOf(LayerOf(c));
  EXPECT_EQ((std::vector<int>{layer.x, layer.y, layer.flagA, layer.flagB}),
            (std::vector<int>{20, 10, 1, 0}));
  const RefHostContainerEntry n = EntryOf(normal);
  EXPECT_EQ((std::vector<int>{n.x, n.y, n.flagA, n.flagB}), (std::vector<int>{25, 16, 0, 0}));
  const RefHostContainerEntry t = EntryOf(top);
  EXPECT_EQ((std::vector<int>{t.x, t.y, t.flagA, t.flagB}), (std::vector<int>{18, 11, 0, 0}));
  EXPECT_EQ(LayerOf(c)->GetWidth(), 50) << "the layer takes the new size";
  // Still cut from the old 40 x 30 size: 40 - 5 and 30 - 6. Moving in the container does not call
  // UpdateClip, so a resize needs that done separately.
  EXPECT_EQ(normal->clip, (RECT{-5, -6, 35, 24})) << "the control's clip, not yet recomputed";
  EXPECT_EQ(c->calls, (std::vector<std::string>{"OnMoved"}));
  EXPECT_EQ(world->GetUpdateDepth(), 0);
}

// The child starts at x 80 in a parent 100 wide, so 20 of its 40 columns show. Once the parent is
// 60 wide, the child begins past its edge and the clip is empty. The move goes through the tree,
// which, unlike a direct MoveInContainer, also gets the clip recomputed.
TEST_F(ControlAttachTest, AShownControlFollowsItsParentsMovesWithItsClipCutAgain) {
  CTestControl* parent = Made(nullptr, RECT{0, 0, 100, 50});
  CTestControl* child = Made(parent, RECT{80, 10, 120, 30});
  Show(parent);
  RECT before{};
  child->GetClipRect(&before);
  ASSERT_EQ(before, (RECT{0, 0, 20, 20})) << "cut at the parent's edge";
  const RECT moved{30, 5, 90, 55};
  tree->SetElementRect(parent->GetHandle(), &moved, 0);
  const RefHostContainerEntry layer = EntryOf(LayerOf(child));
  EXPECT_EQ((std::vector<int>{layer.x, layer.y}), (std::vector<int>{110, 15}));
  RECT clip{};
  child->GetClipRect(&clip);
  EXPECT_EQ(clip, (RECT{0, 0, 0, 0})) << "the parent is now 60 wide: nothing of the child shows";
  EXPECT_EQ(EntryOf(LayerOf(parent)).x, 30);
  EXPECT_EQ(LayerOf(parent)->GetWidth(), 60);
}

// Without a layer no single repaint covers the control, so the element moves to 3 + 1, 4 + 1 with
// both flags set.
TEST_F(ControlAttachTest, BeforeTheLayerIsAttachedEveryElementRepaintsItsOwnPlaces) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 40, 30});
  c->SetContainer(world->GetContainer(), world->GetUpdateTracker());
  CTestElement* normal = Element(10, 10);
  c->AttachElementAt(normal, 1, 1, 0);
  const RECT place{3, 4, 43, 34};
  c->MoveInContainer(&place);
  const RefHostContainerEntry n = EntryOf(normal);
  EXPECT_EQ((std::vector<int>{n.x, n.y, n.flagA, n.flagB}), (std::vector<int>{4, 5, 1, 1}));
}

TEST_F(ControlAttachTest, WithoutItsLayerInFrontEveryElementRepaintsItsOwnPlaces) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 40, 30});
  CTestElement* normal = Element(10, 10);
  c->extras = {{normal, 0, 0, 0}};
  Show(c);
  // Having had a layer once is not enough: after this the normal element is first in the list and
  // has to move with both flags set.
  c->DetachElement(LayerOf(c));
  const RECT place{3, 4, 43, 34};
  c->MoveInContainer(&place);
  const RefHostContainerEntry n = EntryOf(normal);
  EXPECT_EQ((std::vector<int>{n.x, n.y, n.flagA, n.flagB}), (std::vector<int>{3, 4, 1, 1}))
      << "no layer repaints the control's place for it";
}

TEST_F(ControlAttachTest, AnOffsetMovesTheElementByTheDifferenceAndLastsThroughMoves) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 40, 30});
  CTestElement* normal = Element(10, 10);
  c->extras = {{normal, 5, 5, 0}};
  Show(c);
  ASSERT_EQ(normal->clip, (RECT{-5, -5, 35, 25}));

  // The control sits at 0, 0, so the entry goes from 5, 5 to 8, 2 and the clip becomes 0 - 8, 0 -
  // 2, 40 - 8, 30 - 2. The last two arguments arrive as the entry's flagA and flagB.
  c->SetElementOffset(normal, 8, 2, 1, 1);
  RefHostContainerEntry n = EntryOf(normal);
  EXPECT_EQ((std::vector<int>{n.x, n.y, n.flagA, n.flagB}), (std::vector<int>{8, 2, 1, 1}));
  EXPECT_EQ(normal->clip, (RECT{-8, -2, 32, 28}));

  // The new offset has replaced the stored one: the move gives 100 + 8 and 100 + 2, not 100 + 5
  // twice.
  const RECT place{100, 100, 140, 130};
  c->MoveInContainer(&place);
  n = EntryOf(normal);
  EXPECT_EQ((std::vector<int>{n.x, n.y}), (std::vector<int>{108, 102}));

  CTestElement* stranger = Element(1, 1);
  c->SetElementOffset(stranger, 1, 1, 1, 1);
  EXPECT_EQ(stranger->clip, (RECT{-1, -1, -1, -1})) << "an element the control lacks is left";
}

struct HitCase {
  const char* name;
  int x, y;
  // The control's answer, which is 1 unless an element under the point answers 0; an element's 3
  // still comes out as 1.
  int expected;
  // Points arrive relative to the element: 7, 8 on the control is 2, 3 here. An empty list means
  // the element was not asked.
  std::vector<std::string> normalAsked;  // what the 10 x 10 normal element at (5, 5) was asked
};

// Takes WithParamInterface rather than TestWithParam, because AttachTest already brings in the
// GoogleTest base class and a second copy would make it ambiguous.
class ControlHitTest : public AttachTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ControlHitTest, OnlyNormalElementsUnderThePointAreAsked) {
  const HitCase& c = GetParam();
  CTestControl* control = Made(nullptr, RECT{0, 0, 40, 30});
  // The layer (host drawable) answers 0 to every point: it is detached so that
  // only the test's elements answer.
  Show(control);
  control->DetachElement(LayerOf(control));
  CTestElement* refuses = Element(10, 10, 0);
  CTestElement* accepts = Element(10, 10, 3);
  // Covers the whole control and would answer 0, so asking it would turn every expected 1 into 0.
  CTestElement* top = Element(40, 30, 0);
  control->AttachElementAt(accepts, 5, 5, 0);
  control->AttachElementAt(refuses, 20, 5, 0);
  control->AttachElementAt(top, 0, 0, 1);
  EXPECT_EQ(control->HitTestElements(c.x, c.y), c.expected);
  EXPECT_EQ(accepts->asked, c.normalAsked);
  EXPECT_TRUE(top->asked.empty()) << "top elements are not asked";
}

INSTANTIATE_TEST_SUITE_P(
    Points, ControlHitTest,
    ::testing::Values(HitCase{"NoElementThere", 1, 1, 1, {}},
                      HitCase{"InsideAnElementThatAnswersNonzero", 7, 8, 1, {"2,3"}},
                      HitCase{"TopLeftCornerIsInside", 5, 5, 1, {"0,0"}},
                      HitCase{"RightEdgeIsOutside", 15, 8, 1, {}},
                      HitCase{"BottomEdgeIsOutside", 7, 15, 1, {}},
                      HitCase{"InsideAnElementThatAnswers0", 22, 6, 0, {}}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// Both elements cover the point and are asked in the order they were attached, so the refusal of
// the first settles the answer.
TEST_F(ControlAttachTest, AHitTestStopsAtTheFirstElementThatRefuses) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 40, 30});
  Show(c);
  c->DetachElement(LayerOf(c));
  CTestElement* first = Element(10, 10, 0);
  CTestElement* second = Element(10, 10, 1);
  c->AttachElementAt(first, 0, 0, 0);
  c->AttachElementAt(second, 0, 0, 0);
  EXPECT_EQ(c->HitTestElements(4, 4), 0);
  EXPECT_EQ(first->asked, (std::vector<std::string>{"4,4"}));
  EXPECT_TRUE(second->asked.empty());
}

// Unlike the hit test, this also takes in top elements: the one rectangle flushed belongs to the
// shown top element, and the hidden one at 30, 20 adds nothing.
TEST_F(ControlAttachTest, InvalidatingRepaintsOnlyTheVisibleElements) {
  CTestControl* c = Made(nullptr, RECT{0, 0, 40, 30});
  CTestElement* hidden = Element(10, 10);
  CTestElement* shown = Element(10, 10);
  c->extras = {{hidden, 30, 20, 0}, {shown, 0, 0, 1}};
  Show(c);
  // The layer is visible and as large as the control, so its rectangle would otherwise be
  // repainted too.
  c->DetachElement(LayerOf(c));
  hidden->visible = 0;
  const int flushes = world->GetFlushCount();
  c->InvalidateVisibleElements();
  EXPECT_EQ(world->GetFlushCount(), flushes + 1);
  RECT rects[4] = {};
  ASSERT_EQ(world->GetLastFlushRects(rects, 4), 1);
  EXPECT_EQ(rects[0], (RECT{0, 0, 10, 10}));

  // The container stays and just the tracker goes, so the missing flush is due to the tracker
  // alone.
  c->SetContainer(world->GetContainer(), nullptr);
  c->InvalidateVisibleElements();
  EXPECT_EQ(world->GetFlushCount(), flushes + 1) << "nothing without a tracker";
}

}  // namespace
}  // namespace zelvo_test

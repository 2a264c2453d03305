// The world's layout manager through its slots: what it keeps for each element,
// what it records in the world's journal, and what it answers for handles that
// name no element.
#include <gtest/gtest.h>

#include <vector>

#include "world_fixture.h"

namespace zelvo_test {
namespace {

// Drives the layout manager through the slots a control would call and checks the effect from the
// other side, through the world's own accessors and its journal. The two sides share the same
// stored values: what a slot sets, the world reads back, and what the world presets, the getters
// answer. Most slots also leave a record; the getters and the world's presets leave none. A handle
// must name a living element for a value to be kept.
class LayoutManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    // Has to run first, since the next line already uses the world.
    WorldTest::SetUp();
    layout = world->GetLayoutManager();
    ASSERT_NE(layout, nullptr);
  }
  std::vector<int> Values(int h) {
    std::vector<int> out;
    for (int which = 0; which < REFHOST_LAYOUT_VALUE_COUNT; ++which) {
      // A value the world doesn't write stays at -99, so a missing one can't pass for a stored 0.
      int value = -99;
      world->GetLayoutValue(h, which, &value);
      out.push_back(value);
    }
    return out;
  }

  ILayoutManager* layout = nullptr;
};

TEST_F(LayoutManagerTest, KeepsTheValuesEachElementWasGiven) {
  int h = Child(root);
  int other = Child(root);
  EXPECT_EQ(layout->SetLayoutA(h, 5), 1);
  EXPECT_EQ(layout->SetLayoutB(h, -6), 1);
  EXPECT_EQ(layout->SetLayoutC(h, 7), 1);
  EXPECT_EQ(layout->SetLayoutD(h, 8), 1);
  EXPECT_EQ(layout->SetLayoutQuadA(h, 1, 2, 3, 4), 1);
  EXPECT_EQ(layout->SetLayoutQuadB(h, 9, 10, 11, 12), 1);
  // This is the index order of the values: A to D, then the four of quad A, then the four of quad
  // B.
  EXPECT_EQ(Values(h), (std::vector<int>{5, -6, 7, 8, 1, 2, 3, 4, 9, 10, 11, 12}));
  EXPECT_EQ(layout->GetLayoutA(h), 5);
  EXPECT_EQ(layout->GetLayoutB(h), -6);
  EXPECT_EQ(layout->GetLayoutA(other), 0) << "an element never given a value";
  EXPECT_EQ(layout->GetLayoutB(other), 0);
  // Asking for the values of the other element made no entry for it.
  EXPECT_EQ(world->GetLayoutEntryCount(), 1);
  int untouched = -99;
  // Unlike the getters, this call tells a value never given from a stored 0: it answers 0 and
  // leaves the output as it was. An index outside 0 to REFHOST_LAYOUT_VALUE_COUNT - 1 and a null
  // output are refused in the same way.
  EXPECT_EQ(world->GetLayoutValue(other, REFHOST_LAYOUT_A, &untouched), 0);
  EXPECT_EQ(world->GetLayoutValue(h, REFHOST_LAYOUT_VALUE_COUNT, &untouched), 0);
  EXPECT_EQ(world->GetLayoutValue(h, -1, &untouched), 0);
  EXPECT_EQ(world->GetLayoutValue(h, REFHOST_LAYOUT_A, nullptr), 0);
  EXPECT_EQ(untouched, -99);
}

TEST_F(LayoutManagerTest, RecordsEveryCallButTheGettersInOrder) {
  int h = Child(root);
  // The journal starts empty, so record i belongs to entry i of the table below.
  world->ClearRecords();
  layout->OnElementResized(h);
  layout->OnElementVisibilityChanged(h);
  // The getters are mixed in among the setters on purpose: twelve calls must leave ten records.
  layout->GetLayoutA(h);
  layout->SetLayoutA(h, 1);
  layout->GetLayoutB(h);
  layout->SetLayoutB(h, 2);
  layout->SetLayoutC(h, 3);
  layout->SetLayoutD(h, 4);
  layout->Relayout(root);
  layout->SetLayoutQuadB(h, 5, 6, 7, 8);
  layout->SetLayoutQuadA(h, 9, 10, 11, 12);
  layout->RemoveElement(h);
  struct Expected {
    int kind, h, result, a, b, c, d;
  } expected[] = {
      {REFHOST_RECORD_LAYOUT_RESIZED, h, 1, 0, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_VISIBILITY, h, 1, 0, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_A, h, 1, 1, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_B, h, 1, 2, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_C, h, 1, 3, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_D, h, 1, 4, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_RELAYOUT, root, 1, 0, 0, 0, 0},
      {REFHOST_RECORD_LAYOUT_QUAD_B, h, 1, 5, 6, 7, 8},
      {REFHOST_RECORD_LAYOUT_QUAD_A, h, 1, 9, 10, 11, 12},
      {REFHOST_RECORD_LAYOUT_REMOVE, h, 1, 0, 0, 0, 0},
  };
  std::vector<RefHostRecord> records = Records();
  // Stops the test on a wrong count, since the loop indexes both lists by the same number.
  ASSERT_EQ(records.size(), std::size(expected));
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "record " << i);
    const RefHostRecord& r = records[i];
    const Expected& e = expected[i];
    // Arguments a call doesn't have are recorded as 0. Comparing whole vectors makes a failure
    // print all the fields together.
    EXPECT_EQ((std::vector<int>{r.kind, r.h, r.result, r.a, r.b, r.c, r.d}),
              (std::vector<int>{e.kind, e.h, e.result, e.a, e.b, e.c, e.d}));
  }
}

TEST_F(LayoutManagerTest, RemoveElementForgetsTheValuesOnce) {
  int h = Child(root);
  layout->SetLayoutA(h, 3);
  EXPECT_EQ(layout->RemoveElement(h), 1);
  EXPECT_EQ(layout->GetLayoutA(h), 0);
  EXPECT_EQ(world->GetLayoutEntryCount(), 0);
  // The element itself still exists; the answer tells whether there were values to forget.
  EXPECT_EQ(layout->RemoveElement(h), 0) << "nothing left to remove";
}

TEST_F(LayoutManagerTest, HandlesThatNameNoElementAreRecordedAndKeepNothing) {
  // A handle that was once valid, next to ones that never named an element.
  int dead = Child(root);
  world->DestroyElement(dead);
  for (int h : {0, -1, dead, 999}) {
    SCOPED_TRACE(h);
    world->ClearRecords();
    EXPECT_EQ(layout->OnElementResized(h), 0);
    EXPECT_EQ(layout->OnElementVisibilityChanged(h), 0);
    EXPECT_EQ(layout->SetLayoutA(h, 1), 0);
    EXPECT_EQ(layout->SetLayoutQuadA(h, 1, 2, 3, 4), 0);
    EXPECT_EQ(layout->GetLayoutA(h), 0);
    EXPECT_EQ(layout->Relayout(h), h == 0 ? 1 : 0) << "0 is the window";
    // Six slots were called since the journal was cleared. The getter leaves no record, so five
    // remain, even for calls that were refused.
    EXPECT_EQ(world->GetRecordCount(), 5);
    EXPECT_EQ(world->SetLayoutValue(h, REFHOST_LAYOUT_A, 4), 0);
  }
  EXPECT_EQ(world->GetLayoutEntryCount(), 0);
}

TEST_F(LayoutManagerTest, APresetValueIsWhatTheGettersAnswerFirst) {
  int h = Child(root);
  EXPECT_EQ(world->SetLayoutValue(h, REFHOST_LAYOUT_A, 1), 1);
  EXPECT_EQ(world->SetLayoutValue(h, REFHOST_LAYOUT_B, 7), 1);
  EXPECT_EQ(world->SetLayoutValue(h, REFHOST_LAYOUT_VALUE_COUNT, 7), 0);
  EXPECT_EQ(layout->GetLayoutA(h), 1);
  EXPECT_EQ(layout->GetLayoutB(h), 7);
  // The journal wasn't cleared in this test, so creating the child left no record either.
  EXPECT_EQ(world->GetRecordCount(), 0) << "presets are not calls of a control";
}

}  // namespace
}  // namespace zelvo_test

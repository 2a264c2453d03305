// Memory running out inside CreateComponent and Release: whichever of the
// module's allocations fails, CreateComponent answers null or a whole
// component, nothing unwinds into the host, and after the release the module
// holds nothing and every host component went back.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "frame/exports.h"
#include "frame/live_component_table.h"
#include "refhost_session.h"
#include "test_folder.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

class CreateReleaseAllocationTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder)); }
  void TearDown() override { m_session.Finish(); }

  int HostLive() { return m_session.Client()->LiveCount(-1); }

  TestFolder m_folder;
  RefHostSession m_session;
};

TEST_P(CreateReleaseAllocationTest, CreateComponentAnswersNullOrAWholeComponent) {
  ASSERT_EQ(CountOneOwnAllocation(), 1);
  const int id = GetParam();
  const int hostBefore = HostLive();
  IComponent* component = nullptr;
  bool threw = false;
  const int allocations = ForEachFailedOwnAllocation(
      [&] {
        try {
          component = CreateComponent(id, 0);
        } catch (...) {
          threw = true;
        }
      },
      [&](int n, bool persistent) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n << (persistent ? " on" : ""));
        EXPECT_FALSE(threw);
        if (component != nullptr) {
          EXPECT_EQ(component->GetComponentID(), id);
          EXPECT_EQ(LiveComponentCount(), 1u);
          component->Release(0);
        }
        component = nullptr;
        threw = false;
        EXPECT_EQ(LiveComponentCount(), 0u);
        EXPECT_EQ(HostLive(), hostBefore);
      });
  EXPECT_GT(allocations, 0);
}

TEST_P(CreateReleaseAllocationTest, ReleaseFreesEverythingWithoutMemory) {
  ASSERT_EQ(CountOneOwnAllocation(), 1);
  const int hostBefore = HostLive();
  IComponent* component = CreateComponent(GetParam(), 0);
  ASSERT_NE(component, nullptr);
  bool threw = false;
  // The last component's release tells the factory, which it first has to find.
  StartCountingAllocations(AllocationOrigin::kThisProgram);
  FailCountedAllocation(1, true);
  try {
    component->Release(0);
  } catch (...) {
    threw = true;
  }
  StopCountingAllocations();
  EXPECT_FALSE(threw);
  EXPECT_EQ(LiveComponentCount(), 0u);
  EXPECT_EQ(HostLive(), hostBefore);
}

INSTANTIATE_TEST_SUITE_P(Elements, CreateReleaseAllocationTest,
                         ::testing::Values(ID_CARD_HAND, ID_DIGIT_COUNTER, ID_CELL_GRID,
                                           ID_NUMBER_DISPLAY),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Component" + std::to_string(info.param);
                         });

// A part that tracks itself learns that the entry could not be had, and the
// table is left as it was.
TEST(LiveTableAllocationTest, TrackingWithoutMemoryAnswersFalseAndAddsNothing) {
  ASSERT_EQ(CountOneOwnAllocation(), 1);
  int anchor = 0;
  IComponent* untracked = reinterpret_cast<IComponent*>(&anchor);
  const size_t before = LiveComponentCount();
  bool tracked = false;
  const int count =
      ForEachFailedOwnAllocation([&] { tracked = InsertLiveComponent(untracked, ID_CARD_HAND, 0); },
                                 [&](int n, bool) {
                                   EXPECT_EQ(tracked, n == 0) << "failing allocation " << n;
                                   EXPECT_EQ(LiveComponentCount(), before + (tracked ? 1 : 0));
                                   if (tracked) RemoveLiveComponent(untracked, 0);
                                 });
  EXPECT_GT(count, 0);
  EXPECT_EQ(LiveComponentCount(), before);
}

}  // namespace
}  // namespace zelvo_test

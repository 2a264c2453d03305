// What painting a slot grid and moving the mouse within a cell allocate:
// nothing. Only the program's own code is counted, not the reference host's
// drawing.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "slot_grid_fixture.h"

namespace zelvo_test {
namespace {

using SlotGridAllocationTest = SlotGridTest;

TEST_F(SlotGridAllocationTest, PaintingAndMovingWithinACellAllocateNothing) {
  EXPECT_EQ(CountOneOwnAllocation(), 1);
  ISlotGridControl* grid = PlacedGrid({}, "0,a,1;5,b,2;11,c,3;");
  ASSERT_NE(grid, nullptr);
  Show(grid);
  IControlBase* base = host->GetControlBase(grid->GetHandle());
  IPropertySet* move = NewSet();
  ASSERT_TRUE(base != nullptr && move != nullptr);
  move->SetInt(PID_MESSAGE_CODE, 0x200);
  move->SetUInt(PID_MESSAGE_PARAM2, (40u << 16) | 40u);
  base->HandleMessage(move);
  IRefHostSurface* surface = m_client->CreateSurface(200, 200);
  ASSERT_NE(surface, nullptr);

  EXPECT_EQ(CountOwnAllocations([&] { grid->Draw(surface, 5, 5); }), 0);
  EXPECT_EQ(CountOwnAllocations([&] {
              // Within cell 5, from (35, 40) to (54, 59).
              for (unsigned i = 0; i < 20; ++i) {
                move->SetUInt(PID_MESSAGE_PARAM2, ((40u + i) << 16) | (35u + i));
                base->HandleMessage(move);
              }
            }),
            0);
  surface->Destroy();
}

}  // namespace
}  // namespace zelvo_test

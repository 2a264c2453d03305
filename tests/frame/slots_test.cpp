// Slot positions of the frame's interfaces, from the compiler's own numbering.
#include <gtest/gtest.h>

#include "zelvo/component.h"
#include "probe_module/probe_component.h"
#include "slot_of.h"

namespace {

TEST(FrameSlots, IComponent) {
  EXPECT_SLOT(IComponent, GetComponentID, 0);
  EXPECT_SLOT(IComponent, IsAlive, 1);
  EXPECT_SLOT(IComponent, Release, 2);
  EXPECT_SLOT(IComponent, GetAutoRelease, 3);
  EXPECT_SLOT(IComponent, SetAutoRelease, 4);
}

// The test module's interface must extend IComponent from slot 5, as every
// component interface that begins with IComponent does.
TEST(FrameSlots, ProbeInterfaceFollowsIComponent) {
  EXPECT_SLOT(IProbeComponent, OpenGuard, 5);
  EXPECT_SLOT(IProbeComponent, GetTag, 12);
  EXPECT_SLOT(IProbeComponent, CallOnUninitialise, 13);
  EXPECT_SLOT(IProbeComponent, ThrowOnNextUninitialise, 14);
  EXPECT_EQ(sizeof(IProbeComponent), sizeof(void*));
}

}  // namespace

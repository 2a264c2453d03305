// The wheel's interface slots from the compiler's own numbering, and where the
// object keeps its interfaces.
#include <gtest/gtest.h>

#include "controls/wheel_control.h"
#include "slot_of.h"
#include "zelvo/wheel_control.h"

namespace {

using zelvo_test::ExpectSlots;

TEST(WheelSlots, IWheelControlAddsStartSpinAndRequestStopThenTheTail) {
  ExpectSlots({
      NAMED_SLOT(IWheelControl, GetComponentID, 0),
      NAMED_SLOT(IWheelControl, Release, 2),
      NAMED_SLOT(IWheelControl, Create, 5),
      NAMED_SLOT(IWheelControl, Draw, 14),
      NAMED_SLOT(IWheelControl, PostNotify, 39),
      NAMED_SLOT(IWheelControl, StartSpin, 40),
      NAMED_SLOT(IWheelControl, RequestStop, 41),
      NAMED_SLOT(IWheelControl, Uninitialise, 42),
      NAMED_SLOT(IWheelControl, GetConfigPath, 43),
      // No layer may put a virtual function ahead of the interface's own.
      NAMED_SLOT(CWheelControl, Release, 2),
      NAMED_SLOT(CWheelControl, Draw, 14),
      NAMED_SLOT(CWheelControl, StartSpin, 40),
      NAMED_SLOT(CWheelControl, RequestStop, 41),
      NAMED_SLOT(CWheelControl, Uninitialise, 42),
      NAMED_SLOT(CWheelControl, GetConfigPath, 43),
      NAMED_SLOT(ITimerSink, IsTimerSinkAlive, 0),
      NAMED_SLOT(ITimerSink, OnTimer, 1),
      NAMED_SLOT(ITimerSink, OnTimerElapsed, 2),
  });
}

TEST(WheelSlots, TheLayoutNamesComponent1127AtTheInterfacesStart) {
  EXPECT_EQ(TComponentLayout<IWheelControl>::kComponentId, 1127);
  EXPECT_EQ(ComponentOffset<IWheelControl>(), 0);
}

}  // namespace

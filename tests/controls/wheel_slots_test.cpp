// The wheel's interface slots from the compiler's own numbering, and where the
// object keeps its interfaces.
#include <gtest/gtest.h>

#include "controls/wheel_control.h"
#include "slot_of.h"
#include "zelvo/wheel_control.h"

namespace {

using zelvo_test::SlotOf;

struct NamedSlot {
  const char* name;
  long actual;
  long expected;
};

#define SLOT(Interface, Operation, slot) \
  { #Interface "::" #Operation, SlotOf(&Interface::Operation), slot }

TEST(WheelSlots, IWheelControlAddsStartSpinAndRequestStopThenTheTail) {
  const NamedSlot slots[] = {
      SLOT(IWheelControl, GetComponentID, 0),
      SLOT(IWheelControl, Release, 2),
      SLOT(IWheelControl, Create, 5),
      SLOT(IWheelControl, Draw, 14),
      SLOT(IWheelControl, PostNotify, 39),
      SLOT(IWheelControl, StartSpin, 40),
      SLOT(IWheelControl, RequestStop, 41),
      SLOT(IWheelControl, Uninitialise, 42),
      SLOT(IWheelControl, GetConfigPath, 43),
      // No layer may put a virtual function ahead of the interface's own.
      SLOT(CWheelControl, Release, 2),
      SLOT(CWheelControl, Draw, 14),
      SLOT(CWheelControl, StartSpin, 40),
      SLOT(CWheelControl, RequestStop, 41),
      SLOT(CWheelControl, Uninitialise, 42),
      SLOT(CWheelControl, GetConfigPath, 43),
      SLOT(ITimerSink, IsTimerSinkAlive, 0),
      SLOT(ITimerSink, OnTimer, 1),
      SLOT(ITimerSink, OnTimerElapsed, 2),
  };
  for (const NamedSlot& slot : slots) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

TEST(WheelSlots, TheLayoutNamesComponent1127AtTheInterfacesStart) {
  EXPECT_EQ(TComponentLayout<IWheelControl>::kComponentId, 1127);
  EXPECT_EQ(ComponentOffset<IWheelControl>(), 0);
}

}  // namespace

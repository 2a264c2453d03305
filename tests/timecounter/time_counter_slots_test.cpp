// The time counter's interface slots from the compiler's own numbering, and
// where the object keeps its interfaces.
#include <gtest/gtest.h>

#include "slot_of.h"
#include "timecounter/time_counter.h"
#include "timecounter/time_counter_tick.h"
#include "zelvo/time_counter.h"

namespace {

using zelvo_test::SlotOf;

struct NamedSlot {
  const char* name;
  long actual;
  long expected;
};

#define SLOT(Interface, Operation, slot) \
  { #Interface "::" #Operation, SlotOf(&Interface::Operation), slot }

TEST(TimeCounterSlots, ITimeCounterCtrlAddsFourteenOperationsThenTheTail) {
  const NamedSlot slots[] = {
      SLOT(ITimeCounterCtrl, GetComponentID, 0),
      SLOT(ITimeCounterCtrl, Release, 2),
      SLOT(ITimeCounterCtrl, Create, 5),
      SLOT(ITimeCounterCtrl, Draw, 14),
      SLOT(ITimeCounterCtrl, PostNotify, 39),
      SLOT(ITimeCounterCtrl, Start, 40),
      SLOT(ITimeCounterCtrl, Stop, 41),
      SLOT(ITimeCounterCtrl, SetRange, 42),
      SLOT(ITimeCounterCtrl, SetTime, 43),
      SLOT(ITimeCounterCtrl, SetDisplayMode, 44),
      SLOT(ITimeCounterCtrl, SetBarDirection, 45),
      SLOT(ITimeCounterCtrl, SetBackgroundImage, 46),
      SLOT(ITimeCounterCtrl, SetBarImage, 47),
      SLOT(ITimeCounterCtrl, SetBarBackImage, 48),
      SLOT(ITimeCounterCtrl, SetWarningTime, 49),
      SLOT(ITimeCounterCtrl, SetDigitImage, 50),
      SLOT(ITimeCounterCtrl, SetDigitPosition, 51),
      SLOT(ITimeCounterCtrl, SetDigitSpacing, 52),
      SLOT(ITimeCounterCtrl, SetDigitLeadingZeros, 53),
      SLOT(ITimeCounterCtrl, Uninitialise, 54),
      SLOT(ITimeCounterCtrl, GetConfigPath, 55),
      // No layer may put a virtual function ahead of the interface's own.
      SLOT(CTimeCounterCtrl, Release, 2),
      SLOT(CTimeCounterCtrl, Start, 40),
      SLOT(CTimeCounterCtrl, SetDigitLeadingZeros, 53),
      SLOT(CTimeCounterCtrl, Uninitialise, 54),
      SLOT(CTimeCounterCtrl, GetConfigPath, 55),
      SLOT(IEventSource, Advise, 0),
      SLOT(IEventSource, Unadvise, 1),
      SLOT(ITimeCounterListener, OnTimeWarning, 1),
      SLOT(ITimeCounterListener, OnTimeUp, 2),
      SLOT(CTimeCounterTick, IsTimerSinkAlive, 0),
      SLOT(CTimeCounterTick, OnTimer, 1),
      SLOT(CTimeCounterTick, OnTimerElapsed, 2),
  };
  for (const NamedSlot& slot : slots) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

TEST(TimeCounterSlots, IComponentOpensTheInterface) {
  EXPECT_EQ(TComponentLayout<ITimeCounterCtrl>::kComponentId, 838);
  EXPECT_EQ(ComponentOffset<ITimeCounterCtrl>(), 0);
  EXPECT_EQ(TEventSourceLayout<ITimeCounterCtrl>::kInterfacesBefore, 1);
  // The tick object is its sink, its owner and its service.
  EXPECT_EQ(sizeof(CTimeCounterTick), 3 * sizeof(void*));
}

}  // namespace

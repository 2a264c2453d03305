// The time counter's interface slots from the compiler's own numbering, and
// where the object keeps its interfaces.
#include <gtest/gtest.h>

#include "slot_of.h"
#include "timecounter/time_counter.h"
#include "timecounter/time_counter_tick.h"
#include "zelvo/time_counter.h"

namespace {

using zelvo_test::ExpectSlots;

// A virtual function added, removed or moved ahead of another shifts the slots after it, and
// callers built against the old numbers would then reach the wrong function. Slots 0 to 39 are
// sampled from the inherited part, 40 to 53 are the counter's own operations, and 54 and 55 are
// the tail. The class is checked as well as the interface, because its implementation layers could
// add virtual functions of their own.
TEST(TimeCounterSlots, ITimeCounterCtrlAddsFourteenOperationsThenTheTail) {
  ExpectSlots({
      NAMED_SLOT(ITimeCounterCtrl, GetComponentID, 0),
      NAMED_SLOT(ITimeCounterCtrl, Release, 2),
      NAMED_SLOT(ITimeCounterCtrl, Create, 5),
      NAMED_SLOT(ITimeCounterCtrl, Draw, 14),
      NAMED_SLOT(ITimeCounterCtrl, PostNotify, 39),
      NAMED_SLOT(ITimeCounterCtrl, Start, 40),
      NAMED_SLOT(ITimeCounterCtrl, Stop, 41),
      NAMED_SLOT(ITimeCounterCtrl, SetRange, 42),
      NAMED_SLOT(ITimeCounterCtrl, SetTime, 43),
      NAMED_SLOT(ITimeCounterCtrl, SetDisplayMode, 44),
      NAMED_SLOT(ITimeCounterCtrl, SetBarDirection, 45),
      NAMED_SLOT(ITimeCounterCtrl, SetBackgroundImage, 46),
      NAMED_SLOT(ITimeCounterCtrl, SetBarImage, 47),
      NAMED_SLOT(ITimeCounterCtrl, SetBarBackImage, 48),
      NAMED_SLOT(ITimeCounterCtrl, SetWarningTime, 49),
      NAMED_SLOT(ITimeCounterCtrl, SetDigitImage, 50),
      NAMED_SLOT(ITimeCounterCtrl, SetDigitPosition, 51),
      NAMED_SLOT(ITimeCounterCtrl, SetDigitSpacing, 52),
      NAMED_SLOT(ITimeCounterCtrl, SetDigitLeadingZeros, 53),
      NAMED_SLOT(ITimeCounterCtrl, Uninitialise, 54),
      NAMED_SLOT(ITimeCounterCtrl, GetConfigPath, 55),
      // No layer may put a virtual function ahead of the interface's own.
      NAMED_SLOT(CTimeCounterCtrl, Release, 2),
      NAMED_SLOT(CTimeCounterCtrl, Start, 40),
      NAMED_SLOT(CTimeCounterCtrl, SetDigitLeadingZeros, 53),
      NAMED_SLOT(CTimeCounterCtrl, Uninitialise, 54),
      NAMED_SLOT(CTimeCounterCtrl, GetConfigPath, 55),
      NAMED_SLOT(IEventSource, Advise, 0),
      NAMED_SLOT(IEventSource, Unadvise, 1),
      NAMED_SLOT(ITimeCounterListener, OnTimeWarning, 1),
      NAMED_SLOT(ITimeCounterListener, OnTimeUp, 2),
      NAMED_SLOT(CTimeCounterTick, IsTimerSinkAlive, 0),
      NAMED_SLOT(CTimeCounterTick, OnTimer, 1),
      NAMED_SLOT(CTimeCounterTick, OnTimerElapsed, 2),
  });
}

// The component part starts at the same address as the interface, and one interface lies ahead of
// the event source. Code that turns one pointer into another by these fixed distances depends on
// both.
TEST(TimeCounterSlots, IComponentOpensTheInterface) {
  EXPECT_EQ(TComponentLayout<ITimeCounterCtrl>::kComponentId, 838);
  EXPECT_EQ(ComponentOffset<ITimeCounterCtrl>(), 0);
  EXPECT_EQ(TEventSourceLayout<ITimeCounterCtrl>::kInterfacesBefore, 1);
  // The tick object is its sink, its owner and its service.
  EXPECT_EQ(sizeof(CTimeCounterTick), 3 * sizeof(void*));
}

}  // namespace

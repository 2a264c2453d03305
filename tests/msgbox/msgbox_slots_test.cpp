// Slot positions of the message box's interfaces and of the host objects it
// calls, where the host finds them.
#include <gtest/gtest.h>

#include "msgbox/msgbox.h"
#include "refhost/msgbox_window.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// Each number is a position in the interface's virtual table. The host calls by position, so
// adding, removing or reordering a virtual method shifts the ones after it and breaks callers
// without a compile error. Positions 1 to 3 are not checked here.
TEST(MsgBoxSlots, IMsgBox) {
  ExpectSlots({
      NAMED_SLOT(IMsgBox, GetComponentID, 0),
      NAMED_SLOT(IMsgBox, SetAutoRelease, 4),
      NAMED_SLOT(IMsgBox, Create, 5),
      NAMED_SLOT(IMsgBox, CreateInWindow, 6),
      NAMED_SLOT(IMsgBox, SetText, 7),
      NAMED_SLOT(IMsgBox, SetCountdown, 8),
      NAMED_SLOT(IMsgBox, DoModal, 9),
      NAMED_SLOT(IMsgBox, Show, 10),
      NAMED_SLOT(IMsgBox, PrepareDialog, 11),
      NAMED_SLOT(IMsgBox, GetRect, 12),
      NAMED_SLOT(IMsgBox, AlignToRect, 13),
      NAMED_SLOT(IMsgBox, AlignToControl, 14),
      NAMED_SLOT(IMsgBox, SetRect, 15),
      NAMED_SLOT(IMsgBox, BringToTop, 16),
      NAMED_SLOT(IMsgBox, SetUserData, 17),
      NAMED_SLOT(IMsgBox, GetUserData, 18),
      NAMED_SLOT(IMsgBox, SetNegatedFlag, 19),
      NAMED_SLOT(IMsgBox, Uninitialise, 20),
      NAMED_SLOT(IMsgBox, GetConfigPath, 21),
  });
  // One pointer in size means the interface has a single virtual table and no data, which lets the
  // event source sit directly behind it.
  EXPECT_EQ(sizeof(IMsgBox), sizeof(void*));
}

// These are calls going the other way, from the box into the host. Each interface counts from its
// own table, so 40 can be Prepare on the dialog and SetText on the static text. Gaps in the
// numbers are slots this test does not check.
TEST(MsgBoxSlots, TheHostObjectsTheBoxCalls) {
  ExpectSlots({
      NAMED_SLOT(IMsgBoxWindow, Load, 5),
      NAMED_SLOT(IMsgBoxWindow, LoadInto, 6),
      NAMED_SLOT(IMsgBoxWindow, FindChild, 21),
      NAMED_SLOT(IMsgBoxWindow, GetChild, 23),
      NAMED_SLOT(IMsgBoxWindow, GetDialog, 24),
      NAMED_SLOT(IMsgBoxWindow, AdviseEvents, 27),
      NAMED_SLOT(IMsgBoxWindow, GetTimerService, 35),
      NAMED_SLOT(IHostDialog, Prepare, 40),
      NAMED_SLOT(IHostDialog, RunModal, 44),
      NAMED_SLOT(IHostDialog, EndModal, 45),
      NAMED_SLOT(IHostStatic, SetText, 40),
      NAMED_SLOT(IHostRichEdit, AppendText, 42),
      NAMED_SLOT(IHostRichEdit, Clear, 43),
      NAMED_SLOT(IControlEventSink, OnEvent, 1),
      NAMED_SLOT(ITimerSink, OnTimerElapsed, 2),
      NAMED_SLOT(IRefHostMsgBoxWindow, GetRecordCount, 36),
      NAMED_SLOT(IRefHostMsgBoxWindow, Paint, 53),
  });
}

}  // namespace
}  // namespace zelvo_test

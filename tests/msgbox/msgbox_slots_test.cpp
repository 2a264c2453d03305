// Slot positions of the message box's interfaces and of the host objects it
// calls, where the host finds them.
#include <gtest/gtest.h>

#include "msgbox/msgbox.h"
#include "refhost/msgbox_window.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

TEST(MsgBoxSlots, IMsgBox) {
  EXPECT_SLOT(IMsgBox, GetComponentID, 0);
  EXPECT_SLOT(IMsgBox, SetAutoRelease, 4);
  EXPECT_SLOT(IMsgBox, Create, 5);
  EXPECT_SLOT(IMsgBox, CreateInWindow, 6);
  EXPECT_SLOT(IMsgBox, SetText, 7);
  EXPECT_SLOT(IMsgBox, SetCountdown, 8);
  EXPECT_SLOT(IMsgBox, DoModal, 9);
  EXPECT_SLOT(IMsgBox, Show, 10);
  EXPECT_SLOT(IMsgBox, PrepareDialog, 11);
  EXPECT_SLOT(IMsgBox, GetRect, 12);
  EXPECT_SLOT(IMsgBox, AlignToRect, 13);
  EXPECT_SLOT(IMsgBox, AlignToControl, 14);
  EXPECT_SLOT(IMsgBox, SetRect, 15);
  EXPECT_SLOT(IMsgBox, BringToTop, 16);
  EXPECT_SLOT(IMsgBox, SetUserData, 17);
  EXPECT_SLOT(IMsgBox, GetUserData, 18);
  EXPECT_SLOT(IMsgBox, SetNegatedFlag, 19);
  EXPECT_SLOT(IMsgBox, Uninitialise, 20);
  EXPECT_SLOT(IMsgBox, GetConfigPath, 21);
  EXPECT_EQ(sizeof(IMsgBox), sizeof(void*));
}

TEST(MsgBoxSlots, TheHostObjectsTheBoxCalls) {
  EXPECT_SLOT(IMsgBoxWindow, Load, 5);
  EXPECT_SLOT(IMsgBoxWindow, LoadInto, 6);
  EXPECT_SLOT(IMsgBoxWindow, FindChild, 21);
  EXPECT_SLOT(IMsgBoxWindow, GetChild, 23);
  EXPECT_SLOT(IMsgBoxWindow, GetDialog, 24);
  EXPECT_SLOT(IMsgBoxWindow, AdviseEvents, 27);
  EXPECT_SLOT(IMsgBoxWindow, GetTimerService, 35);
  EXPECT_SLOT(IHostDialog, Prepare, 40);
  EXPECT_SLOT(IHostDialog, RunModal, 44);
  EXPECT_SLOT(IHostDialog, EndModal, 45);
  EXPECT_SLOT(IHostStatic, SetText, 40);
  EXPECT_SLOT(IHostRichEdit, AppendText, 42);
  EXPECT_SLOT(IHostRichEdit, Clear, 43);
  EXPECT_SLOT(IControlEventSink, OnEvent, 1);
  EXPECT_SLOT(ITimerSink, OnTimerElapsed, 2);
  EXPECT_SLOT(IRefHostMsgBoxWindow, GetRecordCount, 36);
  EXPECT_SLOT(IRefHostMsgBoxWindow, Paint, 53);
}

}  // namespace
}  // namespace zelvo_test

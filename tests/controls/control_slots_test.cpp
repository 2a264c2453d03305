// The slots of the controls' interfaces and of the companion, from the
// compiler's own numbering.
#include <gtest/gtest.h>

#include "slot_of.h"
#include "zelvo/host/control_companion.h"
#include "zelvo/number_control.h"
#include "zelvo/visual_control.h"

namespace {

using zelvo_test::ExpectSlots;

// Pins the position of virtual functions in three interfaces, because a caller that reaches a
// function by slot number depends on the order in which they are declared. Each test passes
// ExpectSlots a list that pairs a function with its expected slot. Adding, removing or moving a
// virtual function shifts the ones declared after it, so a change to an interface shows here as a
// run of wrong numbers that starts at the place of the change.
TEST(ControlSlots, IVisualControlFollowsIComponentFromSlot5To39) {
  // Slots 0 and 4 mark the two ends of the inherited IComponent part. From 5 on the list has no
  // gaps, so two neighbours that were swapped are caught as well as a shift.
  ExpectSlots({NAMED_SLOT(IVisualControl, GetComponentID, 0),
               NAMED_SLOT(IVisualControl, SetAutoRelease, 4),
               NAMED_SLOT(IVisualControl, Create, 5),
               NAMED_SLOT(IVisualControl, SetParent, 6),
               NAMED_SLOT(IVisualControl, ApplyProperties, 7),
               NAMED_SLOT(IVisualControl, GetProperties, 8),
               NAMED_SLOT(IVisualControl, GetParent, 9),
               NAMED_SLOT(IVisualControl, GetHandle, 10),
               NAMED_SLOT(IVisualControl, GetRect, 11),
               NAMED_SLOT(IVisualControl, IsVisible, 12),
               NAMED_SLOT(IVisualControl, IsEnabled, 13),
               NAMED_SLOT(IVisualControl, Draw, 14),
               NAMED_SLOT(IVisualControl, AlignToRect, 15),
               NAMED_SLOT(IVisualControl, AlignToControl, 16),
               NAMED_SLOT(IVisualControl, SetRect, 17),
               NAMED_SLOT(IVisualControl, SetVisible, 18),
               NAMED_SLOT(IVisualControl, Enable, 19),
               NAMED_SLOT(IVisualControl, Invalidate, 20),
               NAMED_SLOT(IVisualControl, SetTooltip, 21),
               NAMED_SLOT(IVisualControl, SetFocus, 22),
               NAMED_SLOT(IVisualControl, SetCapture, 23),
               NAMED_SLOT(IVisualControl, ReleaseCapture, 24),
               NAMED_SLOT(IVisualControl, BeginUpdate, 25),
               NAMED_SLOT(IVisualControl, EndUpdate, 26),
               NAMED_SLOT(IVisualControl, BringToTop, 27),
               NAMED_SLOT(IVisualControl, IsAncestorOf, 28),
               NAMED_SLOT(IVisualControl, ShowTooltip, 29),
               NAMED_SLOT(IVisualControl, GetFirstChild, 30),
               NAMED_SLOT(IVisualControl, GetLastChild, 31),
               NAMED_SLOT(IVisualControl, GetNextSibling, 32),
               NAMED_SLOT(IVisualControl, GetPrevSibling, 33),
               NAMED_SLOT(IVisualControl, PlaceAfter, 34),
               NAMED_SLOT(IVisualControl, SendEvent, 35),
               NAMED_SLOT(IVisualControl, SetUserData, 36),
               NAMED_SLOT(IVisualControl, GetUserData, 37),
               NAMED_SLOT(IVisualControl, SetNegatedFlag, 38),
               NAMED_SLOT(IVisualControl, PostNotify, 39)});
}

// Slots 5 and 39 stand in for the whole visual control range, which the test above checks in full.
// The three functions after it must follow at 40, 41 and 42, so a new operation in IVisualControl
// breaks this test too.
TEST(ControlSlots, INumberControlAddsSetValueThenTheTail) {
  ExpectSlots({NAMED_SLOT(INumberControl, Create, 5), NAMED_SLOT(INumberControl, PostNotify, 39),
               NAMED_SLOT(INumberControl, SetValue, 40),
               NAMED_SLOT(INumberControl, Uninitialise, 41),
               NAMED_SLOT(INumberControl, GetConfigPath, 42)});
}

// The companion has its own numbering: its SetParent is in slot 7, where a visual control has
// ApplyProperties, so a slot number is meaningful just for the interface it was taken from.
TEST(ControlSlots, TheCompanionsOperationsSitInSlots7To13) {
  ExpectSlots(
      {NAMED_SLOT(IControlCompanion, Release, 2), NAMED_SLOT(IControlCompanion, SetParent, 7),
       NAMED_SLOT(IControlCompanion, SetRect, 8), NAMED_SLOT(IControlCompanion, SetHandle, 9),
       NAMED_SLOT(IControlCompanion, OnCapture, 10), NAMED_SLOT(IControlCompanion, OnFocus, 11),
       NAMED_SLOT(IControlCompanion, OnReleaseCapture, 12),
       NAMED_SLOT(IControlCompanion, ApplyProperties, 13)});
}

}  // namespace

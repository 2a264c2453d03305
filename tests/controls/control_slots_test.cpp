// The slots of the controls' interfaces and of the companion, from the
// compiler's own numbering.
#include <gtest/gtest.h>

#include "slot_of.h"
#include "zelvo/host/control_companion.h"
#include "zelvo/number_control.h"
#include "zelvo/visual_control.h"

namespace {

using zelvo_test::SlotOf;

struct NamedSlot {
  const char* name;
  long actual;
  long expected;
};

void ExpectSlots(const char* type, std::initializer_list<NamedSlot> slots) {
  for (const NamedSlot& slot : slots)
    EXPECT_EQ(slot.actual, slot.expected) << type << "::" << slot.name;
}

#define SLOT(Interface, Operation, slot) \
  { #Operation, SlotOf(&Interface::Operation), slot }

TEST(ControlSlots, IVisualControlFollowsIComponentFromSlot5To39) {
  ExpectSlots("IVisualControl",
              {SLOT(IVisualControl, GetComponentID, 0),  SLOT(IVisualControl, SetAutoRelease, 4),
               SLOT(IVisualControl, Create, 5),          SLOT(IVisualControl, SetParent, 6),
               SLOT(IVisualControl, ApplyProperties, 7), SLOT(IVisualControl, GetProperties, 8),
               SLOT(IVisualControl, GetParent, 9),       SLOT(IVisualControl, GetHandle, 10),
               SLOT(IVisualControl, GetRect, 11),        SLOT(IVisualControl, IsVisible, 12),
               SLOT(IVisualControl, IsEnabled, 13),      SLOT(IVisualControl, Draw, 14),
               SLOT(IVisualControl, AlignToRect, 15),    SLOT(IVisualControl, AlignToControl, 16),
               SLOT(IVisualControl, SetRect, 17),        SLOT(IVisualControl, SetVisible, 18),
               SLOT(IVisualControl, Enable, 19),         SLOT(IVisualControl, Invalidate, 20),
               SLOT(IVisualControl, SetTooltip, 21),     SLOT(IVisualControl, SetFocus, 22),
               SLOT(IVisualControl, SetCapture, 23),     SLOT(IVisualControl, ReleaseCapture, 24),
               SLOT(IVisualControl, BeginUpdate, 25),    SLOT(IVisualControl, EndUpdate, 26),
               SLOT(IVisualControl, BringToTop, 27),     SLOT(IVisualControl, IsAncestorOf, 28),
               SLOT(IVisualControl, ShowTooltip, 29),    SLOT(IVisualControl, GetFirstChild, 30),
               SLOT(IVisualControl, GetLastChild, 31),   SLOT(IVisualControl, GetNextSibling, 32),
               SLOT(IVisualControl, GetPrevSibling, 33), SLOT(IVisualControl, PlaceAfter, 34),
               SLOT(IVisualControl, SendEvent, 35),      SLOT(IVisualControl, SetUserData, 36),
               SLOT(IVisualControl, GetUserData, 37),    SLOT(IVisualControl, SetNegatedFlag, 38),
               SLOT(IVisualControl, PostNotify, 39)});
}

TEST(ControlSlots, INumberControlAddsSetValueThenTheTail) {
  ExpectSlots("INumberControl",
              {SLOT(INumberControl, Create, 5), SLOT(INumberControl, PostNotify, 39),
               SLOT(INumberControl, SetValue, 40), SLOT(INumberControl, Uninitialise, 41),
               SLOT(INumberControl, GetConfigPath, 42)});
}

TEST(ControlSlots, TheCompanionsOperationsSitInSlots7To13) {
  ExpectSlots("IControlCompanion",
              {SLOT(IControlCompanion, Release, 2), SLOT(IControlCompanion, SetParent, 7),
               SLOT(IControlCompanion, SetRect, 8), SLOT(IControlCompanion, SetHandle, 9),
               SLOT(IControlCompanion, OnCapture, 10), SLOT(IControlCompanion, OnFocus, 11),
               SLOT(IControlCompanion, OnReleaseCapture, 12),
               SLOT(IControlCompanion, ApplyProperties, 13)});
}

}  // namespace

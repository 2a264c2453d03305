// The slot of every control base operation and every control operation, from
// the compiler's own numbering.
#include <gtest/gtest.h>

#include "controlbase/control_base.h"
#include "controlbase/visual_control.h"
#include "slot_of.h"

namespace {

TEST(ControlBaseSlots, TheAbstractControlInterfaceHoldsSlots0To34) {
  EXPECT_SLOT(IControlInterface, SetOwner, 0);
  EXPECT_SLOT(IControlInterface, SetContainer, 1);
  EXPECT_SLOT(IControlInterface, GetContainer, 2);
  EXPECT_SLOT(IControlInterface, GetTracker, 3);
  EXPECT_SLOT(IControlInterface, HitTestElements, 4);
  EXPECT_SLOT(IControlInterface, HandleMessage, 5);
  EXPECT_SLOT(IControlInterface, AttachToContainer, 6);
  EXPECT_SLOT(IControlInterface, MoveInContainer, 7);
  EXPECT_SLOT(IControlInterface, FadeTo, 8);
  EXPECT_SLOT(IControlInterface, ClearElements, 9);
  EXPECT_SLOT(IControlInterface, GetElementCount, 10);
  EXPECT_SLOT(IControlInterface, GetFirstNormalElement, 11);
  EXPECT_SLOT(IControlInterface, GetLastNormalElement, 12);
  EXPECT_SLOT(IControlInterface, GetLastTopElement, 13);
  EXPECT_SLOT(IControlInterface, GetFirstTopElement, 14);
  EXPECT_SLOT(IControlInterface, GetTooltipText, 15);
  EXPECT_SLOT(IControlInterface, GetTooltipStyle, 16);
  EXPECT_SLOT(IControlInterface, GetTagValue, 17);
  EXPECT_SLOT(IControlInterface, SetFloating, 18);
  EXPECT_SLOT(IControlInterface, IsFloating, 19);
  EXPECT_SLOT(IControlInterface, UpdateClip, 20);
  EXPECT_SLOT(IControlInterface, GetClipRect, 21);
  EXPECT_SLOT(IControlInterface, OnRectChanged, 22);
  EXPECT_SLOT(IControlInterface, ReservedQuery23, 23);
  EXPECT_SLOT(IControlInterface, GetStringSlot, 24);
  EXPECT_SLOT(IControlInterface, GetLayer, 25);
  EXPECT_SLOT(IControlInterface, GetPercent, 26);
  EXPECT_SLOT(IControlInterface, GetPeerWindow, 27);
  EXPECT_SLOT(IControlInterface, GetPeerData, 28);
  EXPECT_SLOT(IControlInterface, GetAuxValue, 29);
  EXPECT_SLOT(IControlInterface, HasCapture, 30);
  EXPECT_SLOT(IControlInterface, HasFocus, 31);
  EXPECT_SLOT(IControlInterface, SetElementsAlpha, 32);
  EXPECT_SLOT(IControlInterface, SetElementsParentVisible, 33);
  EXPECT_SLOT(IControlInterface, ReservedQuery34, 34);
}

TEST(ControlBaseSlots, TheCoreLayerAddsSlots35To41) {
  EXPECT_SLOT(CControlCore, Destroy, 35);
  EXPECT_SLOT(CControlCore, Teardown, 36);
  EXPECT_SLOT(CControlCore, SetParent, 37);
  EXPECT_SLOT(CControlCore, GetLocalRect, 38);
  EXPECT_SLOT(CControlCore, OnSizeHook, 39);
  EXPECT_SLOT(CControlCore, OnApplyProperties, 40);
  EXPECT_SLOT(CControlCore, PrepareDeferredProperties, 41);
}

TEST(ControlBaseSlots, CControlBaseAddsSlots42To47) {
  EXPECT_SLOT(CControlBase, ApplyProperties, 42);
  EXPECT_SLOT(CControlBase, PaintTo, 43);
  EXPECT_SLOT(CControlBase, PushHostValue, 44);
  EXPECT_SLOT(CControlBase, OnShownChanged, 45);
  EXPECT_SLOT(CControlBase, OnAttachElements, 46);
  EXPECT_SLOT(CControlBase, OnMoved, 47);
}

// The abstract interface is the object's start, so slot numbers are vtable
// indices of the control base itself.
TEST(ControlBaseSlots, TheInterfaceOpensTheObject) {
  EXPECT_SLOT(CControlBase, SetOwner, 0);
  EXPECT_SLOT(CControlBase, ReservedQuery34, 34);
}

TEST(VisualControlSlots, The35ControlOperationsFollowIComponent) {
  EXPECT_SLOT(IVisualControl, GetComponentID, 0);
  EXPECT_SLOT(IVisualControl, SetAutoRelease, 4);
  EXPECT_SLOT(IVisualControl, Create, 5);
  EXPECT_SLOT(IVisualControl, SetParent, 6);
  EXPECT_SLOT(IVisualControl, ApplyProperties, 7);
  EXPECT_SLOT(IVisualControl, GetProperties, 8);
  EXPECT_SLOT(IVisualControl, GetParent, 9);
  EXPECT_SLOT(IVisualControl, GetHandle, 10);
  EXPECT_SLOT(IVisualControl, GetRect, 11);
  EXPECT_SLOT(IVisualControl, IsVisible, 12);
  EXPECT_SLOT(IVisualControl, IsEnabled, 13);
  EXPECT_SLOT(IVisualControl, Draw, 14);
  EXPECT_SLOT(IVisualControl, AlignToRect, 15);
  EXPECT_SLOT(IVisualControl, AlignToControl, 16);
  EXPECT_SLOT(IVisualControl, SetRect, 17);
  EXPECT_SLOT(IVisualControl, SetVisible, 18);
  EXPECT_SLOT(IVisualControl, Enable, 19);
  EXPECT_SLOT(IVisualControl, Invalidate, 20);
  EXPECT_SLOT(IVisualControl, SetTooltip, 21);
  EXPECT_SLOT(IVisualControl, SetFocus, 22);
  EXPECT_SLOT(IVisualControl, SetCapture, 23);
  EXPECT_SLOT(IVisualControl, ReleaseCapture, 24);
  EXPECT_SLOT(IVisualControl, BeginUpdate, 25);
  EXPECT_SLOT(IVisualControl, EndUpdate, 26);
  EXPECT_SLOT(IVisualControl, BringToTop, 27);
  EXPECT_SLOT(IVisualControl, IsAncestorOf, 28);
  EXPECT_SLOT(IVisualControl, ShowTooltip, 29);
  EXPECT_SLOT(IVisualControl, GetFirstChild, 30);
  EXPECT_SLOT(IVisualControl, GetLastChild, 31);
  EXPECT_SLOT(IVisualControl, GetNextSibling, 32);
  EXPECT_SLOT(IVisualControl, GetPrevSibling, 33);
  EXPECT_SLOT(IVisualControl, PlaceAfter, 34);
  EXPECT_SLOT(IVisualControl, SendEvent, 35);
  EXPECT_SLOT(IVisualControl, SetUserData, 36);
  EXPECT_SLOT(IVisualControl, GetUserData, 37);
  EXPECT_SLOT(IVisualControl, SetNegatedFlag, 38);
  EXPECT_SLOT(IVisualControl, PostNotify, 39);
}

}  // namespace

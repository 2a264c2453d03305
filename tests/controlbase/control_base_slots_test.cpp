// The slot of every control base operation and every control operation, from
// the compiler's own numbering.
#include <gtest/gtest.h>

#include "controlbase/control_base.h"
#include "zelvo/visual_control.h"
#include "slot_of.h"

namespace {

// Pins the position of virtual functions in the tables of four classes, so that adding, removing
// or reordering one makes a test fail. The control base grows in layers: IControlBase holds slots
// 0 to 34, CControlCore continues at 35 and CControlBase at 42, and a further test checks that the
// finished class still begins with the interface. IVisualControl has a table of its own, counted
// from 0 again. The tests need no object or host and can run in any order.
TEST(ControlBaseSlots, TheAbstractControlInterfaceHoldsSlots0To34) {
  EXPECT_SLOT(IControlBase, SetOwner, 0);
  EXPECT_SLOT(IControlBase, SetContainer, 1);
  EXPECT_SLOT(IControlBase, GetContainer, 2);
  EXPECT_SLOT(IControlBase, GetTracker, 3);
  EXPECT_SLOT(IControlBase, HitTestElements, 4);
  EXPECT_SLOT(IControlBase, HandleMessage, 5);
  EXPECT_SLOT(IControlBase, AttachToContainer, 6);
  EXPECT_SLOT(IControlBase, MoveInContainer, 7);
  EXPECT_SLOT(IControlBase, FadeTo, 8);
  EXPECT_SLOT(IControlBase, ClearElements, 9);
  EXPECT_SLOT(IControlBase, GetElementCount, 10);
  EXPECT_SLOT(IControlBase, GetFirstNormalElement, 11);
  EXPECT_SLOT(IControlBase, GetLastNormalElement, 12);
  EXPECT_SLOT(IControlBase, GetLastTopElement, 13);
  EXPECT_SLOT(IControlBase, GetFirstTopElement, 14);
  EXPECT_SLOT(IControlBase, GetTooltipText, 15);
  EXPECT_SLOT(IControlBase, GetTooltipStyle, 16);
  EXPECT_SLOT(IControlBase, GetTagValue, 17);
  EXPECT_SLOT(IControlBase, SetFloating, 18);
  EXPECT_SLOT(IControlBase, IsFloating, 19);
  EXPECT_SLOT(IControlBase, UpdateClip, 20);
  EXPECT_SLOT(IControlBase, GetClipRect, 21);
  EXPECT_SLOT(IControlBase, OnRectChanged, 22);
  EXPECT_SLOT(IControlBase, ReservedQuery23, 23);
  EXPECT_SLOT(IControlBase, GetStringSlot, 24);
  EXPECT_SLOT(IControlBase, GetLayer, 25);
  EXPECT_SLOT(IControlBase, GetPercent, 26);
  EXPECT_SLOT(IControlBase, GetPeerWindow, 27);
  EXPECT_SLOT(IControlBase, GetPeerData, 28);
  EXPECT_SLOT(IControlBase, GetAuxValue, 29);
  EXPECT_SLOT(IControlBase, HasCapture, 30);
  EXPECT_SLOT(IControlBase, HasFocus, 31);
  EXPECT_SLOT(IControlBase, SetElementsAlpha, 32);
  EXPECT_SLOT(IControlBase, SetElementsParentVisible, 33);
  EXPECT_SLOT(IControlBase, ReservedQuery34, 34);
}

// Seven slots, 35 to 41, directly after the interface's last one. A virtual function newly
// declared in IControlBase would push all of them up by one, so a failure here can have its cause
// in the layer below.
TEST(ControlBaseSlots, TheCoreLayerAddsSlots35To41) {
  EXPECT_SLOT(CControlCore, Destroy, 35);
  EXPECT_SLOT(CControlCore, Teardown, 36);
  EXPECT_SLOT(CControlCore, SetParent, 37);
  EXPECT_SLOT(CControlCore, GetLocalRect, 38);
  EXPECT_SLOT(CControlCore, OnSizeHook, 39);
  EXPECT_SLOT(CControlCore, OnApplyProperties, 40);
  EXPECT_SLOT(CControlCore, PrepareDeferredProperties, 41);
}

// Six slots, 42 to 47, after the core layer's 41. Overriding an inherited function takes no new
// slot, while declaring a new virtual between these moves the ones behind it.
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
  // The first and last interface slots, asked of the derived class this time. If a base with
  // virtual functions came before the interface, these numbers could no longer serve as indices
  // into the object's first table.
  EXPECT_SLOT(CControlBase, SetOwner, 0);
  EXPECT_SLOT(CControlBase, ReservedQuery34, 34);
}

// Slots 0 to 4 belong to the component part and 5 to 39 to the control operations, which makes 39
// - 5 + 1 = 35. SetParent and ApplyProperties also occur in the control base, at 37 and 42, but
// here they are 6 and 7: a slot number means something only together with its class.
TEST(VisualControlSlots, The35ControlOperationsFollowIComponent) {
  EXPECT_SLOT(IVisualControl, GetComponentID, 0);
  // The last of the five leading slots. With GetComponentID at 0 and this at 4, exactly three lie
  // between them, and Create has to follow at 5.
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

// Slot positions of the host interfaces, from the compiler's own numbering. The
// expected numbers are the host's published slots; where the host publishes none
// they are our own assignment, marked as such, and still must not move.
#include <gtest/gtest.h>

#include <type_traits>

#include "zelvo/component.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/control_companion.h"
#include "zelvo/host/decoration_element.h"
#include "zelvo/host/draw_surface.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_owner.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/event_listeners.h"
#include "zelvo/host/fill_element.h"
#include "zelvo/host/grid_lines_element.h"
#include "zelvo/host/host_controls.h"
#include "zelvo/host/host_window.h"
#include "zelvo/host/image.h"
#include "zelvo/host/item_element.h"
#include "zelvo/host/layer.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/host/msgbox_window.h"
#include "zelvo/host/peer_window.h"
#include "zelvo/host/property_loader.h"
#include "zelvo/host/property_set.h"
#include "zelvo/host/relay_target.h"
#include "zelvo/host/resource_loader.h"
#include "zelvo/host/timer_service.h"
#include "zelvo/host/tooltip_service.h"
#include "zelvo/host/visual_element.h"
#include "slot_of.h"

namespace {

// ---- Drawables -------------------------------------------------------------

TEST(HostSlots, VisualElement) {
  // The host calls by position, not by name. A virtual function added, removed or moved in the
  // interface shifts those behind it, and a call then reaches the wrong operation without any
  // compile error.
  EXPECT_SLOT(IVisualElement, DrawClipped, 0);
  EXPECT_SLOT(IVisualElement, Draw, 1);
  EXPECT_SLOT(IVisualElement, GetWidth, 2);
  EXPECT_SLOT(IVisualElement, GetHeight, 3);
  // The reserved operations hold their places. Without this one GetAlpha would move to 4 and
  // everything after it would follow; ReservedQuery2 does the same at 10.
  EXPECT_SLOT(IVisualElement, ReservedQuery1, 4);
  EXPECT_SLOT(IVisualElement, GetAlpha, 5);
  EXPECT_SLOT(IVisualElement, SetAlpha, 6);
  EXPECT_SLOT(IVisualElement, IsVisible, 7);
  EXPECT_SLOT(IVisualElement, SetVisible, 8);
  EXPECT_SLOT(IVisualElement, SetParentVisible, 9);
  EXPECT_SLOT(IVisualElement, ReservedQuery2, 10);
  EXPECT_SLOT(IVisualElement, SetOwner, 11);
  EXPECT_SLOT(IVisualElement, SetClipRect, 12);
  EXPECT_SLOT(IVisualElement, GetClipRect, 13);
  EXPECT_SLOT(IVisualElement, SetTag, 14);
  EXPECT_SLOT(IVisualElement, GetTag, 15);
  EXPECT_SLOT(IVisualElement, SetHostValue, 16);
}

// Every element interface continues right after the seventeen, at slot 17.
struct VisualElementExtension : IVisualElement {
  // A derived interface's first new virtual function takes the first free slot, so its number
  // equals the count of operations in the base.
  virtual void FirstOwnOperation() = 0;
};

// Catches what the test above cannot: an operation appended to IVisualElement leaves slots 0 to 16
// as they were, but would push this one to 18 and move the own operations of every drawable.
TEST(HostSlots, VisualElementHasExactlySeventeenOperations) {
  EXPECT_SLOT(VisualElementExtension, FirstOwnOperation, 17);
}

TEST(HostSlots, Layer) {
  EXPECT_SLOT(ILayer, Draw, 1);           // what a control's PaintTo calls
  EXPECT_SLOT(ILayer, SetHostValue, 16);  // what a control's PushHostValue calls
  // The inherited operations end at 16, so one operation of the layer's own sits at 17 before this
  // one, though no line here names it.
  EXPECT_SLOT(ILayer, ApplyProperties, 18);
  EXPECT_SLOT(ILayer, SetSize, 19);
}

TEST(HostSlots, Image) {
  EXPECT_SLOT(IImage, DrawClipped, 0);
  EXPECT_SLOT(IImage, Draw, 1);
  EXPECT_SLOT(IImage, GetWidth, 2);
  EXPECT_SLOT(IImage, GetHeight, 3);
  // The image's own operations start directly at 17 and follow a different order from the layer's:
  // ApplyProperties is at 24 here and at 18 there. Calling it through the wrong interface type
  // would reach another operation.
  EXPECT_SLOT(IImage, Load, 17);
  EXPECT_SLOT(IImage, GetFrameSize, 22);
  EXPECT_SLOT(IImage, ApplyProperties, 24);
  EXPECT_SLOT(IImage, SelectFrame, 26);
  EXPECT_SLOT(IImage, GetFrameCount, 27);
  EXPECT_SLOT(IImage, Clear, 32);
}

// Same numbers as the layer for ApplyProperties and SetSize, but declared separately, so a change
// to one interface does not carry over to the other.
TEST(HostSlots, FillElement) {
  EXPECT_SLOT(IFillElement, DrawClipped, 0);
  EXPECT_SLOT(IFillElement, SetAlpha, 6);
  EXPECT_SLOT(IFillElement, ApplyProperties, 18);
  EXPECT_SLOT(IFillElement, SetSize, 19);
}

// The slot grid's elements: the host publishes no slots for their own operations,
// so 18 onwards is our assignment, following the layer and the fill.
TEST(HostSlots, ItemElement) {
  EXPECT_SLOT(IItemElement, DrawClipped, 0);
  EXPECT_SLOT(IItemElement, GetWidth, 2);
  EXPECT_SLOT(IItemElement, GetHeight, 3);
  EXPECT_SLOT(IItemElement, SetVisible, 8);
  EXPECT_SLOT(IItemElement, ApplyProperties, 18);
  EXPECT_SLOT(IItemElement, SetSize, 19);
}

TEST(HostSlots, GridLinesElement) {
  EXPECT_SLOT(IGridLinesElement, DrawClipped, 0);
  EXPECT_SLOT(IGridLinesElement, ApplyProperties, 18);
  // Takes the place that SetSize has in the layer, the fill and the item element.
  EXPECT_SLOT(IGridLinesElement, SetExtent, 19);
  EXPECT_SLOT(IGridLinesElement, ClearLines, 20);
  EXPECT_SLOT(IGridLinesElement, AddLine, 21);
}

TEST(HostSlots, DecorationElement) {
  EXPECT_SLOT(IDecorationElement, DrawClipped, 0);
  EXPECT_SLOT(IDecorationElement, Draw, 1);
  EXPECT_SLOT(IDecorationElement, SetVisible, 8);
  EXPECT_SLOT(IDecorationElement, ApplyProperties, 18);
}

// These lists have gaps, yet each number also fixes how many operations come before it:
// GetUpdateRegion at 13 needs thirteen ahead of it, named here or not.
TEST(HostSlots, DrawSurfaceAndUpdateRegion) {
  EXPECT_SLOT(IDrawSurface, FillRect, 6);
  EXPECT_SLOT(IDrawSurface, FrameRect, 8);
  EXPECT_SLOT(IDrawSurface, GetUpdateRegion, 13);
  EXPECT_SLOT(IUpdateRegion, GetRects, 5);
}

// Twenty operations come before the first one checked, so a change anywhere among them shows up
// here.
TEST(HostSlots, ElementOwner) {
  EXPECT_SLOT(IElementOwner, OnVisibleChanged, 20);
  EXPECT_SLOT(IElementOwner, OnRectChanged, 21);
}

// Starts at 0 with an operation of its own. An interface that begins with IComponent has its first
// own slot at 5, so this one must not gain that base.
TEST(HostSlots, RelayTarget) {
  EXPECT_SLOT(IRelayTarget, RelayQuery0, 0);
  EXPECT_SLOT(IRelayTarget, RelayQuery1, 1);
  EXPECT_SLOT(IRelayTarget, RelayQuery2, 2);
  EXPECT_SLOT(IRelayTarget, RelayQuery3, 3);
  EXPECT_SLOT(IRelayTarget, RelayNotify4, 4);
  EXPECT_SLOT(IRelayTarget, RelayNotify5, 5);
  EXPECT_SLOT(IRelayTarget, RelayNotify6, 6);
}

// ---- Property sets and loaders ---------------------------------------------

TEST(HostSlots, PropertySet) {
  // Each group orders the value types differently. The getters run Int, Byte, UInt, Float, String,
  // while the checks run Int, String, UInt, Byte, Float. A slot cannot be worked out from another
  // group; it has to be looked up.
  EXPECT_SLOT(IPropertySet, SetUInt, 7);
  EXPECT_SLOT(IPropertySet, SetInt, 9);
  EXPECT_SLOT(IPropertySet, GetInt, 10);
  EXPECT_SLOT(IPropertySet, GetByte, 11);
  EXPECT_SLOT(IPropertySet, GetUInt, 12);
  EXPECT_SLOT(IPropertySet, GetFloat, 13);
  EXPECT_SLOT(IPropertySet, GetString, 14);
  EXPECT_SLOT(IPropertySet, GetStringLength, 15);
  EXPECT_SLOT(IPropertySet, HasInt, 16);
  EXPECT_SLOT(IPropertySet, HasString, 17);
  EXPECT_SLOT(IPropertySet, HasUInt, 18);
  EXPECT_SLOT(IPropertySet, HasByte, 19);
  EXPECT_SLOT(IPropertySet, HasFloat, 20);
  EXPECT_SLOT(IPropertySet, Clear, 21);
  // Clear is 21 and Remove, in the next test, is 22, so five operations at 23 to 27 must exist for
  // this to be 28.
  EXPECT_SLOT(IPropertySet, CopyIntTo, 28);
  EXPECT_SLOT(IPropertySet, CopyStringTo, 32);
}

TEST(HostSlots, PropertySetSlotsOfOurOwnAssignment) {
  // These fill the holes left by the test above: 5, 6 and 8 among the setters, 22 after Clear, and
  // 29 to 31 between CopyIntTo and CopyStringTo.
  EXPECT_SLOT(IPropertySet, SetByte, 5);
  EXPECT_SLOT(IPropertySet, SetFloat, 6);
  EXPECT_SLOT(IPropertySet, SetString, 8);
  EXPECT_SLOT(IPropertySet, Remove, 22);
  EXPECT_SLOT(IPropertySet, CopyUIntTo, 29);
  EXPECT_SLOT(IPropertySet, CopyByteTo, 30);
  EXPECT_SLOT(IPropertySet, CopyFloatTo, 31);
}

// Both loaders: the first slot after IComponent, our assignment.
TEST(HostSlots, Loaders) {
  EXPECT_SLOT(IPropertyLoader, Load, 5);
  EXPECT_SLOT(IResourceLoader, Load, 5);
}

// ---- A control's host objects ----------------------------------------------

TEST(HostSlots, ElementHost) {
  // IsExcluded, GetVisualControl and the rest are far apart, so the operations between them count
  // as well: dropping one between 7 and 16 would move everything from IsExcluded on.
  EXPECT_SLOT(IElementHost, CreateElement, 7);
  EXPECT_SLOT(IElementHost, IsExcluded, 16);
  EXPECT_SLOT(IElementHost, GetVisualControl, 21);
  EXPECT_SLOT(IElementHost, GetControlBase, 22);
  // Focus and capture form two pairs, each with the setter before the getter.
  EXPECT_SLOT(IElementHost, SetFocus, 28);
  EXPECT_SLOT(IElementHost, GetFocus, 29);
  EXPECT_SLOT(IElementHost, SetCapture, 30);
  EXPECT_SLOT(IElementHost, GetCapture, 31);
  EXPECT_SLOT(IElementHost, SendEvent, 32);
  EXPECT_SLOT(IElementHost, SendCommand, 33);
  EXPECT_SLOT(IElementHost, GetTooltipService, 36);
  EXPECT_SLOT(IElementHost, ToContainerRect, 45);
  EXPECT_SLOT(IElementHost, GetAbsoluteRect, 47);
  EXPECT_SLOT(IElementHost, SetHostFlag, 49);
}

TEST(HostSlots, ElementTree) {
  EXPECT_SLOT(IElementTree, AddRootElement, 6);
  EXPECT_SLOT(IElementTree, AddChildElement, 7);
  EXPECT_SLOT(IElementTree, SetParentElement, 10);
  EXPECT_SLOT(IElementTree, PlaceFirst, 12);
  EXPECT_SLOT(IElementTree, PlaceAfter, 13);
  EXPECT_SLOT(IElementTree, GetParentHandle, 19);
  // The order of the walking operations is easy to get wrong: last child comes before first child,
  // but next sibling before previous.
  EXPECT_SLOT(IElementTree, GetLastChild, 20);
  EXPECT_SLOT(IElementTree, GetFirstChild, 21);
  EXPECT_SLOT(IElementTree, GetNextSibling, 22);
  EXPECT_SLOT(IElementTree, GetPrevSibling, 23);
  EXPECT_SLOT(IElementTree, IsAncestorOf, 24);
  EXPECT_SLOT(IElementTree, IsShown, 25);
  // Reading and writing this flag are not neighbours: the getter is at 26 and the setter at 30.
  EXPECT_SLOT(IElementTree, GetVisibleFlag, 26);
  EXPECT_SLOT(IElementTree, IsEnabled, 27);
  EXPECT_SLOT(IElementTree, SetVisibleFlag, 30);
  EXPECT_SLOT(IElementTree, SetDisabled, 31);
  EXPECT_SLOT(IElementTree, SetTreeFlagA, 32);
  EXPECT_SLOT(IElementTree, SetTreeFlagB, 33);
  EXPECT_SLOT(IElementTree, SetElementRect, 35);
  EXPECT_SLOT(IElementTree, GetElementRect, 37);
  EXPECT_SLOT(IElementTree, MapRect, 42);
}

// Three interfaces checked here have a GetTimerService: this one and IMsgBoxWindow at 35,
// IElementContainer at 25. The static type of the pointer decides which slot is called.
TEST(HostSlots, HostWindow) { EXPECT_SLOT(IHostWindow, GetTimerService, 35); }

TEST(HostSlots, LayoutManager) {
  EXPECT_SLOT(ILayoutManager, OnElementResized, 6);
  EXPECT_SLOT(ILayoutManager, OnElementVisibilityChanged, 7);
  // A and B have a setter followed by a getter, 8 and 9, then 10 and 11. For C and D only setters
  // are checked, at 12 and 13, so the pattern does not go on.
  EXPECT_SLOT(ILayoutManager, SetLayoutA, 8);
  EXPECT_SLOT(ILayoutManager, GetLayoutA, 9);
  EXPECT_SLOT(ILayoutManager, SetLayoutB, 10);
  EXPECT_SLOT(ILayoutManager, GetLayoutB, 11);
  EXPECT_SLOT(ILayoutManager, SetLayoutC, 12);
  EXPECT_SLOT(ILayoutManager, SetLayoutD, 13);
  EXPECT_SLOT(ILayoutManager, Relayout, 14);
  // QuadB comes before QuadA, the reverse of the order of A and B above.
  EXPECT_SLOT(ILayoutManager, SetLayoutQuadB, 15);
  EXPECT_SLOT(ILayoutManager, SetLayoutQuadA, 16);
  EXPECT_SLOT(ILayoutManager, RemoveElement, 18);
}

TEST(HostSlots, ElementContainerAndUpdateTracker) {
  EXPECT_SLOT(IElementContainer, InsertElement, 3);
  EXPECT_SLOT(IElementContainer, GetElementPosition, 6);
  EXPECT_SLOT(IElementContainer, MoveElement, 7);
  EXPECT_SLOT(IElementContainer, RemoveElement, 8);
  EXPECT_SLOT(IElementContainer, InsertElementAfter, 13);
  EXPECT_SLOT(IElementContainer, MoveElementRange, 15);
  EXPECT_SLOT(IElementContainer, GetTimerService, 25);
  // The tracker is an interface of its own and counts from 0 again. One unnamed operation at 1
  // separates BeginUpdate from InvalidateElement.
  EXPECT_SLOT(IUpdateTracker, BeginUpdate, 0);
  EXPECT_SLOT(IUpdateTracker, InvalidateElement, 2);
  EXPECT_SLOT(IUpdateTracker, EndUpdate, 3);
}

TEST(HostSlots, ControlCompanion) {
  // IComponent takes slots 0 to 4, and two more operations precede this one. From here to
  // ApplyProperties at 13 there is no gap.
  EXPECT_SLOT(IControlCompanion, SetParent, 7);
  EXPECT_SLOT(IControlCompanion, SetRect, 8);
  EXPECT_SLOT(IControlCompanion, SetHandle, 9);
  EXPECT_SLOT(IControlCompanion, OnCapture, 10);
  EXPECT_SLOT(IControlCompanion, OnFocus, 11);
  EXPECT_SLOT(IControlCompanion, OnReleaseCapture, 12);
  EXPECT_SLOT(IControlCompanion, ApplyProperties, 13);
}

// The tooltip service's slots are our assignment: the host publishes none.
TEST(HostSlots, TooltipService) {
  EXPECT_SLOT(ITooltipService, RegisterText, 0);
  EXPECT_SLOT(ITooltipService, UnregisterText, 1);
  EXPECT_SLOT(ITooltipService, SetText, 2);
  EXPECT_SLOT(ITooltipService, GetBoxRect, 3);
  EXPECT_SLOT(ITooltipService, ShowAt, 4);
}

// A single line is enough to guard the nine operations in front: if one goes missing, this number
// changes.
TEST(HostSlots, PeerWindow) { EXPECT_SLOT(IPeerWindow, SetShowState, 9); }

// ---- Timers ----------------------------------------------------------------

TEST(HostSlots, TimerServiceAndSinks) {
  // The slots between the named ones are reserved operations, as TwoInterfaceTimerService further
  // down shows: 0 to 5 come before this one, 7 and 8 before SetTimer.
  EXPECT_SLOT(ITimerService, GetInterval, 6);
  EXPECT_SLOT(ITimerService, SetTimer, 9);
  EXPECT_SLOT(ITimerService, KillTimer, 10);
  // Counts from 0 because the registry is a second interface beside ITimerService, with its own
  // vtable, and does not continue the first one.
  EXPECT_SLOT(ITimerSinkRegistry, Start, 0);
  EXPECT_SLOT(ITimerSinkRegistry, Stop, 1);
  EXPECT_SLOT(ITimerSink, IsTimerSinkAlive, 0);
  EXPECT_SLOT(ITimerSink, OnTimer, 1);
  EXPECT_SLOT(ITimerSink, OnTimerElapsed, 2);
}

// ---- Message box window, its controls and the listeners --------------------

TEST(HostSlots, MsgBoxWindowAndEventSink) {
  // Load and LoadInto follow the five IComponent operations directly.
  EXPECT_SLOT(IMsgBoxWindow, Load, 5);
  EXPECT_SLOT(IMsgBoxWindow, LoadInto, 6);
  EXPECT_SLOT(IMsgBoxWindow, FindChild, 21);
  EXPECT_SLOT(IMsgBoxWindow, GetChild, 23);
  EXPECT_SLOT(IMsgBoxWindow, GetDialog, 24);
  EXPECT_SLOT(IMsgBoxWindow, AdviseEvents, 27);
  EXPECT_SLOT(IMsgBoxWindow, GetTimerService, 35);
  EXPECT_SLOT(IControlEventSink, IsEventSinkAlive, 0);
  EXPECT_SLOT(IControlEventSink, OnEvent, 1);
}

TEST(HostSlots, HostDialog) {
  // The first checked operation is at 10, so ten others come before it and must stay.
  EXPECT_SLOT(IHostDialog, GetHandle, 10);
  EXPECT_SLOT(IHostDialog, GetRect, 11);
  EXPECT_SLOT(IHostDialog, AlignToRect, 15);
  EXPECT_SLOT(IHostDialog, AlignToControl, 16);
  EXPECT_SLOT(IHostDialog, SetRect, 17);
  EXPECT_SLOT(IHostDialog, SetVisible, 18);
  EXPECT_SLOT(IHostDialog, BringToTop, 27);
  EXPECT_SLOT(IHostDialog, SetUserData, 36);
  EXPECT_SLOT(IHostDialog, GetUserData, 37);
  EXPECT_SLOT(IHostDialog, SetNegatedFlag, 38);
  // 40 is also the slot of IHostStatic's SetText. The two share a number and nothing else, so a
  // dialog pointer taken for a static control would run Prepare.
  EXPECT_SLOT(IHostDialog, Prepare, 40);
  EXPECT_SLOT(IHostDialog, RunModal, 44);
  EXPECT_SLOT(IHostDialog, EndModal, 45);
}

TEST(HostSlots, HostTextControls) {
  EXPECT_SLOT(IHostStatic, SetText, 40);
  EXPECT_SLOT(IHostRichEdit, AppendText, 42);
  EXPECT_SLOT(IHostRichEdit, Clear, 43);
}

TEST(HostSlots, Listeners) {
  // The listeners' first checked operation is at 1. Slot 0 is taken by one that is not named here
  // but has to stay.
  EXPECT_SLOT(ITimeCounterListener, OnTimeWarning, 1);
  EXPECT_SLOT(ITimeCounterListener, OnTimeUp, 2);
  EXPECT_SLOT(IMsgBoxListener, OnClose, 1);
}

// ---- Shape -----------------------------------------------------------------

// One vtable pointer and nothing else: the host reads an interface pointer as the
// address of its vtable pointer, and a second one would shift every interface
// that follows it in an object.
#define EXPECT_ONE_VPTR(Interface) \
  EXPECT_EQ(sizeof(Interface), sizeof(void*)) << #Interface " must hold only its vtable pointer"

// Complements the slot tests, which say nothing about size. A data member or a second base with
// virtual functions would make an interface larger than one pointer, 4 bytes in a 32-bit build and
// 8 in a 64-bit one. An interface added to the headers needs its own line here.
TEST(HostInterfaceShape, EachIsOneVtablePointer) {
  EXPECT_ONE_VPTR(IVisualElement);
  EXPECT_ONE_VPTR(ILayer);
  EXPECT_ONE_VPTR(IImage);
  EXPECT_ONE_VPTR(IFillElement);
  EXPECT_ONE_VPTR(IItemElement);
  EXPECT_ONE_VPTR(IGridLinesElement);
  EXPECT_ONE_VPTR(IDecorationElement);
  EXPECT_ONE_VPTR(IDrawSurface);
  EXPECT_ONE_VPTR(IUpdateRegion);
  EXPECT_ONE_VPTR(IElementOwner);
  EXPECT_ONE_VPTR(IRelayTarget);
  EXPECT_ONE_VPTR(IPropertySet);
  EXPECT_ONE_VPTR(IPropertyLoader);
  EXPECT_ONE_VPTR(IResourceLoader);
  EXPECT_ONE_VPTR(IElementHost);
  EXPECT_ONE_VPTR(IElementTree);
  EXPECT_ONE_VPTR(IHostWindow);
  EXPECT_ONE_VPTR(ILayoutManager);
  EXPECT_ONE_VPTR(IElementContainer);
  EXPECT_ONE_VPTR(IUpdateTracker);
  EXPECT_ONE_VPTR(IControlCompanion);
  EXPECT_ONE_VPTR(ITooltipService);
  EXPECT_ONE_VPTR(IPeerWindow);
  EXPECT_ONE_VPTR(ITimerService);
  EXPECT_ONE_VPTR(ITimerSinkRegistry);
  EXPECT_ONE_VPTR(ITimerSink);
  EXPECT_ONE_VPTR(IMsgBoxWindow);
  EXPECT_ONE_VPTR(IControlEventSink);
  // Not covered by any slot test in this file; only its size is checked.
  EXPECT_ONE_VPTR(IHostControl);
  EXPECT_ONE_VPTR(IHostDialog);
  EXPECT_ONE_VPTR(IHostStatic);
  EXPECT_ONE_VPTR(IHostRichEdit);
  EXPECT_ONE_VPTR(ITimeCounterListener);
  EXPECT_ONE_VPTR(IMsgBoxListener);
}

// A drawable keeps IComponent one pointer after its main interface. It must not
// derive from IComponent as well: the cast would then take the main interface's
// own address and ignore the layout.
template <class Drawable>
void ExpectDrawableLayout(const char* name) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((std::is_base_of_v<IVisualElement, Drawable>))
      << name << " must begin with IVisualElement";
  EXPECT_FALSE((std::is_base_of_v<IComponent, Drawable>))
      << name << " must not derive from IComponent";
  // The interface type itself holds one vtable pointer, so the IComponent lies just outside it, in
  // the object that implements both. The compiler cannot know this; the offset is a rule that
  // ComponentOffset has to supply.
  EXPECT_EQ(ComponentOffset<Drawable>(), static_cast<std::ptrdiff_t>(sizeof(void*)))
      << name << "'s IComponent must lie one pointer after it";
}

// The name is passed as text because a template cannot print its type argument. Without it a
// failure would not say which interface broke the layout.
TEST(HostInterfaceShape, DrawablesCarryIComponentOnePointerLater) {
  ExpectDrawableLayout<ILayer>("ILayer");
  ExpectDrawableLayout<IImage>("IImage");
  ExpectDrawableLayout<IFillElement>("IFillElement");
  ExpectDrawableLayout<IItemElement>("IItemElement");
  ExpectDrawableLayout<IGridLinesElement>("IGridLinesElement");
  ExpectDrawableLayout<IDecorationElement>("IDecorationElement");
}

template <class FactoryComponent>
void ExpectBeginsWithIComponent(const char* name) {
  // The opposite of ExpectDrawableLayout: here the base class is required and the offset is 0, so
  // no interface can satisfy both checks.
  EXPECT_TRUE((std::is_base_of_v<IComponent, FactoryComponent>))
      << name << " must begin with IComponent";
  EXPECT_EQ(ComponentOffset<FactoryComponent>(), 0)
      << name << " shares its address with IComponent";
}

TEST(HostInterfaceShape, FactoryComponentsBeginWithIComponent) {
  ExpectBeginsWithIComponent<IPropertySet>("IPropertySet");
  ExpectBeginsWithIComponent<IPropertyLoader>("IPropertyLoader");
  ExpectBeginsWithIComponent<IResourceLoader>("IResourceLoader");
  ExpectBeginsWithIComponent<IControlCompanion>("IControlCompanion");
  ExpectBeginsWithIComponent<IMsgBoxWindow>("IMsgBoxWindow");
}

// ---- Reaching the timer service's second interface -------------------------

class RecordingSink final : public ITimerSink {
 public:
  // The answers do not matter. The service below only stores the sink's address and never calls
  // it.
  int IsTimerSinkAlive() override { return 1; }
  int OnTimer() override { return 0; }
  int OnTimerElapsed(int, int) override { return 0; }
};

// Built the way a host object with two interfaces is: main first, second next.
class TwoInterfaceTimerService final : public ITimerService, public ITimerSinkRegistry {
 public:
  // The number in each reserved name is its slot: 0 to 5 stand before GetInterval at 6, and 7 and
  // 8 before SetTimer at 9.
  void ReservedTimerService0() override {}
  void ReservedTimerService1() override {}
  void ReservedTimerService2() override {}
  void ReservedTimerService3() override {}
  void ReservedTimerService4() override {}
  void ReservedTimerService5() override {}
  int GetInterval() override { return 40; }
  void ReservedTimerService7() override {}
  void ReservedTimerService8() override {}
  int SetTimer(int, int) override { return 0; }
  int KillTimer(int) override { return 0; }
  // Records what arrived and returns 1, while the other operations with a result return 40 or 0.
  // The test can therefore tell from the result that this function ran.
  int Start(ITimerSink* sink, int intervalMs) override {
    m_pStarted = sink;
    m_nInterval = intervalMs;
    return 1;
  }
  int Stop(ITimerSink* sink) override {
    m_pStopped = sink;
    return 1;
  }

  ITimerSink* m_pStarted = nullptr;
  ITimerSink* m_pStopped = nullptr;
  // Starts at -1 because the test passes an interval of 0, which would otherwise look the same as
  // never having been called.
  int m_nInterval = -1;
};

TEST(TimerSinkRegistry, IsReachedFromTheTimerService) {
  TwoInterfaceTimerService service;
  RecordingSink sink;
  // The conversion to the main interface drops the knowledge of the second base, so SinkRegistryOf
  // has to find it by layout alone.
  ITimerService* main = &service;

  ITimerSinkRegistry* registry = SinkRegistryOf(main);
  // The cast from the full class lets the compiler work out the address of the second base, which
  // gives an independent value to compare with.
  EXPECT_EQ(registry, static_cast<ITimerSinkRegistry*>(&service));
  // The calls below go through this pointer, so a null has to end the test here.
  ASSERT_NE(registry, nullptr);
  // Goes through the registry's own vtable at slot 0. With a pointer still at the main interface,
  // slot 0 would be ReservedTimerService0, and no sink would be recorded.
  EXPECT_EQ(registry->Start(&sink, 0), 1);
  EXPECT_EQ(registry->Stop(&sink), 1);
  EXPECT_EQ(service.m_pStarted, &sink);
  EXPECT_EQ(service.m_nInterval, 0);
  EXPECT_EQ(service.m_pStopped, &sink);
}

// Null needs a case of its own: adding one pointer's width to it would give an address that is no
// longer null and passes every later null check.
TEST(TimerSinkRegistry, NullServiceGivesNull) { EXPECT_EQ(SinkRegistryOf(nullptr), nullptr); }

}  // namespace

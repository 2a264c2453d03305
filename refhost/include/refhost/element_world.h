// The reference host's element world for one window: the element tree, the
// element host with its tooltip service, the element container with its update
// tracker, the window with its timer service, and the layout manager, the host
// objects a control receives; and the compositor that paints the window. A host
// program creates a world with RefHostCreateWorld, hands its objects to
// controls, reads back through the IRefHostWorld slots what the controls asked
// of the host, and paints the window with Paint.
//
// Element handles are ints, never reused within a world: 0 is none, -1 ends a
// sibling walk, and a destroyed element's handle stays stale. The world starts
// with one root element (REFHOST_ROOT_HANDLE, handle 1) covering the window, with
// no control behind it; window coordinates are that root's parent coordinates.
//
// Behaviour the host interfaces leave open, as this host answers it:
// - IElementTree: a new element is visible, enabled and unplaced (its own root,
//   rectangle {0, 0, 0, 0}) until AddRootElement or AddChildElement places it.
//   Operations that change something answer 1, or 0 and change nothing when a
//   handle names no element or the change would make a cycle. Walks answer -1
//   for a handle that names no element. Rectangles are stored with negative
//   widths and heights taken as 0; the flag of SetElementRect and GetElementRect
//   is recorded and ignored. GetElementRect leaves out unchanged for a handle
//   that names no element. IsEnabled is the element's own flag; IsAncestorOf is
//   strict (an element is not its own ancestor). MapRect reads 0 and -1 as window
//   coordinates. PlaceAfter (h, 0) is PlaceFirst (h); roots have no siblings.
// - IElementHost: CreateElement fails for a parent handle that is neither 0 nor
//   an element. IsExcluded answers 1 for an element the world marked excluded
//   and for a handle that names no element, so walks skip it. SendEvent records
//   every non-null set, answering 1 when h names an element. SendCommand answers
//   SetCommandResult's value (initially 0). ToContainerRect takes rect in
//   the coordinates h's own rectangle is kept in (its parent's), so that h's
//   element rectangle comes back as h's place in the container.
// - IElementContainer: InsertElement puts an element at the bottom of the
//   z-order, whatever its code (recorded); an element is in the container at
//   most once. MoveElement's flag A repaints the old place and flag B the new
//   one. RemoveElement and MoveElementRange repaint what they uncover or
//   reorder; MoveElementRange fails, changing nothing, unless count elements
//   follow first in the container and after lies outside them (null: bottom).
//   GetTimerService answers the world's timer service, or null while
//   SetContainerTimerEnabled (0) holds.
// - IUpdateTracker: an element's invalidated rectangle is its box {0, 0, width,
//   height} clipped by its clip rectangle (when that is not empty), at its
//   container position, taken when InvalidateElement is called. Rectangles of one
//   batch are flushed at the outermost EndUpdate, at once outside a batch; a flush
//   with no rectangle is no flush. EndUpdate without a batch answers 0.
// - IHostWindow: GetTimerService answers the world's timer service for kind 1 and
//   null for other kinds. The service ticks only when the host program calls
//   RunTimers, and measures time with GetTickCount, so a test that steers the
//   tick count steers it. In one pump, each sink whose interval has passed gets
//   one OnTimer (missed ticks are not made up); then each due timer elapses once
//   to every sink registered at that moment, since SetTimer names no sink. Timers
//   repeat until KillTimer.
// - ILayoutManager: it keeps each element's layout values (REFHOST_LAYOUT_*)
//   until RemoveElement and records every call but GetLayoutA and GetLayoutB.
//   Values start at 0 and are kept only for handles that name an element; each
//   operation answers 1 for such a handle (Relayout also for 0, the window) and
//   0 otherwise. The values mean nothing to this host: Relayout moves nothing.
// - Painting: Paint repaints the window's damage onto a surface whose (0, 0) is
//   the window's top-left corner. The damage is every rectangle the tracker
//   flushed since the last Paint, moved by the container's origin, plus what
//   InvalidateWindow added; a new world is damaged all over. Rectangles of a
//   batch still open wait for its EndUpdate. The damage, cut to the window and
//   into disjoint rectangles (more than 256 become their bounding box), becomes
//   the surface's update region, which stays so after the call; each rectangle
//   is filled with the opaque background colour (initially black), then every
//   visible element of the container draws itself with Draw, bottom first, at
//   its place, so its own clip rectangle and alpha apply. Pixels outside the
//   damage are not touched.
// - Controls: AttachControls (h) walks h's subtree depth first, parents before
//   children and children in sibling order, and for each element whose control
//   base has no container yet calls SetContainer (the world's container and
//   tracker), UpdateClip and AttachToContainer (the element's rectangle in
//   container coordinates, as ToContainerRect gives it), all in one batch of
//   the tracker; a control that has a container already is left alone. From
//   then on, when SetElementRect changes an element's rectangle, every control
//   base in that element's subtree that has a container gets, parents first,
//   UpdateClip and then MoveInContainer (its new rectangle in container
//   coordinates), in one batch that also repaints each moved control's old and
//   new rectangle. A SetElementRect that leaves the rectangle as it was moves
//   nothing, and nothing else (reparenting, destroying) moves controls.
// - ITooltipService: the box for the current text is 8 + 7 per character of the
//   longest line wide and 6 + 14 per line high ({0, 0, 0, 0} for no text), where
//   markup tags take no room and an entity takes one character.
// - Mouse: MouseMove, MouseDown and MouseUp take a point in window coordinates
//   and deliver one message to one control base's HandleMessage, as a window
//   does. The target is the element holding the capture when there is one (live,
//   with a control base), wherever the point lies; otherwise the topmost element
//   under the point whose control base exists. The hit test walks the roots in
//   handle order and each subtree in paint order, parents before children and
//   siblings in order, so a later sibling lies on top of an earlier one and a
//   child on top of its parent; an element is under the point when the point
//   lies inside its rectangle and inside every ancestor's (children are clipped
//   to their parents). A hidden, disabled or excluded element takes its whole
//   subtree out of the test, and an element without a control base lets the
//   point through to what lies below it; HitTestElements is not asked, since
//   the elements' own hit tests answer 0 everywhere. The message set (component
//   282, released after the call) holds int entry 0 the code, unsigned entry 1
//   the buttons held after the event (MK_LBUTTON 1, MK_RBUTTON 2, MK_MBUTTON
//   0x10) and unsigned entry 2 the point in the target's own coordinates, x in
//   the low and y in the high 16 bits, each cut to 16 bits as a window message
//   carries it, so a reader that sign-extends gets back what fits. Buttons are
//   0 left, 1 right, 2 middle (codes 0x201/0x202, 0x204/0x205, 0x207/0x208);
//   moves send 0x200. Leaving: the element that took the last move is the
//   hover element; when a move without capture finds another target, or none,
//   the hover element first gets 0x2A3 (WM_MOUSELEAVE, both parameters 0), so
//   a move outside the window is how a host program lets the pointer leave it.
//   While the capture is held no leave is sent; the next move after its release
//   sends it if the pointer is elsewhere. The host neither takes the capture
//   nor gives the focus on a press: a control asks for them. Each delivery is a
//   REFHOST_RECORD_MOUSE record, written before the hook runs, so what the hook
//   asks of the host follows it in the journal; its result is the hook's answer.
#pragma once

#include "refhost/refhost_api.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/host_window.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/host/property_set.h"
#include "zwin/win32.h"

constexpr int REFHOST_ROOT_HANDLE = 1;

// What the element host and its tooltip service were asked, in order.
constexpr int REFHOST_RECORD_EVENT = 1;             // SendEvent: h, eventId, values
constexpr int REFHOST_RECORD_COMMAND = 2;           // SendCommand: a to d, h
constexpr int REFHOST_RECORD_FOCUS = 3;             // SetFocus: h
constexpr int REFHOST_RECORD_CAPTURE = 4;           // SetCapture: h
constexpr int REFHOST_RECORD_TOOLTIP_REGISTER = 5;  // RegisterText: h, text, a = style
constexpr int REFHOST_RECORD_TOOLTIP_REMOVE = 6;    // UnregisterText: h
constexpr int REFHOST_RECORD_TOOLTIP_TEXT = 7;      // SetText: text
constexpr int REFHOST_RECORD_TOOLTIP_SHOW = 8;      // ShowAt: rect, text = current text

// What the layout manager was told, in the same journal: h, a = the value, or
// a to d for the quads; Relayout's h is the parent handle.
constexpr int REFHOST_RECORD_LAYOUT_RESIZED = 9;      // OnElementResized
constexpr int REFHOST_RECORD_LAYOUT_VISIBILITY = 10;  // OnElementVisibilityChanged
constexpr int REFHOST_RECORD_LAYOUT_A = 11;           // SetLayoutA
constexpr int REFHOST_RECORD_LAYOUT_B = 12;           // SetLayoutB
constexpr int REFHOST_RECORD_LAYOUT_C = 13;           // SetLayoutC
constexpr int REFHOST_RECORD_LAYOUT_D = 14;           // SetLayoutD
constexpr int REFHOST_RECORD_LAYOUT_RELAYOUT = 15;    // Relayout
constexpr int REFHOST_RECORD_LAYOUT_QUAD_A = 16;      // SetLayoutQuadA
constexpr int REFHOST_RECORD_LAYOUT_QUAD_B = 17;      // SetLayoutQuadB
constexpr int REFHOST_RECORD_LAYOUT_REMOVE = 18;      // RemoveElement

// A mouse message delivered to h's control base: a = code, b = entry 1 (the
// buttons held), c and d = the point in h's coordinates as entry 2 carries it
// (sign-extended from 16 bits), rect.left and rect.top = the point in window
// coordinates (0, 0 for a leave); result = what HandleMessage answered.
constexpr int REFHOST_RECORD_MOUSE = 19;

// The mouse messages the world delivers.
constexpr int REFHOST_MOUSE_MOVE = 0x200;
constexpr int REFHOST_MOUSE_LEAVE = 0x2A3;
constexpr int REFHOST_BUTTON_LEFT = 0;
constexpr int REFHOST_BUTTON_RIGHT = 1;
constexpr int REFHOST_BUTTON_MIDDLE = 2;

// An element's layout values, as GetLayoutValue and SetLayoutValue name them;
// each quad takes four indices from its first.
constexpr int REFHOST_LAYOUT_A = 0;
constexpr int REFHOST_LAYOUT_B = 1;
constexpr int REFHOST_LAYOUT_C = 2;
constexpr int REFHOST_LAYOUT_D = 3;
constexpr int REFHOST_LAYOUT_QUAD_A = 4;
constexpr int REFHOST_LAYOUT_QUAD_B = 8;
constexpr int REFHOST_LAYOUT_VALUE_COUNT = 12;

constexpr int REFHOST_WATCH_MAX = 8;
constexpr int REFHOST_RECORD_TEXT = 256;

// A watched property of an event set: type 0 absent, 1 int, 2 unsigned.
struct RefHostWatchedValue {
  int id;
  int type;
  int value;
};

struct RefHostRecord {
  int kind;    // REFHOST_RECORD_*
  int h;       // the element handle passed, or 0
  int result;  // what the call answered
  int hasEventId;
  int eventId;  // event: the set's int property 4 (PID_EVENT_ID)
  int a, b, c, d;
  RECT rect;
  char text[REFHOST_RECORD_TEXT];  // truncated copy; empty for none
  // Event: the watched IDs in the order they were watched.
  RefHostWatchedValue values[REFHOST_WATCH_MAX];
};
static_assert(sizeof(RefHostRecord) == 52 + REFHOST_RECORD_TEXT + 12 * REFHOST_WATCH_MAX,
              "RefHostRecord crosses module boundaries");

// One element of the container, index 0 painted first.
struct RefHostContainerEntry {
  IVisualElement* element;
  int x, y;
  int insertCode;    // InsertElement's code; -1 after InsertElementAfter
  int flagA, flagB;  // of the latest MoveElement; 0 before one
};

// Slots are the reference host's own; they take only ints, pointers and the POD
// structs above, since host programs call them across module boundaries.
struct IRefHostWorld {
  // Frees the world and everything in it; whoever created it calls this once.
  virtual void Destroy() = 0;                      // 0
  virtual IElementHost* GetElementHost() = 0;      // 1
  virtual IElementTree* GetElementTree() = 0;      // 2
  virtual IElementContainer* GetContainer() = 0;   // 3
  virtual IUpdateTracker* GetUpdateTracker() = 0;  // 4

  // Elements. Destroying one makes its handle and its subtree's stale, and drops
  // their focus, capture and tooltips; 1 when h named an element.
  virtual int DestroyElement(int h) = 0;             // 5
  virtual int SetExcluded(int h, int excluded) = 0;  // 6
  // What the element was given: 0 create parameter, 1 parent handle asked at
  // creation, 2 tree flag A, 3 tree flag B, 4 host flag, 5 the latest flag of
  // SetElementRect or GetElementRect. 1 and *out set, or 0 and out untouched.
  virtual int GetElementValue(int h, int which, int* out) = 0;  // 7
  virtual int ElementCount() = 0;                               // 8

  // The record of what was asked.
  virtual int GetRecordCount() = 0;  // 9
  // 1 and out set for record index (0 is the oldest), else 0 and out untouched.
  virtual int GetRecord(int index, RefHostRecord* out) = 0;  // 10
  virtual void ClearRecords() = 0;                           // 11
  // Events record id's value from now on, beside property 4; 0 when
  // REFHOST_WATCH_MAX IDs are watched already.
  virtual int WatchEventProperty(int id) = 0;     // 12
  virtual void SetCommandResult(int result) = 0;  // 13
  // 0: GetTooltipService answers null.
  virtual void SetTooltipServiceEnabled(int enabled) = 0;  // 14
  // The text registered for h copied into buffer (truncated, terminated) and its
  // length, and its style; -1 when h has none.
  virtual int GetTooltipText(int h, char* buffer, int size) = 0;  // 15
  virtual int GetTooltipStyle(int h) = 0;                         // 16

  // The container.
  virtual int GetContainerCount() = 0;                                       // 17
  virtual int GetContainerEntry(int index, RefHostContainerEntry* out) = 0;  // 18
  // The element's z-order index, -1 when it is not in the container.
  virtual int GetContainerIndex(IVisualElement* element) = 0;  // 19
  // Where the container's origin lies in window coordinates; initially (0, 0).
  virtual void SetContainerOrigin(int x, int y) = 0;  // 20

  // The tracker: open batches, rectangles waiting for the outermost EndUpdate,
  // flushes so far and the rectangles of the latest flush. The Get operations
  // copy at most max rectangles and answer how many there are.
  virtual int GetUpdateDepth() = 0;                          // 21
  virtual int GetPendingRects(RECT* buffer, int max) = 0;    // 22
  virtual int GetFlushCount() = 0;                           // 23
  virtual int GetLastFlushRects(RECT* buffer, int max) = 0;  // 24

  // The window and its timer service.
  virtual IHostWindow* GetHostWindow() = 0;  // 25
  // What GetInterval answers and the period of sinks started with interval 0;
  // initially 40. A negative value is taken as 0, which ticks at every pump.
  virtual void SetTimerInterval(int ms) = 0;  // 26
  // Reads GetTickCount once and makes every call that is due; answers how many.
  virtual int RunTimers() = 0;  // 27
  // Sinks registered with Start, and timers set and not killed.
  virtual int GetTimerSinkCount() = 0;  // 28
  virtual int GetTimerCount() = 0;      // 29

  // The layout manager, to hand to controls as PID_LAYOUT_MANAGER.
  virtual ILayoutManager* GetLayoutManager() = 0;  // 30
  // 1 and *out set when h has layout values, else 0 and out untouched.
  virtual int GetLayoutValue(int h, int which, int* out) = 0;  // 31
  // Gives h a value before any control does (what GetLayoutA and B answer); 0
  // for a handle that names no element or a which outside the values.
  virtual int SetLayoutValue(int h, int which, int value) = 0;  // 32
  // Elements with layout values.
  virtual int GetLayoutEntryCount() = 0;  // 33

  // Painting. The background is a COLORREF, painted opaque.
  virtual void SetBackground(unsigned colour) = 0;  // 34
  // Damages rect (window coordinates; null: the whole window), as an expose would.
  virtual void InvalidateWindow(const RECT* rect) = 0;  // 35
  // What the next Paint repaints: disjoint rectangles in window coordinates;
  // copies at most max and answers how many there are.
  virtual int GetDamageRects(RECT* buffer, int max) = 0;  // 36
  // Repaints the damage and forgets it; answers how many rectangles it painted,
  // 0 when there was nothing to paint or surface is null (the damage stays).
  virtual int Paint(IRefHostSurface* surface) = 0;  // 37

  // Puts the world's element host, element tree and host window, and with
  // withLayout nonzero its layout manager, into set as the unsigned properties
  // 0x300000 to 0x300003 a control reads them from; 0 for a null set.
  virtual int PutHostObjects(IPropertySet* set, int withLayout) = 0;  // 38

  // Shows the controls of h's subtree (0: of every root) as a window does:
  // each control base, parents first, gets the container and tracker, a fresh
  // clip and its place; answers how many were attached. See "Controls" above.
  virtual int AttachControls(int h) = 0;  // 39
  // 0: the container's GetTimerService answers null, as a container without a
  // timer does; 1 (initially): the world's timer service.
  virtual void SetContainerTimerEnabled(int enabled) = 0;  // 40

  // Mouse input in window coordinates; see "Mouse" above. Each answers what the
  // target's HandleMessage answered, or -1 when there was no target (a button
  // outside 0 to 2 has none).
  virtual int MouseMove(int x, int y) = 0;              // 41
  virtual int MouseDown(int x, int y, int button) = 0;  // 42
  virtual int MouseUp(int x, int y, int button) = 0;    // 43
  // The element the next message at (x, y) would reach, 0 for none.
  virtual int MouseTarget(int x, int y) = 0;  // 44
};

extern "C" {
// A world for a window of width x height pixels; null for a side below 1.
REFHOST_EXPORT IRefHostWorld* RefHostCreateWorld(int width, int height);
}

typedef IRefHostWorld* (*PFN_RefHostCreateWorld)(int, int);

// The reference host's message-box window (component 186): a dialog read from a
// layout file (docs/dialog-layouts.md), its named children, its own timer
// service, a modal loop that runs on the host clock, and real text drawn onto a
// reference surface.
//
// Load (argument) reads the layout file configured for that argument with
// RefHostSetDialogLayoutFile; LoadInto (a, b) reads the one configured for a
// (b, the host's parent, is recorded and ignored) and answers the dialog's node
// handle. A window holds one layout: a second load fails. A missing or
// malformed file fails with one "[RefHost]" line on the debugger output.
//
// Behaviour the host interfaces leave open, as this host answers it:
// - Node handles: the dialog is REFHOST_DIALOG_HANDLE, its children follow in
//   file order. FindChild answers 0 for a name the layout lacks, GetChild null
//   for a handle that names no node; GetDialog is null before a load.
// - AdviseEvents (h, sink) keeps one sink per node (a null sink removes it) and
//   answers 1 for a node. A click on a button goes, as an event set whose
//   property 4 is 0x300200, to the sink of the button, or else to the sink of
//   the dialog.
// - GetTimerService (1) answers the window's own timer service, which ticks
//   only when RunTimers is called or the modal loop runs; other kinds answer
//   null. Timers elapse as the world's do (refhost/element_world.h).
// - Children: SetText, AppendText and Clear change the text; Prepare counts;
//   SetVisible, SetRect, BringToTop, SetUserData and SetNegatedFlag act as
//   their names say; AlignToRect centres the dialog on the rectangle moved by
//   (dx, dy), whatever the flags; AlignToControl is only recorded. GetRect gives
//   a child's rectangle in the dialog's coordinates, or with absolute nonzero
//   in the window's. Every such call is recorded (REFHOST_DIALOG_*).
// - RunModal shows the dialog and runs the loop until EndModal: each turn runs
//   the script steps that are due, then the timers, then the driver's
//   OnModalTurn; when nothing ended the loop the driver moves the clock on by
//   the step (SetModalStep, initially 10 ms). A loop that passes its limit
//   (SetModalLimit, initially 600000 ms) ends with 0 and a "[RefHost]" line;
//   without a driver, or nested inside another, RunModal answers 0 at once with
//   such a line. EndModal outside the loop is recorded and answers 0. The loop
//   hides the dialog when it ends.
// - Release: a window released while it pumps its timers, delivers an event or
//   runs its modal loop goes when the outermost of those calls has returned (a
//   modal loop ends then with 0), so none of them runs on a freed window.
#pragma once

#include "refhost/refhost_api.h"
#include "zelvo/host/host_controls.h"
#include "zelvo/host/msgbox_window.h"
#include "zelvo/host/property_set.h"

constexpr int REFHOST_DIALOG_HANDLE = 100;
constexpr int REFHOST_DIALOG_TEXT = 128;

// What the window and its nodes were asked, in order: h is the node, value
// what the call was given (or answered, where said), text its text.
constexpr int REFHOST_DIALOG_SET_TEXT = 1;        // SetText: text
constexpr int REFHOST_DIALOG_APPEND_TEXT = 2;     // AppendText: text
constexpr int REFHOST_DIALOG_CLEAR = 3;           // Clear
constexpr int REFHOST_DIALOG_VISIBLE = 4;         // SetVisible: value
constexpr int REFHOST_DIALOG_PREPARE = 5;         // Prepare
constexpr int REFHOST_DIALOG_RUN_MODAL = 6;       // RunModal begins
constexpr int REFHOST_DIALOG_MODAL_END = 7;       // RunModal returns: value = its answer
constexpr int REFHOST_DIALOG_END_MODAL = 8;       // EndModal: value
constexpr int REFHOST_DIALOG_ADVISE = 9;          // AdviseEvents: value 1 sink, 0 none
constexpr int REFHOST_DIALOG_EVENT = 10;          // an event sent: value = its code
constexpr int REFHOST_DIALOG_SET_RECT = 11;       // SetRect: rect
constexpr int REFHOST_DIALOG_ALIGN_RECT = 12;     // AlignToRect: rect = ref, value = flags
constexpr int REFHOST_DIALOG_ALIGN_CONTROL = 13;  // AlignToControl: value = flags
constexpr int REFHOST_DIALOG_BRING_TO_TOP = 14;   // BringToTop
constexpr int REFHOST_DIALOG_USER_DATA = 15;      // SetUserData: value
constexpr int REFHOST_DIALOG_NEGATED = 16;        // SetNegatedFlag: value as given
constexpr int REFHOST_DIALOG_LOAD = 17;           // Load or LoadInto: value = the answer

struct RefHostDialogRecord {
  int kind;  // REFHOST_DIALOG_*
  int h;
  int value;
  DWORD tick;  // GetTickCount at the call
  RECT rect;
  char text[REFHOST_DIALOG_TEXT];  // truncated copy; empty for none
};
static_assert(sizeof(RefHostDialogRecord) == 32 + REFHOST_DIALOG_TEXT,
              "RefHostDialogRecord crosses module boundaries");

struct IRefHostMsgBoxWindow;

// The host program's hand in the modal loop.
struct IRefHostModalDriver {
  // Moves the host clock on by ms (the program owns the clock).
  virtual void AdvanceClock(int ms) = 0;  // 0
  // Once a turn, after the script and the timers; elapsed since RunModal began.
  virtual void OnModalTurn(IRefHostMsgBoxWindow* window, int elapsedMs) = 0;  // 1
};

// Slots from 36 on are the reference host's own.
struct IRefHostMsgBoxWindow : IMsgBoxWindow {
  virtual int GetRecordCount() = 0;  // 36
  // 1 and out set for record index (0 is the oldest), else 0 and out untouched.
  virtual int GetRecord(int index, RefHostDialogRecord* out) = 0;  // 37
  virtual void ClearRecords() = 0;                                 // 38

  // A node's current text copied (truncated, terminated) and its length; -1 for
  // a handle that names no node.
  virtual int GetNodeText(int h, char* buffer, int size) = 0;  // 39
  // 1 when the node is shown; -1 for no node.
  virtual int IsNodeVisible(int h) = 0;  // 40
  // Nonzero while RunModal runs.
  virtual int IsModal() = 0;  // 41

  // Presses a button now, as a user would: the click event goes to the advised
  // sink; 1 when a sink took it, 0 for no sink, -1 for no such node.
  virtual int Click(int h) = 0;  // 42
  // Sends an event of any code from any node the same way.
  virtual int SendNodeEvent(int h, int eventId) = 0;  // 43

  // The modal loop's script: at atMs after RunModal began, Click (h), or with
  // h 0 EndModal (result) as the host would. Steps run in time order, those of
  // one time in the order scripted; each runs once. 0 when 64 steps are kept.
  virtual int ScriptClick(int atMs, int h) = 0;                  // 44
  virtual int ScriptEndModal(int atMs, int result) = 0;          // 45
  virtual void ClearScript() = 0;                                // 46
  virtual void SetModalDriver(IRefHostModalDriver* driver) = 0;  // 47
  virtual void SetModalStep(int ms) = 0;                         // 48
  virtual void SetModalLimit(int ms) = 0;                        // 49

  // Pumps the window's timer service once; answers how many calls it made.
  virtual int RunTimers() = 0;          // 50
  virtual int GetTimerSinkCount() = 0;  // 51
  virtual int GetTimerCount() = 0;      // 52

  // Paints the shown dialog with its children at the dialog's rectangle moved
  // by (x, y): face, frame, title bar and title, the texts in DejaVu Sans and
  // the buttons with their captions. Answers 1 when it painted, 0 for a hidden
  // or missing dialog or a null surface.
  virtual int Paint(IRefHostSurface* surface, int x, int y) = 0;  // 53
};

// Colours Paint uses, as COLORREFs.
constexpr unsigned REFHOST_DIALOG_FACE = RefHostColour(236, 233, 216);
constexpr unsigned REFHOST_DIALOG_TITLE = RefHostColour(160, 190, 230);
constexpr unsigned REFHOST_DIALOG_INK = RefHostColour(20, 20, 20);
constexpr unsigned REFHOST_DIALOG_FIELD = RefHostColour(255, 255, 255);
constexpr int REFHOST_DIALOG_TITLE_HEIGHT = 20;

extern "C" {
// The layout file (a host path) that Load (argument) and LoadInto (argument, b)
// read from now on, in every window; null or empty forgets it. 0 when the table
// is full (64 arguments).
REFHOST_EXPORT int RefHostSetDialogLayoutFile(int argument, const char* hostPath);
// Message-box windows alive now, oldest first, and one of them (null past the end).
REFHOST_EXPORT int RefHostMsgBoxWindowCount();
REFHOST_EXPORT IRefHostMsgBoxWindow* RefHostGetMsgBoxWindow(int index);
}

typedef int (*PFN_RefHostSetDialogLayoutFile)(int, const char*);
typedef int (*PFN_RefHostMsgBoxWindowCount)();
typedef IRefHostMsgBoxWindow* (*PFN_RefHostGetMsgBoxWindow)(int);

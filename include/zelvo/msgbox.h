// Component 1061: a message box whose look is a host dialog layout. It binds to
// the layout's dialog and to five children it finds by name, fills in the
// message, shows the dialog modally or modelessly, optionally counts down whole
// seconds on the window's timer, and tells its listeners which way it closed:
//
//   IMsgBox* box = ComponentAs<IMsgBox>(component);
//   EventSourceOf(box)->Advise(AsEventListener(&myListener), cookie);
//   if (box->Create(layoutArgument)) {
//     box->SetText("Your turn is over.");
//     box->SetCountdown(5);
//     int result = box->DoModal();
//   }
//
// The listeners hear IMsgBoxListener::OnClose (ID_MSGBOX_*) each time the box
// closes; a listener may release the box from there.
#pragma once

#include "zelvo/component.h"
#include "zelvo/component_cast.h"
#include "zelvo/event_source.h"
#include "zelvo/win32_types.h"

struct IMsgBoxWindow;
struct IVisualControl;

// Why the box closed, as OnClose reports it.
constexpr int ID_MSGBOX_OK = 1;      // OK pressed, or the countdown ran out
constexpr int ID_MSGBOX_CANCEL = 2;  // Cancel pressed
constexpr int ID_MSGBOX_CLOSE = 4;   // Close pressed

// The children the box looks for in the layout.
inline constexpr char kMsgBoxRichEdit[] = "QvMsgBoxRichEdit";
inline constexpr char kMsgBoxStaticTime[] = "QvMsgBoxStaticTime";
inline constexpr char kMsgBoxBtnOK[] = "QvMsgBoxBtnOK";
inline constexpr char kMsgBoxBtnClose[] = "QvMsgBoxBtnClose";
inline constexpr char kMsgBoxBtnCancel[] = "QvMsgBoxBtnCancel";

struct IMsgBox : IComponent {
  // Loads the layout into a window of the box's own (host component 186);
  // argument goes to the window's Load unchanged. Nonzero on success.
  virtual int Create(int argument) = 0;  // 5
  // Loads the layout into a window the host owns; a and b go to its LoadInto.
  // The dialog's node handle, or 0.
  virtual int CreateInWindow(IMsgBoxWindow* window, int a, int b) = 0;  // 6
  // The message, in place of the one before.
  virtual void SetText(const char* text) = 0;  // 7
  // Seconds to count down from at the next DoModal or Show; 0 or less: none.
  virtual void SetCountdown(int seconds) = 0;  // 8
  // Runs the dialog modally; answers what the host's modal loop answered.
  virtual int DoModal() = 0;         // 9
  virtual void Show() = 0;           // 10
  virtual void PrepareDialog() = 0;  // 11
  // The dialog's rectangle ({0, 0, 0, 0} without one); answers out.
  virtual RECT* GetRect(RECT* out, int flag) = 0;                                   // 12
  virtual void AlignToRect(const RECT* ref, int flags, int dx, int dy) = 0;         // 13
  virtual void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) = 0;  // 14
  virtual void SetRect(const RECT* rect) = 0;                                       // 15
  virtual void BringToTop() = 0;                                                    // 16
  virtual void SetUserData(int value) = 0;                                          // 17
  virtual int GetUserData() = 0;                                                    // 18
  virtual void SetNegatedFlag(int value) = 0;                                       // 19
  virtual void Uninitialise() = 0;                                                  // 20
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;         // 21
};

template <>
struct TComponentLayout<IMsgBox> {
  static constexpr int kInterfacesBefore = 0;
  static constexpr int kComponentId = 1061;
};

// Right after the main interface.
template <>
struct TEventSourceLayout<IMsgBox> {
  static constexpr int kInterfacesBefore = 1;
};

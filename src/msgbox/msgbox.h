// Component 1061: a message box bound to a host dialog layout, in a window of its
// own (host component 186) or one the host hands in.
//
// Beyond the bare contract the box keeps three promises. Its sinks are off the
// window when it is uninitialised, so neither a window the host keeps nor a
// tick already queued reaches a freed box. One countdown runs at a time: a new
// one kills the timer of the one before. And only a running countdown counts:
// a tick that comes after the close changes nothing.
#pragma once

#include "frame/component_base.h"
#include "frame/component_interfaces.h"
#include "timecounter/event_source.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/host_controls.h"
#include "zelvo/host/msgbox_window.h"
#include "zelvo/host/timer_service.h"
#include "zelvo/msgbox.h"

class CMsgBox final : public TEventSourceImpl<CMsgBox, TInterfaces<IMsgBox, IEventSource>>,
                      public ITimerSink,
                      public IControlEventSink {
 public:
  static constexpr int kComponentId = ID_MSGBOX;
  // The window's place in the owned-object table.
  static constexpr int kWindowKey = ID_MSGBOX_WINDOW;

  int Create(int argument) override;
  int CreateOwnWindow(int argument);
  int CreateInWindow(IMsgBoxWindow* window, int a, int b) override;
  void SetText(const char* text) override;
  void SetCountdown(int seconds) override { m_nCountdown = seconds; }
  int DoModal() override;
  void Show() override;
  void PrepareDialog() override;
  RECT* GetRect(RECT* out, int flag) override;
  void AlignToRect(const RECT* ref, int flags, int dx, int dy) override;
  void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) override;
  void SetRect(const RECT* rect) override;
  void BringToTop() override;
  void SetUserData(int value) override;
  int GetUserData() override;
  void SetNegatedFlag(int value) override;
  void Uninitialise() override;
  void GetConfigPath(const char* name, char* buffer, int size) override;

  int IsTimerSinkAlive() override { return 1; }
  int OnTimer() override { return 1; }
  int OnTimerElapsed(int timerId, int unused) override;

  int IsEventSinkAlive() override { return 1; }
  int OnEvent(int h, IPropertySet* event) override;

  // What the host cannot see, for the module's tests.
  IMsgBoxWindow* GetWindow() const { return m_pWindow; }
  ITimerService* GetTimer() const { return m_pTimer; }
  IHostDialog* GetDialog() const { return m_pDialog; }
  int GetTimerId() const { return m_nTimerId; }
  int GetRemaining() const { return m_nRemaining; }
  int GetCountdown() const { return m_nCountdown; }
  int IsModal() const { return m_bModal; }
  int IsCounting() const { return m_bCounting; }
  int GetOkId() const { return m_nOkId; }
  int GetCloseId() const { return m_nCloseId; }
  int GetCancelId() const { return m_nCancelId; }

 private:
  void Bind();
  void StartCountdown();
  void ShowSeconds(int seconds);
  void Close(int result);

  IMsgBoxWindow* m_pWindow = nullptr;
  ITimerService* m_pTimer = nullptr;
  IHostDialog* m_pDialog = nullptr;
  IHostRichEdit* m_pText = nullptr;
  IHostStatic* m_pTimeText = nullptr;
  int m_nTimerId = 0;
  int m_nCloseId = 0;
  int m_nOkId = 0;
  int m_nCancelId = 0;
  int m_nRemaining = 0;
  int m_nCountdown = 0;
  int m_bModal = 0;
  // The timer m_nTimerId is set and not yet killed.
  int m_bCounting = 0;
  // The dialog's handle the event sink was advised on, to take it off again.
  int m_hAdvised = 0;
};

// The seconds as "%d" into destination, copied only when they fit in size;
// false, leaving destination alone, otherwise or for no destination.
bool FormatSeconds(int value, char* destination, int size);

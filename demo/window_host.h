// What the demo's window parts share: a reference-host window (an element world
// of the session) on the session's steered clock, controls shown in it as a
// window shows them, time let pass one timer interval at a time, the events the
// controls sent, and a mouse pointer drawn where the script last put it.
#pragma once

#include <string>

#include "canvas.h"
#include "host_session.h"
#include "zwin/win32.h"

struct IVisualControl;

class CWindowHost {
 public:
  // Close below the 32-bit wrap of the tick count, so that timed motion crosses it.
  static constexpr DWORD kClockStart = 0xFFFFFF00u;

  CWindowHost(CHostSession& session, int width, int height, unsigned background, int tickMs);

  const std::string& Error() const { return m_error; }
  IRefHostWorld* World() const { return m_world; }
  int TickMs() const { return m_nTickMs; }
  // Milliseconds this window has let pass.
  int ElapsedMs() const { return m_nElapsed; }

  // A fresh property set with the window's host objects and `box` as the place.
  IPropertySet* NewControlProperties(const RECT& box);
  // Applies set, creates the control at the top of the tree and shows it; false,
  // with Error naming `what`, when one of them fails.
  bool Show(IVisualControl* control, IPropertySet* set, const char* what);

  // Lets ms pass, one timer interval at a time, running the window's timers after
  // each; `tick` (if any) is called after every interval.
  template <class Tick>
  void Run(int ms, Tick tick) {
    for (int t = 0; t < ms; t += m_nTickMs) {
      Advance();
      tick();
    }
  }
  void Run(int ms) {
    Run(ms, [] {});
  }

  // The latest event with this code recorded at or after record `from`; false
  // when there is none.
  bool FindEvent(int eventId, int from, RefHostRecord* out) const;
  // Where the value of a watched property of an event lies; null when absent.
  static const RefHostWatchedValue* Watched(const RefHostRecord& event, int id);

  // The mouse, in window coordinates, moved as the window would deliver it and
  // remembered for the pointer.
  void MoveMouse(int x, int y);
  void PressMouse(int x, int y);
  void ReleaseMouse(int x, int y);
  POINT Pointer() const { return m_ptPointer; }

  // Repaints the window onto the surface: all of it when `whole`, else what its
  // tracker invalidated; then the pointer, when the script has moved the mouse
  // inside the window.
  void Paint(IRefHostSurface* surface, bool whole);

 private:
  void Advance();

  CHostSession& m_session;
  std::string m_error;
  refhost::SteeredClock* m_clock = nullptr;
  IRefHostWorld* m_world = nullptr;
  int m_nWidth;
  int m_nHeight;
  int m_nTickMs;
  int m_nElapsed = 0;
  POINT m_ptPointer = {-1, -1};
  Canvas m_pointer;
  RECT m_rcPointer = {0, 0, 0, 0};
  bool m_bPointerDrawn = false;
};

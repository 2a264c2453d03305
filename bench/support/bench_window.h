// A host window of its own for one benchmark: the demo's window host (an
// element world on the session's steered clock, 40 ms timer), controls made by
// the module's CreateComponent and shown in it, released with the window so
// that the next benchmark's world paints only its own.
#pragma once

#include <vector>

#include "bench_session.h"
#include "window_host.h"
#include "zelvo/visual_control.h"

class CBenchWindow {
 public:
  static constexpr int kTickMs = 40;

  CBenchWindow(int width, int height);
  ~CBenchWindow();
  CBenchWindow(const CBenchWindow&) = delete;
  CBenchWindow& operator=(const CBenchWindow&) = delete;

  IRefHostWorld* World() const { return m_host.World(); }
  CWindowHost& Host() { return m_host; }
  // A surface as large as the window, the session's until it ends.
  IRefHostSurface* NewSurface();

  // Control `id` at `box`, given the window's host objects, the place and what
  // `setup(set)` adds, then created and shown. Fails the program when it cannot.
  template <class T, class Setup>
  T* Show(int id, const RECT& box, Setup setup) {
    T* control = CBenchSession::Get().New<T>(id);
    IPropertySet* set = m_host.NewControlProperties(box);
    if (control != nullptr && set != nullptr) setup(set);
    if (!m_host.Show(control, set, "benchmarked control")) BenchFail(m_host.Error());
    m_controls.push_back(control);
    return control;
  }

  // One timer interval: the clock moves on and the window's timers run.
  void Tick() { m_host.Run(kTickMs); }
  // `ms` pass at once, then the window's timers run once.
  void Pass(DWORD ms);
  // The rectangles invalidated, then the window painted; the host drawing
  // requests it made.
  int Paint(IRefHostSurface* surface, const RECT* rects, int count);

 private:
  CWindowHost m_host;
  refhost::SteeredClock* m_clock = nullptr;
  int m_nWidth;
  int m_nHeight;
  std::vector<IVisualControl*> m_controls;
};

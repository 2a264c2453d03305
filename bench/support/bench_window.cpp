#include "bench_window.h"

CBenchWindow::CBenchWindow(int width, int height)
    : m_host(CBenchSession::Get().Host(), width, height, 0x202020, kTickMs),
      m_nWidth(width),
      m_nHeight(height) {
  if (m_host.World() == nullptr) BenchFail(m_host.Error());
  // The window host steers the session's one clock; this finds it again.
  std::string why;
  m_clock = CBenchSession::Get().Host().SteerClock(CWindowHost::kClockStart, &why);
  if (m_clock == nullptr) BenchFail(why);
}

void CBenchWindow::Pass(DWORD ms) {
  m_clock->Advance(ms);
  World()->RunTimers();
}

CBenchWindow::~CBenchWindow() {
  for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
    const int handle = (*it)->GetHandle();
    ComponentFromInterface(*it)->Release(0);
    // The element is the host's; the next walk of the tree must not meet it.
    World()->DestroyElement(handle);
  }
}

IRefHostSurface* CBenchWindow::NewSurface() {
  IRefHostSurface* surface = CBenchSession::Get().Host().NewSurface(m_nWidth, m_nHeight);
  if (surface == nullptr) BenchFail("the factory has no surfaces");
  return surface;
}

int CBenchWindow::Paint(IRefHostSurface* surface, const RECT* rects, int count) {
  for (int i = 0; i < count; ++i) World()->InvalidateWindow(&rects[i]);
  surface->ClearOps();
  World()->Paint(surface);
  surface->ResetUpdateRects();
  return surface->GetOpCount();
}

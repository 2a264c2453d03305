/*
 * Wraps one host world and the clock that drives it. The constructor steers the clock first and
 * then makes the world; if either fails, World() stays null and Error() says why, so callers check
 * it before anything else. A control goes in by filling the set from NewControlProperties and
 * passing it to Show. After that Run moves time, and Paint draws the world with the arrow over it.
 */
#include "window_host.h"

#include "canvas_paint.h"
#include "zelvo/property_ids.h"
#include "zelvo/visual_control.h"

namespace {

// The arrow a window shows for the mouse: its tip at the top-left pixel.
const char* const kArrow[] = {
    "X",        "XX",       "X.X",       "X..X",       "X...X",       "X....X",
    "X.....X",  "X......X", "X.......X", "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X", "XX  X..X", "X    X..X", "     X..X",  "      XX",
};
// The length of the longest row in kArrow; it must grow with the drawing.
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = static_cast<int>(sizeof kArrow / sizeof kArrow[0]);

// Rows may differ in length, since each ends at its terminator. Spaces paint nothing and leave the
// canvas as it was made.
Canvas DrawArrow() {
  Canvas arrow(kArrowWidth, kArrowHeight);
  for (int y = 0; y < kArrowHeight; ++y)
    for (int x = 0; kArrow[y][x] != '\0'; ++x) {
      if (kArrow[y][x] == 'X') arrow.FillRect(x, y, 1, 1, {0, 0, 0, 255});
      if (kArrow[y][x] == '.') arrow.FillRect(x, y, 1, 1, {255, 255, 255, 255});
    }
  return arrow;
}

}  // namespace

CWindowHost::CWindowHost(CHostSession& session, int width, int height, unsigned background,
                         int tickMs)
    : m_session(session),
      m_nWidth(width),
      m_nHeight(height),
      m_nTickMs(tickMs),
      m_pointer(DrawArrow()) {
  // The start is 256 ms below the wrap, so with 40 ms ticks the seventh tick crosses it.
  m_clock = session.SteerClock(kClockStart, &m_error);
  if (m_clock == nullptr) return;
  m_world = session.NewWorld(width, height);
  if (m_world == nullptr) {
    m_error = "the factory has no element worlds";
    return;
  }
  m_world->SetBackground(background);
  m_world->SetTimerInterval(tickMs);
}

IPropertySet* CWindowHost::NewControlProperties(const RECT& box) {
  IPropertySet* set = m_session.NewProperties();
  if (set == nullptr) {
    m_error = "the factory has no property sets";
    return nullptr;
  }
  m_world->PutHostObjects(set, 1);
  set->SetInt(PID_LEFT, box.left);
  set->SetInt(PID_TOP, box.top);
  set->SetInt(PID_WIDTH, box.right - box.left);
  set->SetInt(PID_HEIGHT, box.bottom - box.top);
  return set;
}

bool CWindowHost::Show(IVisualControl* control, IPropertySet* set, const char* what) {
  if (control == nullptr || set == nullptr) {
    m_error = std::string("the factory could not create the ") + what;
    return false;
  }
  control->ApplyProperties(set);
  // The handle is asked for only after Create has succeeded; the short circuit skips attaching
  // otherwise.
  if (control->Create(0, nullptr) == 0 || m_world->AttachControls(control->GetHandle()) == 0) {
    m_error = std::string("the window could not show the ") + what;
    return false;
  }
  return true;
}

void CWindowHost::Advance() {
  // The clock moves before the timers run, so that they see the new time. m_nElapsed is counted
  // apart and does not wrap with the clock.
  m_clock->Advance(static_cast<DWORD>(m_nTickMs));
  m_nElapsed += m_nTickMs;
  m_world->RunTimers();
}

// Searches backwards from the newest record. Every record read overwrites *out, so its content
// means something only when the result is true.
bool CWindowHost::FindEvent(int eventId, int from, RefHostRecord* out) const {
  for (int i = m_world->GetRecordCount() - 1; i >= from; --i) {
    if (m_world->GetRecord(i, out) == 0) continue;
    if (out->kind == REFHOST_RECORD_EVENT && out->hasEventId != 0 && out->eventId == eventId)
      return true;
  }
  return false;
}

// The pointer leads into the caller's event and lasts only as long as that record.
const RefHostWatchedValue* CWindowHost::Watched(const RefHostRecord& event, int id) {
  for (const RefHostWatchedValue& value : event.values)
    if (value.id == id && value.type != 0) return &value;
  return nullptr;
}

void CWindowHost::MoveMouse(int x, int y) {
  m_ptPointer = {x, y};
  m_world->MouseMove(x, y);
}

void CWindowHost::PressMouse(int x, int y) {
  m_ptPointer = {x, y};
  m_world->MouseDown(x, y, REFHOST_BUTTON_LEFT);
}

void CWindowHost::ReleaseMouse(int x, int y) {
  m_ptPointer = {x, y};
  m_world->MouseUp(x, y, REFHOST_BUTTON_LEFT);
}

void CWindowHost::Paint(IRefHostSurface* surface, bool whole) {
  // The host knows nothing of what the demo drew over its window last time. A
  // whole repaint covers it, and is asked for alone: painted rectangle by
  // rectangle, a cell grid frames each clipped part of a cell.
  if (whole)
    m_world->InvalidateWindow(nullptr);
  else if (m_bPointerDrawn)
    m_world->InvalidateWindow(&m_rcPointer);
  // Cleared before the early return below, so that a pointer outside the window leaves no old
  // rectangle to invalidate next time.
  m_bPointerDrawn = false;
  m_world->Paint(surface);
  surface->ResetUpdateRects();
  const POINT at = m_ptPointer;
  // The position starts at (-1, -1), so no arrow is drawn before the first mouse call.
  if (at.x < 0 || at.y < 0 || at.x >= m_nWidth || at.y >= m_nHeight) return;
  PaintCanvas(surface, m_pointer, at.x, at.y, "pointer");
  m_rcPointer = {at.x, at.y, at.x + m_pointer.Width(), at.y + m_pointer.Height()};
  m_bPointerDrawn = true;
}

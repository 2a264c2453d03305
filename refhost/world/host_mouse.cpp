/*
 * Mouse input in window coordinates is turned into messages for the control under the pointer, or
 * for the capture holder. Move, Down and Up pick a handle through Target and pass it to Deliver,
 * which builds the message, journals it and calls the control. The held buttons and the hovered
 * element are kept between calls. An answer of -1 means that no control received the message.
 */
#include "world/host_mouse.h"

#include <iterator>

#include "components/property_set.h"
#include "zelvo/control_base.h"
#include "zelvo/property_ids.h"

namespace {

struct SButton {
  int down, up;
  unsigned held;  // the button's MK_ bit
};
// The button argument of Down and Up indexes this table, and the held bits are distinct so that
// they can be combined.
constexpr SButton kButtons[] = {{0x201, 0x202, 0x1}, {0x204, 0x205, 0x2}, {0x207, 0x208, 0x10}};

// A window message carries each coordinate in 16 bits.
unsigned PackPoint(long long x, long long y) {
  // The point (-5, 10) packs to 0x000AFFFB, and LowWord and HighWord restore the signs.
  // Coordinates outside 16 bits wrap.
  return (static_cast<unsigned>(x) & 0xFFFFu) | ((static_cast<unsigned>(y) & 0xFFFFu) << 16);
}
int LowWord(unsigned value) { return static_cast<short>(value & 0xFFFFu); }
int HighWord(unsigned value) { return static_cast<short>(value >> 16); }

}  // namespace

// ox and oy are the window position of the parent's corner. A point outside an element's rectangle
// never reaches its children, so they are hit only where it covers them. An element without a
// control is not a hit itself, but its children can be.
int CHostMouse::HitIn(int h, long long ox, long long oy, long long x, long long y) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr || !node->visible || node->disabled || node->excluded) return 0;
  const RECT r = node->rect;
  if (x < ox + r.left || y < oy + r.top || x >= ox + r.right || y >= oy + r.bottom) return 0;
  int hit = node->control != nullptr ? h : 0;
  // Later children lie on top, so the last one hit wins.
  for (int c = node->firstChild; c != 0; c = m_table->Node(c)->next)
    if (int below = HitIn(c, ox + r.left, oy + r.top, x, y)) hit = below;
  return hit;
}

int CHostMouse::Target(int x, int y) {
  // Capture overrides the position entirely, even when the pointer is outside the holder.
  const int capture = m_host->GetCapture();
  if (capture != 0) {
    CElementNode* node = m_table->Node(capture);
    return node != nullptr && node->control != nullptr ? capture : 0;
  }
  int hit = 0;
  m_table->ForEachRoot([&](int at) {
    if (int found = HitIn(at, 0, 0, x, y)) hit = found;
  });
  return hit;
}

int CHostMouse::Deliver(int h, int code, int x, int y) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr || node->control == nullptr) return -1;
  IControlBase* control = node->control;
  const POINT origin = m_table->Origin(h);
  // The control gets the point relative to its own corner: (130, 45) over an element at (100, 40)
  // arrives as (30, 5). The record keeps the window point in rect as well.
  const unsigned point =
      code == REFHOST_MOUSE_LEAVE
          ? 0u
          : PackPoint(static_cast<long long>(x) - origin.x, static_cast<long long>(y) - origin.y);
  const unsigned held = code == REFHOST_MOUSE_LEAVE ? 0u : m_buttons;
  CHostPropertySet* message = new CHostPropertySet();
  message->SetInt(PID_MESSAGE_CODE, code);
  message->SetUInt(PID_MESSAGE_PARAM1, held);
  message->SetUInt(PID_MESSAGE_PARAM2, point);
  // The hook may add records of its own, which may move this one.
  const int index = m_journal->Count();
  RefHostRecord& record = m_journal->Add(REFHOST_RECORD_MOUSE, h, 0);
  record.a = code;
  record.b = static_cast<int>(held);
  record.c = LowWord(point);
  record.d = HighWord(point);
  if (code != REFHOST_MOUSE_LEAVE) record.rect = RECT{x, y, x, y};
  const int answer = control->HandleMessage(message);
  message->Release(0);
  m_journal->SetResult(index, answer);
  return answer;
}

void CHostMouse::Leave() {
  const int hover = m_hHover;
  // Hover is cleared before the control is called, so a control that causes another Move from its
  // handler does not get a second leave message.
  m_hHover = 0;
  if (hover != 0) Deliver(hover, REFHOST_MOUSE_LEAVE, 0, 0);
}

int CHostMouse::Move(int x, int y) {
  const int target = Target(x, y);
  // While capture is set, no leave message goes out.
  if (m_host->GetCapture() == 0 && target != m_hHover) Leave();
  if (target == 0) return -1;
  m_hHover = target;
  return Deliver(target, REFHOST_MOUSE_MOVE, x, y);
}

int CHostMouse::Down(int x, int y, int button) {
  if (button < 0 || button >= static_cast<int>(std::size(kButtons))) return -1;
  // The bit is set before delivery, so a down message lists its own button as held. Up clears it
  // first, so the up message does not. Both happen even when nothing is hit.
  m_buttons |= kButtons[button].held;
  const int target = Target(x, y);
  return target != 0 ? Deliver(target, kButtons[button].down, x, y) : -1;
}

int CHostMouse::Up(int x, int y, int button) {
  if (button < 0 || button >= static_cast<int>(std::size(kButtons))) return -1;
  m_buttons &= ~kButtons[button].held;
  const int target = Target(x, y);
  return target != 0 ? Deliver(target, kButtons[button].up, x, y) : -1;
}

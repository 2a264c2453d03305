/*
 * Every change of position in the tree goes through Place, which does the checks, unlinks the
 * element and links it again in the shared element table. The methods around it only work out the
 * parent and the sibling to follow. Internally 0 means no link, while the navigation getters
 * answer -1 for that. Rectangles are stored normalised and relative to the parent, and MapRect
 * converts between two elements by the difference of their origins.
 */
#include "world/host_element_tree.h"

#include "components/host_rect.h"

namespace {

// 0 and -1 stand for the window in MapRect.
bool IsWindowHandle(int h) { return h == 0 || h == -1; }

}  // namespace

// With children A B C, placing B gives C as the one to follow, and placing C gives B. For an only
// child it is 0, which puts it first again.
int CHostElementTree::LastChildBesides(int parentHandle, int h) {
  CElementNode* parent = m_table->Node(parentHandle);
  if (parent == nullptr || parent->lastChild == 0) return 0;
  // A child that is already last is placed after its predecessor, so it stays last.
  return parent->lastChild == h ? m_table->Node(h)->prev : parent->lastChild;
}

// All checks come before Unlink, so a refused placement leaves the tree untouched. The parent may
// be neither h nor anything below h, since that would close a loop. An element that is unlinked
// and not linked again is a root. Callers must not pass h itself as after.
int CHostElementTree::Place(int h, int parentHandle, int after) {
  if (!m_table->IsLive(h)) return 0;
  if (parentHandle != 0) {
    if (!m_table->IsLive(parentHandle) || parentHandle == h || m_table->IsBelow(parentHandle, h))
      return 0;
  }
  m_table->Unlink(h);
  if (parentHandle != 0) m_table->LinkAfter(h, parentHandle, after);
  return 1;
}

int CHostElementTree::AddRootElement(int h, RECT rect) {
  if (Place(h, 0, 0) == 0) return 0;
  m_table->Node(h)->rect = NormalisedRect(rect);
  return 1;
}

int CHostElementTree::AddChildElement(int parentHandle, int h, RECT rect) {
  if (parentHandle == 0) return 0;
  int last = LastChildBesides(parentHandle, h);
  if (Place(h, parentHandle, last) == 0) return 0;
  m_table->Node(h)->rect = NormalisedRect(rect);
  return 1;
}

int CHostElementTree::SetParentElement(int h, int parentHandle) {
  if (parentHandle != 0 && !m_table->IsLive(parentHandle)) return 0;
  int last = LastChildBesides(parentHandle, h);
  return Place(h, parentHandle, last);
}

int CHostElementTree::PlaceFirst(int h) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr || node->parent == 0) return 0;
  return Place(h, node->parent, 0);
}

int CHostElementTree::PlaceAfter(int h, int hAfter) {
  if (hAfter == 0) return PlaceFirst(h);
  CElementNode* node = m_table->Node(h);
  CElementNode* after = m_table->Node(hAfter);
  // Only siblings under a real parent can be ordered this way; roots are refused, as in
  // PlaceFirst.
  if (node == nullptr || after == nullptr || hAfter == h || node->parent == 0 ||
      after->parent != node->parent)
    return 0;
  return Place(h, node->parent, hAfter);
}

int CHostElementTree::GetParentHandle(int h) {
  CElementNode* node = m_table->Node(h);
  return node == nullptr || node->parent == 0 ? -1 : node->parent;
}

// One getter serves all four links through a member pointer, and a dead handle and a missing link
// both answer -1.
int CHostElementTree::Link(int h, int CElementNode::*link) {
  CElementNode* node = m_table->Node(h);
  return node == nullptr || node->*link == 0 ? -1 : node->*link;
}

int CHostElementTree::Store(int h, int CElementNode::*field, int value) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr) return 0;
  node->*field = value;
  return 1;
}

int CHostElementTree::IsShown(int h) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr) return 0;
  // The walk goes up to the root, so one hidden ancestor hides the element even if its own flag is
  // set.
  for (; node != nullptr; node = m_table->Node(node->parent)) {
    if (node->visible == 0) return 0;
  }
  return 1;
}

int CHostElementTree::GetVisibleFlag(int h) {
  CElementNode* node = m_table->Node(h);
  return node != nullptr ? node->visible : 0;
}

int CHostElementTree::IsEnabled(int h) {
  CElementNode* node = m_table->Node(h);
  return node != nullptr && node->disabled == 0 ? 1 : 0;
}

int CHostElementTree::SetElementRect(int h, const RECT* rect, int flag) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr || rect == nullptr) return 0;
  // The old rectangle is copied before the overwrite because the observer needs it. The comparison
  // uses the normalised value, so a call that stores an equal rectangle notifies nobody, though it
  // still updates rectFlag.
  const RECT old = node->rect;
  node->rect = NormalisedRect(*rect);
  node->rectFlag = flag;
  if (m_observer != nullptr && !EqualRect(&old, &node->rect))
    m_observer->OnElementRectChanged(h, old);
  return 1;
}

RECT* CHostElementTree::GetElementRect(int h, int flag, RECT* out) {
  CElementNode* node = m_table->Node(h);
  if (node == nullptr || out == nullptr) return out;
  // This getter also writes: the flag passed in replaces the stored one.
  node->rectFlag = flag;
  *out = node->rect;
  return out;
}

int CHostElementTree::MapRect(int fromHandle, int toHandle, RECT* rect) {
  if (rect == nullptr) return 0;
  if (!IsWindowHandle(fromHandle) && !m_table->IsLive(fromHandle)) return 0;
  if (!IsWindowHandle(toHandle) && !m_table->IsLive(toHandle)) return 0;
  POINT from = m_table->Origin(fromHandle);
  POINT to = m_table->Origin(toHandle);
  // An origin of (100, 40) mapped to one of (30, 10) shifts the rectangle by (70, 30). The
  // subtraction is done in 64 bits so that it cannot overflow.
  long long dx = static_cast<long long>(from.x) - to.x;
  long long dy = static_cast<long long>(from.y) - to.y;
  // Two saturating steps, since the difference itself may not fit an int.
  for (int step = 0; step < 2; ++step) {
    // A dx of 3000000000 is applied as 2147483647 in the first step and 852516353 in the second; a
    // small shift is used up at once and the second step adds 0.
    int partX = static_cast<int>(std::clamp<long long>(dx, INT_MIN, INT_MAX));
    int partY = static_cast<int>(std::clamp<long long>(dy, INT_MIN, INT_MAX));
    *rect = Offset(*rect, partX, partY);
    dx -= partX;
    dy -= partY;
  }
  return 1;
}

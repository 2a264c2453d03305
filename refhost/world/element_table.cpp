/*
 * Stores elements in a vector and links them into trees by handle, where a handle is the slot's
 * index plus one and 0 means none. Slots are never removed, so a dead element's handle is not
 * given out again. Unlink and LinkAfter keep both directions of the sibling list and the parent's
 * end links in step.
 */
#include "world/element_table.h"

#include "components/host_rect.h"

int CElementTable::Create(int createParam, int requestedParent, IVisualControl* visual,
                          IControlBase* control) {
  CElementNode node;
  node.live = true;
  node.createParam = createParam;
  node.requestedParent = requestedParent;
  node.visual = visual;
  node.control = control;
  // May move the whole vector, so a CElementNode pointer obtained before a Create must not be used
  // after it.
  m_nodes.push_back(node);
  return static_cast<int>(m_nodes.size());
}

int CElementTable::LiveCount() const {
  int count = 0;
  for (const CElementNode& node : m_nodes) count += node.live ? 1 : 0;
  return count;
}

bool CElementTable::IsBelow(int other, int h) {
  if (!IsLive(h)) return false;
  // Links only ever join live elements without cycles, so the walk ends.
  for (CElementNode* node = Node(other); node != nullptr && node->parent != 0;
       node = Node(node->parent)) {
    if (node->parent == h) return true;
  }
  return false;
}

void CElementTable::Unlink(int h) {
  CElementNode* node = Node(h);
  if (node == nullptr || node->parent == 0) return;
  CElementNode* parent = Node(node->parent);
  if (node->prev != 0)
    Node(node->prev)->next = node->next;
  else
    parent->firstChild = node->next;
  if (node->next != 0)
    Node(node->next)->prev = node->prev;
  else
    parent->lastChild = node->prev;
  // The node's own child links stay, so its subtree moves with it.
  node->parent = node->next = node->prev = 0;
}

// Nothing is checked: both handles must be live, and after must be 0 or a child of parentHandle.
void CElementTable::LinkAfter(int h, int parentHandle, int after) {
  CElementNode* node = Node(h);
  CElementNode* parent = Node(parentHandle);
  node->parent = parentHandle;
  node->prev = after;
  // Read before after's next is overwritten below. Putting h after A in A, B gives h.next = B,
  // then B.prev = h and A.next = h.
  node->next = after != 0 ? Node(after)->next : parent->firstChild;
  if (node->next != 0)
    Node(node->next)->prev = h;
  else
    parent->lastChild = h;
  if (after != 0)
    Node(after)->next = h;
  else
    parent->firstChild = h;
}

// Sums corners from h up to its root: a left of 10 inside a root at 100 gives 110.
POINT CElementTable::Origin(int h) {
  POINT origin{0, 0};
  for (CElementNode* node = Node(h); node != nullptr; node = Node(node->parent)) {
    origin.x = SaturatedAdd(origin.x, node->rect.left);
    origin.y = SaturatedAdd(origin.y, node->rect.top);
  }
  return origin;
}

POINT CElementTable::ParentOrigin(int h) {
  CElementNode* node = Node(h);
  return node != nullptr ? Origin(node->parent) : POINT{0, 0};
}

RECT NormalisedRect(const RECT& rect) {
  RECT out = rect;
  // The top-left corner is kept: left 10, right 4 becomes right 10, width 0.
  if (out.right < out.left) out.right = out.left;
  if (out.bottom < out.top) out.bottom = out.top;
  return out;
}

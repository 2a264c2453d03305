// The elements of one world: handles, tree links, flags, rectangles and the
// control objects behind each element. The tree and the element host are views
// of this one table, so that what one changes the other sees.
#pragma once

#include <cstddef>
#include <vector>

#include "zwin/win32.h"

struct IControlBase;
struct IVisualControl;

struct CElementNode {
  bool live = false;
  int parent = 0;  // 0: a root or unplaced
  int firstChild = 0, lastChild = 0, next = 0, prev = 0;
  RECT rect{};
  int visible = 1;
  int disabled = 0;
  int excluded = 0;
  int createParam = 0;
  int requestedParent = 0;
  int treeFlagA = 0, treeFlagB = 0, hostFlag = 0, rectFlag = 0;
  IVisualControl* visual = nullptr;
  IControlBase* control = nullptr;
};

class CElementTable {
 public:
  // A new unplaced element; its handle.
  int Create(int createParam, int requestedParent, IVisualControl* visual, IControlBase* control);
  // Marks h and its subtree dead, unlinked; calls forget (handle) for each.
  template <class Fn>
  bool Destroy(int h, Fn forget) {
    if (!IsLive(h)) return false;
    Unlink(h);
    std::vector<int> pending{h};
    while (!pending.empty()) {
      int dead = pending.back();
      pending.pop_back();
      for (int c = Node(dead)->firstChild; c != 0; c = Node(c)->next) pending.push_back(c);
      *Node(dead) = CElementNode{};
      forget(dead);
    }
    return true;
  }

  bool IsLive(int h) const {
    return h >= 1 && h <= static_cast<int>(m_nodes.size()) && m_nodes[h - 1].live;
  }
  // Null for a handle that names no element.
  CElementNode* Node(int h) {
    return IsLive(h) ? &m_nodes[static_cast<std::size_t>(h - 1)] : nullptr;
  }
  int LiveCount() const;
  // Calls visit (handle) for every live element without a parent, placed or
  // not, in handle order.
  template <class Fn>
  void ForEachRoot(Fn visit) {
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
      if (m_nodes[i].live && m_nodes[i].parent == 0) visit(static_cast<int>(i + 1));
  }

  // True when other lies strictly below h.
  bool IsBelow(int other, int h);
  // Takes h out of its parent's children; h becomes a root.
  void Unlink(int h);
  // h, unlinked, becomes parent's child after `after` (0: first).
  void LinkAfter(int h, int parent, int after);
  // Where h's top-left corner lies in window coordinates; (0, 0) for 0 and -1.
  // Saturates instead of overflowing.
  POINT Origin(int h);
  // The origin of the space h's rectangle is kept in.
  POINT ParentOrigin(int h);

 private:
  std::vector<CElementNode> m_nodes;
};

// rect with negative sides taken as 0.
RECT NormalisedRect(const RECT& rect);

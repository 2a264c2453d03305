// The reference host's element tree (IElementTree) over a world's element table.
// What it answers where the interface leaves it open is in refhost/element_world.h.
#pragma once

#include "world/element_table.h"
#include "zelvo/host/element_tree.h"

// Told after SetElementRect changed the rectangle that an element had.
struct IElementRectObserver {
  virtual void OnElementRectChanged(int h, const RECT& oldRect) = 0;
};

class CHostElementTree final : public IElementTree {
 public:
  explicit CHostElementTree(CElementTable* table) : m_table(table) {}

  // Null: nobody is told.
  void SetRectObserver(IElementRectObserver* observer) { m_observer = observer; }

  void ReservedElementTree0() override {}
  void ReservedElementTree1() override {}
  void ReservedElementTree2() override {}
  void ReservedElementTree3() override {}
  void ReservedElementTree4() override {}
  void ReservedElementTree5() override {}
  int AddRootElement(int h, RECT rect) override;
  int AddChildElement(int parentHandle, int h, RECT rect) override;
  void ReservedElementTree8() override {}
  void ReservedElementTree9() override {}
  // parentHandle 0 makes h a root; h stays the new parent's last child.
  int SetParentElement(int h, int parentHandle) override;
  void ReservedElementTree11() override {}
  int PlaceFirst(int h) override;
  int PlaceAfter(int h, int hAfter) override;
  void ReservedElementTree14() override {}
  void ReservedElementTree15() override {}
  void ReservedElementTree16() override {}
  void ReservedElementTree17() override {}
  void ReservedElementTree18() override {}
  int GetParentHandle(int h) override;
  int GetLastChild(int h) override { return Link(h, &CElementNode::lastChild); }
  int GetFirstChild(int h) override { return Link(h, &CElementNode::firstChild); }
  int GetNextSibling(int h) override { return Link(h, &CElementNode::next); }
  int GetPrevSibling(int h) override { return Link(h, &CElementNode::prev); }
  int IsAncestorOf(int h, int other) override { return m_table->IsBelow(other, h) ? 1 : 0; }
  int IsShown(int h) override;
  int GetVisibleFlag(int h) override;
  int IsEnabled(int h) override;
  void ReservedElementTree28() override {}
  void ReservedElementTree29() override {}
  int SetVisibleFlag(int h, int visible) override {
    return Store(h, &CElementNode::visible, visible != 0);
  }
  int SetDisabled(int h, int disabled) override {
    return Store(h, &CElementNode::disabled, disabled != 0);
  }
  int SetTreeFlagA(int h, int value) override { return Store(h, &CElementNode::treeFlagA, value); }
  int SetTreeFlagB(int h, int value) override { return Store(h, &CElementNode::treeFlagB, value); }
  void ReservedElementTree34() override {}
  int SetElementRect(int h, const RECT* rect, int flag) override;
  void ReservedElementTree36() override {}
  RECT* GetElementRect(int h, int flag, RECT* out) override;
  void ReservedElementTree38() override {}
  void ReservedElementTree39() override {}
  void ReservedElementTree40() override {}
  void ReservedElementTree41() override {}
  int MapRect(int fromHandle, int toHandle, RECT* rect) override;

 private:
  int Link(int h, int CElementNode::*link);
  int Store(int h, int CElementNode::*field, int value);
  // h placed under parentHandle (0: as a root) after `after`, when that makes no cycle.
  int Place(int h, int parentHandle, int after);
  // Where h goes to become parentHandle's last child.
  int LastChildBesides(int parentHandle, int h);

  CElementTable* m_table;
  IElementRectObserver* m_observer = nullptr;
};

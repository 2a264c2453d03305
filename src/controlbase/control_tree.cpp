// The controls behind the element's relatives in the host's tree, and the
// element's state as the tree holds it.
#include "controlbase/control_base.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/visual_control.h"

namespace {

// 0 is no element and -1 the end of a walk; neither has a control behind it.
bool NamesElement(int h) { return h != 0 && h != -1; }

// Takes the tree's answer unchecked, so the callers need to test only their own element and tree;
// a null host gives null here.
IVisualControl* ControlOf(IElementHost* host, int h) {
  return host != nullptr && NamesElement(h) ? host->GetVisualControl(h) : nullptr;
}

}  // namespace

// A null result does not prove that the element has no parent, since the host may be absent;
// GetParentHandle answers from the tree alone.
IVisualControl* CControlBase::GetParent() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return nullptr;
  return ControlOf(m_pElementHost, m_pElementTree->GetParentHandle(m_hElement));
}

IVisualControl* CControlBase::GetFirstChildControl() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return nullptr;
  return ControlOf(m_pElementHost, m_pElementTree->GetFirstChild(m_hElement));
}

IVisualControl* CControlBase::GetLastChildControl() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return nullptr;
  return ControlOf(m_pElementHost, m_pElementTree->GetLastChild(m_hElement));
}

// Looks one step along only: no sibling is skipped in search of one with a control.
IVisualControl* CControlBase::GetNextSiblingControl() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return nullptr;
  return ControlOf(m_pElementHost, m_pElementTree->GetNextSibling(m_hElement));
}

IVisualControl* CControlBase::GetPrevSiblingControl() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return nullptr;
  return ControlOf(m_pElementHost, m_pElementTree->GetPrevSibling(m_hElement));
}

// Folds the tree's -1 into 0, so a caller has a single value to test for no parent.
int CControlBase::GetParentHandle() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return 0;
  const int parent = m_pElementTree->GetParentHandle(m_hElement);
  return parent == -1 ? 0 : parent;
}

// Reports whether the element is shown, which SetVisible reads apart from the element's own
// visible flag; the tree's int is passed on, so test it for nonzero.
int CControlBase::IsVisible() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return 0;
  return m_pElementTree->IsShown(m_hElement);
}

int CControlBase::IsEnabled() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return 0;
  return m_pElementTree->IsEnabled(m_hElement);
}

// Works on handles alone, so h needs no control behind it.
int CControlBase::IsAncestorOf(int h) {
  if (m_hElement == 0 || m_pElementTree == nullptr || h == 0) return 0;
  return m_pElementTree->IsAncestorOf(m_hElement, h);
}

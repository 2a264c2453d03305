// The control's place in the paint order of its siblings. The container keeps
// one list for the whole window; these searches find a subtree's elements in it
// by the paint order the attaching keeps: a control's normal elements, then its
// child controls' subtrees in sibling order, then its top elements.
#include "controlbase/control_base.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"

namespace {

// 0 names no element and -1 ends a walk.
bool NoElement(int h) { return h == 0 || h == -1; }

}  // namespace

IVisualElement* CControlBase::FindTopElementInSubtree(int h) {
  if (NoElement(h) || m_pElementHost == nullptr || m_pElementTree == nullptr) return nullptr;
  IControlBase* control = m_pElementHost->GetControlBase(h);
  if (control != nullptr)
    if (IVisualElement* top = control->GetLastTopElement()) return top;
  for (int child = m_pElementTree->GetLastChild(h); !NoElement(child);
       child = m_pElementTree->GetPrevSibling(child)) {
    if (m_pElementHost->IsExcluded(child)) continue;
    if (IVisualElement* found = FindTopElementInSubtree(child)) return found;
  }
  return control != nullptr ? control->GetLastNormalElement() : nullptr;
}

IVisualElement* CControlBase::FindTopElementBelow(int h) {
  if (m_pElementHost == nullptr || m_pElementTree == nullptr) return nullptr;
  for (int at = h; !NoElement(at);) {
    if (m_pElementHost->IsExcluded(at)) return nullptr;
    for (int sibling = m_pElementTree->GetPrevSibling(at); !NoElement(sibling);
         sibling = m_pElementTree->GetPrevSibling(sibling)) {
      if (m_pElementHost->IsExcluded(sibling)) continue;
      if (IVisualElement* found = FindTopElementInSubtree(sibling)) return found;
    }
    const int parent = m_pElementTree->GetParentHandle(at);
    if (NoElement(parent)) return nullptr;
    if (IControlBase* control = m_pElementHost->GetControlBase(parent))
      if (IVisualElement* normal = control->GetLastNormalElement()) return normal;
    at = parent;
  }
  return nullptr;
}

IVisualElement* CControlBase::FindBottomElementInSubtree(int h) {
  if (NoElement(h) || m_pElementHost == nullptr || m_pElementTree == nullptr) return nullptr;
  IControlBase* control = m_pElementHost->GetControlBase(h);
  if (control != nullptr)
    if (IVisualElement* normal = control->GetFirstNormalElement()) return normal;
  for (int child = m_pElementTree->GetFirstChild(h); !NoElement(child);
       child = m_pElementTree->GetNextSibling(child)) {
    if (m_pElementHost->IsExcluded(child)) continue;
    if (IVisualElement* found = FindBottomElementInSubtree(child)) return found;
  }
  return control != nullptr ? control->GetFirstTopElement() : nullptr;
}

int CControlBase::CountElementsInSubtree(int h) {
  if (NoElement(h) || m_pElementHost == nullptr || m_pElementTree == nullptr) return 0;
  if (m_pElementHost->IsExcluded(h)) return 0;
  // An element without a control has no elements of its own, but the searches
  // above walk through it, so the controls below it count as well: the range
  // that SetZOrder moves must hold every element the searches find.
  IControlBase* control = m_pElementHost->GetControlBase(h);
  int count = control != nullptr ? control->GetElementCount() : 0;
  for (int child = m_pElementTree->GetFirstChild(h); !NoElement(child);
       child = m_pElementTree->GetNextSibling(child))
    count += CountElementsInSubtree(child);
  return count;
}

int CControlBase::SetZOrder(int hAfter) {
  if (m_hElement == 0 || m_pElementTree == nullptr) return 0;
  const int placed = hAfter == 0 ? m_pElementTree->PlaceFirst(m_hElement)
                                 : m_pElementTree->PlaceAfter(m_hElement, hAfter);
  if (m_pContainer != nullptr) {
    IVisualElement* first = FindBottomElementInSubtree(m_hElement);
    const int count = CountElementsInSubtree(m_hElement);
    if (first != nullptr && count > 0)
      m_pContainer->MoveElementRange(first, count, FindTopElementBelow(m_hElement));
  }
  return placed != 0 ? 1 : 0;
}

int CControlBase::BringToTop() {
  if (m_hElement == 0 || m_pElementTree == nullptr) return 0;
  int parent = m_pElementTree->GetParentHandle(m_hElement);
  if (parent == -1) parent = 0;
  const int last = m_pElementTree->GetLastChild(parent);
  // No sibling to rise above: placing after "none" would send the subtree's
  // elements to the bottom of the container instead.
  if (NoElement(last)) return 0;
  if (last == m_hElement) return 1;
  return SetZOrder(last);
}

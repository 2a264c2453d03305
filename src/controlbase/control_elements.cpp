// The control's visual elements as lists, and the teardown that lets them go.
#include "controlbase/control_base.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/visual_control.h"

void CControlBase::ClearElements() {
  IUpdateTracker* tracker = m_pTracker;
  if (tracker != nullptr) tracker->BeginUpdate();
  ++m_nListChanges;
  if (m_pContainer != nullptr) {
    for (const SElementEntry& entry : m_normalElements) {
      if (entry.element == nullptr) continue;
      entry.element->SetOwner(nullptr, nullptr);
      m_pContainer->RemoveElement(entry.element);
    }
    m_normalElements.clear();
    for (const SElementEntry& entry : m_topElements)
      if (entry.element != nullptr) m_pContainer->RemoveElement(entry.element);
    m_topElements.clear();
  }
  if (tracker != nullptr) tracker->EndUpdate();
}

// Entries whose element is null are counted too, so the result can exceed the number of elements
// the loops here act on.
int CControlBase::GetElementCount() {
  return static_cast<int>(m_normalElements.size() + m_topElements.size());
}

// This and the next three getters test for an empty list first, since `front()` and `back()` are
// undefined on one. Null therefore means either an empty list or an entry without an element.
IVisualElement* CControlBase::GetFirstNormalElement() {
  return m_normalElements.empty() ? nullptr : m_normalElements.front().element;
}

IVisualElement* CControlBase::GetLastNormalElement() {
  return m_normalElements.empty() ? nullptr : m_normalElements.back().element;
}

IVisualElement* CControlBase::GetLastTopElement() {
  return m_topElements.empty() ? nullptr : m_topElements.back().element;
}

IVisualElement* CControlBase::GetFirstTopElement() {
  return m_topElements.empty() ? nullptr : m_topElements.front().element;
}

void CControlBase::SetElementsAlpha(unsigned char alpha) {
  if (m_pTracker == nullptr) return;
  IUpdateTracker* tracker = m_pTracker;
  tracker->BeginUpdate();
  ForEachElement([&](IVisualElement* element) {
    element->SetAlpha(alpha);
    tracker->InvalidateElement(element);
  });
  tracker->EndUpdate();
}

void CControlBase::SetElementsParentVisible(int bVisible, int bInvalidate) {
  ForEachElement([&](IVisualElement* element) {
    const int was = element->IsVisible();
    element->SetParentVisible(bVisible);
    if (bInvalidate && m_pTracker != nullptr && element->IsVisible() != was)
      m_pTracker->InvalidateElement(element);
  });
}

// The test for 0 comes first because before `Create` the control's own handle is 0 as well, and
// "nobody holds it" would otherwise count as a match.
bool CControlBase::IsInOwnSubtree(int h) const {
  return h != 0 && (h == m_hElement || (m_pElementTree != nullptr &&
                                        m_pElementTree->IsAncestorOf(m_hElement, h) != 0));
}

// Covers descendants as well as the control itself, so that neither focus nor capture stays with a
// child of a control being torn down.
void CControlBase::DropFocusAndCapture() {
  if (m_hElement == 0 || m_pElementHost == nullptr) return;
  if (IsInOwnSubtree(m_pElementHost->GetCapture()) && m_pOwner != nullptr)
    m_pOwner->ReleaseCapture();
  if (IsInOwnSubtree(m_pElementHost->GetFocus())) m_pElementHost->SetFocus(0);
}

void CControlBase::Teardown() {
  DropFocusAndCapture();
  // Before the elements go, so that they leave with their full alpha, and the
  // timer does not tick a control that has no container any more.
  m_fade.Stop();
  ClearElements();
  if (m_pOwner != nullptr) m_pOwner->ReleaseCapture();
  // Forgotten only now, since `ClearElements` needs both pointers. Afterwards `SetElementsAlpha`,
  // `FadeTo` and a second `ClearElements` find null and do nothing to the elements.
  m_pContainer = nullptr;
  m_pTracker = nullptr;
  // The layout entry is keyed by the element handle, which this method leaves set.
  if (m_pLayout != nullptr && m_hElement != 0) m_pLayout->RemoveElement(m_hElement);
}

// The visible part of a control: its own rectangle cut by its parent control's
// visible part, so that a child never paints outside its parents.
#include "controlbase/control_base.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zwin/win32.h"

void CControlBase::ComputeClipRect() {
  RECT local = {0, 0, 0, 0};
  GetLocalRect(&local);
  IControlBase* parent = nullptr;
  int parentHandle = 0;
  if (!m_bFloating && m_hElement != 0 && m_pElementTree != nullptr && m_pElementHost != nullptr) {
    parentHandle = m_pElementTree->GetParentHandle(m_hElement);
    if (parentHandle == -1) parentHandle = 0;
    if (parentHandle != 0) parent = m_pElementHost->GetControlBase(parentHandle);
  }
  // A host may hand back this very control for its parent; its own clip is no
  // parent's.
  if (parent == nullptr || parent == this) {
    m_rcClip = local;
    return;
  }
  RECT clip = {0, 0, 0, 0};
  parent->GetClipRect(&clip);
  m_pElementTree->MapRect(parentHandle, m_hElement, &clip);
  if (!IntersectRect(&m_rcClip, &clip, &local)) SetRectEmpty(&m_rcClip);
}

void CControlBase::UpdateClip() {
  ComputeClipRect();
  if (m_pContainer == nullptr) return;
  if (m_pTracker != nullptr) m_pTracker->BeginUpdate();
  for (std::list<SElementEntry>* list : {&m_normalElements, &m_topElements})
    for (const SElementEntry& entry : *list) {
      RECT clip = m_rcClip;
      OffsetRect(&clip, -entry.dx, -entry.dy);
      if (entry.element != nullptr) entry.element->SetClipRect(&clip);
    }
  if (m_pTracker != nullptr) m_pTracker->EndUpdate();
}

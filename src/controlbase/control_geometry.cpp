// Where the control's element stands: its rectangle as read and set, its
// parent, its own size, and whether it holds the focus or the capture.
#include <climits>
#include <optional>

#include "controlbase/control_base.h"
#include "frame/saturate.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/property_ids.h"
#include "zelvo/visual_control.h"

bool CControlBase::HasCapture() {
  return m_hElement != 0 && m_pElementHost != nullptr && m_pElementHost->GetCapture() == m_hElement;
}

bool CControlBase::HasFocus() {
  return m_hElement != 0 && m_pElementHost != nullptr && m_pElementHost->GetFocus() == m_hElement;
}

int CControlBase::SetParent(IVisualControl* parent) {
  if (parent == nullptr || m_hElement == 0 || m_pElementTree == nullptr) return 0;
  const int parentHandle = parent->GetHandle();
  if (m_pElementTree->GetParentHandle(m_hElement) == parentHandle) return 1;
  return m_pElementTree->SetParentElement(m_hElement, parentHandle) != 0 ? 1 : 0;
}

RECT* CControlBase::GetLocalRect(RECT* out) {
  if (out == nullptr) return nullptr;
  RECT rc = m_rcBounds;
  if (m_hElement != 0 && m_pElementTree != nullptr)
    m_pElementTree->GetElementRect(m_hElement, 0, &rc);
  *out = RECT{0, 0, SaturatedDifference(rc.right, rc.left), SaturatedDifference(rc.bottom, rc.top)};
  return out;
}

void CControlBase::FireEventCode(int code) {
  if (m_pElementHost == nullptr) return;
  // While a property file is applied, m_eventProps holds it: clearing it would
  // drop the rest of the file, so the event travels in a set of its own.
  std::optional<TZelvoPtr<IPropertySet, ID_PROPERTY_SET>> fresh;
  IPropertySet* event = m_eventProps.Get();
  if (m_bApplyingFile) event = fresh.emplace().Get();
  if (event != nullptr) {
    event->Clear();
    event->SetInt(PID_EVENT_ID, code);
    m_pElementHost->SendEvent(m_hElement, event);
  }
}

void CControlBase::OnRectChanged(const RECT* oldRect, const RECT* newRect) {
  FireEventCode(EVT_RECT_CHANGED);
  OnSizeHook(newRect);
  if (oldRect == nullptr || newRect == nullptr || m_pLayout == nullptr) return;
  const bool resized = SaturatedDifference(oldRect->right, oldRect->left) !=
                           SaturatedDifference(newRect->right, newRect->left) ||
                       SaturatedDifference(oldRect->bottom, oldRect->top) !=
                           SaturatedDifference(newRect->bottom, newRect->top);
  if (resized) m_pLayout->OnElementResized(m_hElement);
}

RECT* CControlBase::GetRect(RECT* out, int bAbsolute) {
  if (out == nullptr) return nullptr;
  // Before Create, or for a handle the host no longer knows, the answer is the
  // rectangle last requested rather than whatever the caller's buffer held.
  RECT rc = bAbsolute ? RECT{0, 0, 0, 0} : m_rcBounds;
  if (m_hElement != 0) {
    if (!bAbsolute && m_pElementTree != nullptr) {
      m_pElementTree->GetElementRect(m_hElement, 0, &rc);
    } else if (bAbsolute && m_pElementHost != nullptr) {
      RECT buffer = rc;
      if (RECT* got = m_pElementHost->GetAbsoluteRect(&buffer, m_hElement)) rc = *got;
    }
  }
  *out = rc;
  return out;
}

void CControlBase::SetRect(const RECT* rect) {
  if (rect == nullptr || m_hElement == 0 || m_pElementTree == nullptr) return;
  const RECT newRect = *rect;
  RECT oldRect = {0, 0, 0, 0};
  m_pElementTree->GetElementRect(m_hElement, 0, &oldRect);
  m_pElementTree->SetElementRect(m_hElement, &newRect, 0);
  if (m_pElementHost != nullptr && m_pElementHost->IsExcluded(m_hElement) != 0) return;
  OnRectChanged(&oldRect, &newRect);
}

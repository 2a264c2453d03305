// Focus and capture through the element host, and what the control sends it:
// events and commands.

#include "controlbase/control_base.h"
#include "zelvo/host/element_host.h"

int CControlBase::SetFocus() {
  if (m_hElement == 0 || m_pElementHost == nullptr) return 0;
  return m_pElementHost->SetFocus(m_hElement);
}

int CControlBase::SetCapture() {
  if (m_hElement == 0 || m_pElementHost == nullptr) return 0;
  return m_pElementHost->SetCapture(m_hElement);
}

int CControlBase::ReleaseCapture() {
  if (m_hElement == 0 || m_pElementHost == nullptr) return 0;
  // Only a capture this control or one of its subtree holds is given up: a
  // control that lets go (Teardown does so in any case) must not end another
  // control's drag.
  const int holder = m_pElementHost->GetCapture();
  if (holder == 0) return 1;
  if (!IsInOwnSubtree(holder)) return 0;
  return m_pElementHost->SetCapture(0);
}

void CControlBase::FireEvent(IPropertySet* set) {
  if (set == nullptr || m_hElement == 0 || m_pElementHost == nullptr) return;
  m_pElementHost->SendEvent(m_hElement, set);
}

int CControlBase::SendCommand(int a, int b, int c, int d) {
  if (m_pElementHost == nullptr) return 0;
  return m_pElementHost->SendCommand(a, b, c, d, m_hElement);
}

int CControlBase::SetNegatedFlag(int value) {
  m_nNegatedFlag = value == 0 ? 1 : 0;
  return m_nNegatedFlag;
}

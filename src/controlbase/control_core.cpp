#include "controlbase/control_core.h"

#include "zelvo/property_ids.h"

int CControlCore::OnSizeHook(const RECT*) { return 0; }

void CControlCore::OnApplyProperties(IPropertySet*) {}

// Visibility defaults to shown: a control whose properties never named
// PID_VISIBLE is shown when it is created.
void CControlCore::PrepareDeferredProperties(IPropertySet* pending) {
  if (pending != nullptr && !pending->HasInt(PID_VISIBLE)) pending->SetInt(PID_VISIBLE, 1);
}

void CControlCore::SetOwner(IVisualControl* owner, IPeerWindow* peerWindow, int peerData) {
  m_pOwner = owner;
  m_pPeerWindow = peerWindow;
  m_nPeerData = peerData;
}

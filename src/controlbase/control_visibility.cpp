// Showing, hiding and enabling the control's element, and what follows from it:
// the fade of every control in the subtree, the peer window, the layout manager
// and the events.
#include <cstdint>
#include <vector>

#include "controlbase/control_base.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/host/peer_window.h"
#include "zelvo/property_ids.h"
#include "zelvo/visual_control.h"

namespace {

constexpr int kPeerShown = 5;
constexpr int kPeerHidden = 0;
constexpr int kEnableCommand = 10;

bool NamesElement(int h) { return h != 0 && h != -1; }

// A negative duration from the properties would become a fade of some 49 days.
unsigned FadeDuration(int ms) { return ms > 0 ? static_cast<unsigned>(ms) : 0u; }

}  // namespace

void CControlBase::SetVisible(int bVisible) {
  if (m_hElement == 0 || m_pElementTree == nullptr) return;
  const int oldFlag = m_pElementTree->GetVisibleFlag(m_hElement);
  const int wasShown = m_pElementTree->IsShown(m_hElement) != 0;
  m_pElementTree->SetVisibleFlag(m_hElement, bVisible);
  const int isShown = m_pElementTree->IsShown(m_hElement) != 0;
  if (isShown != wasShown) {
    if (!isShown) DropFocusAndCapture();
    OnShownChanged(isShown);
    ShowSubtree(m_hElement, FadeDuration(isShown ? m_nShowFadeMs : m_nHideFadeMs));
    InvalidateVisibleElements();
  } else if (isShown && IsFloating() && m_pOwner != nullptr) {
    m_pOwner->BringToTop();
  }
  // Flags are compared as truth values: a host may hand back the 1 it stores
  // for a nonzero request.
  if ((bVisible != 0) != (oldFlag != 0) && m_pLayout != nullptr)
    m_pLayout->OnElementVisibilityChanged(m_hElement);
  if (m_pElementHost == nullptr) return;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> event;
  if (event.Get() == nullptr) return;
  event->SetInt(PID_EVENT_ID, bVisible != 0 ? EVT_SHOWN : EVT_HIDDEN);
  m_pElementHost->SendEvent(m_hElement, event.Get());
}

void CControlBase::ShowSubtree(int h, unsigned durationMs) {
  if (!NamesElement(h) || m_pElementTree == nullptr || m_pElementHost == nullptr) return;
  auto show = [&](int at) {
    IControlBase* control = m_pElementHost->GetControlBase(at);
    if (control == nullptr) return;
    const int shown = m_pElementTree->IsShown(at) != 0;
    control->FadeTo(shown, durationMs);
    if (IPeerWindow* peer = control->GetPeerWindow())
      peer->SetShowState(shown ? kPeerShown : kPeerHidden);
  };
  // Depth first in sibling order, without recursion: a deep tree must not
  // exhaust the stack. path holds the ancestors whose next sibling comes after.
  show(h);
  std::vector<int> path;
  int at = m_pElementTree->GetFirstChild(h);
  for (;;) {
    if (NamesElement(at)) {
      show(at);
      path.push_back(at);
      at = m_pElementTree->GetFirstChild(at);
      continue;
    }
    if (path.empty()) break;
    at = m_pElementTree->GetNextSibling(path.back());
    path.pop_back();
  }
}

int CControlBase::SetEnabled(int bEnable) {
  if (m_hElement == 0) return 0;
  if (bEnable == 0) DropFocusAndCapture();
  if (m_pElementTree != nullptr) m_pElementTree->SetDisabled(m_hElement, bEnable == 0 ? 1 : 0);
  if (m_pElementHost == nullptr) return 0;
  int unused = 0;
  return m_pElementHost->SendCommand(kEnableCommand, bEnable, 0,
                                     static_cast<int>(reinterpret_cast<intptr_t>(&unused)),
                                     m_hElement);
}

int CControlBase::Invalidate(int) {
  CUsageGuard guard(m_usage);
  InvalidateVisibleElementsInGuard();
  return m_pTracker != nullptr ? 1 : 0;
}

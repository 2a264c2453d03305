// Showing and hiding the visual elements over time; the animation itself is the
// fade animator's.
#include "controlbase/control_base.h"
#include "zelvo/host/element_container.h"

void CControlBase::FadeTo(int bShow, unsigned durationMs) {
  IUpdateTracker* tracker = m_pTracker;
  if (tracker == nullptr) return;
  // The host, repainting, may release the control.
  CUsageGuard guard(m_usage);
  tracker->BeginUpdate();
  if (durationMs != 0 && m_fade.Prepare(m_pElementHost, m_hElement)) {
    m_fade.Start(bShow, durationMs);
    // Shown while they fade, whichever way; a fade out hides them at its end.
    SetElementsParentVisible(1, 0);
  } else {
    m_fade.Stop();
    SetElementsParentVisible(bShow, 1);
  }
  tracker->EndUpdate();
}

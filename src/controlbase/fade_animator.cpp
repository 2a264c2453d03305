#include "controlbase/fade_animator.h"

#include <algorithm>
#include <cstdint>

#include "frame/tick_time.h"
#include "host/zelvo_ptr.h"
#include "zelvo/component_ids.h"
#include "zelvo/control_base.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

// Steps of at least 1 cross the whole alpha range in this many; more late
// intervals than that change nothing, and the product stays far from overflow.
constexpr DWORD kMaxStepsPerTick = 256;

}  // namespace

int CFadeAnimator::Prepare(IElementHost* host, int h) {
  IControlBase* target = host != nullptr ? host->GetControlBase(h) : nullptr;
  IElementContainer* container = target != nullptr ? target->GetContainer() : nullptr;
  ITimerService* timer = container != nullptr ? container->GetTimerService() : nullptr;
  // Must come before the members change, because Stop works on the old target and leaves the old
  // timer.
  if (m_bRunning && timer != m_pTimer) Stop();
  m_pEventHost = host;
  m_pTarget = target;
  m_pTimer = timer;
  // Without a timer now, an earlier success means nothing: a fade started on
  // a timer that is gone would never end.
  if (timer == nullptr) return 0;
  m_hTarget = h;
  return 1;
}

void CFadeAnimator::Start(int bFadeIn, unsigned durationMs) {
  if (m_pTimer == nullptr || m_pTarget == nullptr) return;
  m_bFadeIn = bFadeIn != 0 ? 1 : 0;
  m_nInterval = m_pTimer->GetInterval();
  // At least 1, so that a long fade on a short (or absent) interval still ends.
  const std::uint64_t interval = static_cast<std::uint64_t>(std::max(m_nInterval, 0));
  // The alpha to cross per interval: 255 * 10 / 500 gives 5 for a maximum of 255, an interval of
  // 10 and a duration of 500. Duration 0 crosses the whole range in one step.
  const std::uint64_t perTick =
      durationMs != 0 ? m_byMaxAlpha * interval / durationMs : m_byMaxAlpha;
  const int step = static_cast<int>(std::clamp<std::uint64_t>(perTick, 1, 255));
  if (!m_bRunning) m_nAlpha = m_bFadeIn ? 0 : m_byMaxAlpha;
  m_nAlpha = std::clamp(m_nAlpha, 0, static_cast<int>(m_byMaxAlpha));
  m_nStep = m_bFadeIn ? step : -step;
  m_pTarget->SetElementsAlpha(static_cast<unsigned char>(m_nAlpha & 0xff));
  m_bRunning = 1;
  m_dwLastStep = GetTickCount();
  if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pTimer)) registry->Start(this, 0);
}

int CFadeAnimator::StepsDue() {
  const DWORD now = GetTickCount();
  if (m_nInterval <= 0) {
    m_dwLastStep = now;
    return 1;
  }
  const DWORD interval = static_cast<DWORD>(m_nInterval);
  const DWORD elapsed = ElapsedMs(m_dwLastStep, now);
  // Keeps the remainder for the next tick: 25 ms at an interval of 10 make two steps and leave 5
  // ms. A tick that comes too early leaves the value as it was.
  m_dwLastStep = now - elapsed % interval;
  return static_cast<int>(std::min(elapsed / interval, kMaxStepsPerTick));
}

int CFadeAnimator::OnTimer() {
  if (!m_bRunning) return 0;
  // The end's event, or a repaint, may release the control; the component goes
  // once the tick is done, and nothing here is touched after the guard closes.
  CUsageGuard guard(m_usage);
  if ((m_bFadeIn && m_nAlpha >= m_byMaxAlpha) || (!m_bFadeIn && m_nAlpha <= 0)) {
    IElementHost* host = m_pEventHost;
    const int h = m_hTarget;
    const int code = m_bFadeIn ? EVT_FADE_IN_DONE : EVT_FADE_OUT_DONE;
    Stop();
    TZelvoPtr<IPropertySet, ID_PROPERTY_SET> event;
    if (event && host != nullptr) {
      event->SetInt(PID_EVENT_ID, code);
      host->SendEvent(h, event.Get());
    }
    return 0;
  }
  const int steps = StepsDue();
  if (steps == 0 || m_pTarget == nullptr) return 0;
  m_nAlpha = std::clamp(m_nAlpha + m_nStep * steps, 0, static_cast<int>(m_byMaxAlpha));
  m_pTarget->SetElementsAlpha(static_cast<unsigned char>(m_nAlpha & 0xff));
  return 0;
}

// Also cuts short an unfinished fade, as from Prepare; no event is sent then.
void CFadeAnimator::Stop() {
  if (!m_bRunning) return;
  if (m_pTarget != nullptr) {
    m_pTarget->SetElementsParentVisible(m_bFadeIn, 1);
    m_pTarget->SetElementsAlpha(m_byMaxAlpha);
  }
  Cancel();
}

void CFadeAnimator::Cancel() {
  if (!m_bRunning) return;
  m_bRunning = 0;
  if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pTimer)) registry->Stop(this);
}

// The fade of a control's visual elements: their alpha moves between 0 and the
// maximum alpha on the ticks of the container's timer service, and the control's
// element host hears when a fade in or out has finished.
//
// The motion follows elapsed time: a tick that arrives late advances the alpha
// by as many steps as whole intervals have passed since the last advance, and
// the rest carries over. A tick on time gives one step, so the per-tick results
// stay those of a timer that never slips.
#pragma once

#include "frame/component_base.h"
#include "zelvo/host/timer_service.h"
#include "zwin/win32.h"

struct IControlBase;
struct IElementHost;

class CFadeAnimator final : public ITimerSink {
 public:
  CFadeAnimator() = default;
  CFadeAnimator(const CFadeAnimator&) = delete;
  CFadeAnimator& operator=(const CFadeAnimator&) = delete;
  // A running fade leaves its timer, which would otherwise tick a freed sink.
  ~CFadeAnimator() { Cancel(); }

  int IsTimerSinkAlive() override { return 1; }
  int OnTimer() override;
  int OnTimerElapsed(int, int) override { return 0; }

  // Finds h's control and the timer service of its container; 1 when a fade can
  // run. A fade still running on a timer that is no longer the container's is
  // stopped first, since it could never be stopped later.
  int Prepare(IElementHost* host, int h);
  // Starts fading in (towards the maximum alpha) or out (towards 0); a fade
  // already running keeps its alpha and takes the new direction and step.
  void Start(int bFadeIn, unsigned durationMs);
  // Ends a running fade: the elements are shown or hidden as the fade's
  // direction says and get the maximum alpha back for the next showing.
  void Stop();
  // Leaves the timer without touching the control, for a control that goes away.
  void Cancel();

  // The component whose control fades, kept alive while a tick calls the host.
  void SetUsage(const SComponentUsage& usage) { m_usage = usage; }
  void SetMaxAlpha(unsigned char alpha) { m_byMaxAlpha = alpha; }
  unsigned char GetMaxAlpha() const { return m_byMaxAlpha; }
  int GetAlpha() const { return m_nAlpha; }
  int GetStep() const { return m_nStep; }
  bool IsRunning() const { return m_bRunning != 0; }
  bool IsFadingIn() const { return m_bFadeIn != 0; }
  ITimerService* GetTimer() const { return m_pTimer; }

 private:
  // The number of steps this tick makes; at least one without a usable interval.
  int StepsDue();

  int m_nAlpha = 255;
  int m_nStep = 0;
  unsigned char m_byMaxAlpha = 255;
  int m_bRunning = 0;
  int m_bFadeIn = 0;
  int m_hTarget = 0;
  ITimerService* m_pTimer = nullptr;
  IElementHost* m_pEventHost = nullptr;
  IControlBase* m_pTarget = nullptr;
  // The tick period read at Start, and the tick count the last whole step
  // counted from.
  int m_nInterval = 0;
  DWORD m_dwLastStep = 0;
  SComponentUsage m_usage;
};

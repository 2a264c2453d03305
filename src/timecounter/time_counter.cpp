/*
 * Counts milliseconds between two bounds and shows the time as digits or as a bar. Start creates a
 * tick object on the host window's timer service; a timer call ends in OnTick, which moves
 * m_dwCurrTime by the time elapsed, announces the end through listener slot 2 and calls
 * UpdateDisplay, which sends the warning through slot 1. A listener may release or restart the
 * counter from either call, so Notify compares m_nRun, and its false answer tells the callers to
 * leave the state alone.
 */
#include "timecounter/time_counter.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "frame/component_registration.h"
#include "frame/number_text.h"
#include "frame/tick_time.h"
#include "timecounter/time_counter_tick.h"
#include "zelvo/host/host_window.h"
#include "zelvo/host/property_set.h"
#include "zelvo/host/resource_loader.h"

namespace {

constexpr int kTimerServiceKind = 1;
constexpr const char* kPictureSection = "Background";
// The most seconds whose milliseconds a 32-bit count holds; more would wrap to
// a short time.
constexpr DWORD kMaxSeconds = 0xFFFFFFFFu / 1000u;

// 4294967 s gives 4294967000 ms, the largest result; 4294968 s would wrap to 704 ms without the
// limit. No time can therefore equal kNotShown.
DWORD SecondsToMs(unsigned seconds) { return std::min<DWORD>(seconds, kMaxSeconds) * 1000u; }

// part * whole / total in 64 bits, since milliseconds times pixels (or 255)
// outgrow 32 bits within minutes. A product that still fits in 32 bits is
// divided there: a 64-bit division is a library call on this target.
DWORD Scaled(DWORD part, int whole, DWORD total) {
  // A negative extent counts as 0; converted directly it would become a huge factor.
  const std::uint64_t w = whole > 0 ? static_cast<std::uint64_t>(whole) : 0;
  const std::uint64_t product = static_cast<std::uint64_t>(part) * w;
  // The caller must rule out a total of 0. One hour across 1200 pixels, 3600000 * 1200, already
  // exceeds 32 bits and takes the 64-bit path below.
  if ((product >> 32) == 0) return static_cast<DWORD>(product) / total;
  return static_cast<DWORD>(product / total);
}

// Whole seconds, rounded up.
DWORD CeilSeconds(DWORD ms) { return ms / 1000u + (ms % 1000u != 0 ? 1u : 0u); }

}  // namespace

CTimeCounterCtrl::~CTimeCounterCtrl() { DeleteTick(); }

// The direction must be stored before StartValue reads it. The digits or bar get the new time only
// at the next display update; kNotShown makes that update repaint.
void CTimeCounterCtrl::Start(int bCountUp) {
  ++m_nRun;
  m_bWarned = 0;
  m_bTimeUp = 0;
  m_bCountUp = bCountUp;
  m_dwCurrTime = StartValue();
  m_dwShownTime = kNotShown;
  m_dwLastTick = GetTickCount();
  // The old sink goes before the new one is registered, so one counter never ticks twice.
  DeleteTick();
  IHostWindow* window = m_control.GetHostWindow();
  ITimerService* service = window != nullptr ? window->GetTimerService(kTimerServiceKind) : nullptr;
  // If the allocation fails m_pTick stays null and OnTick does nothing; without a service the tick
  // exists but is not registered, so the time stands still.
  m_pTick = new (std::nothrow) CTimeCounterTick(this, service);
  m_control.Invalidate(0);
}

unsigned CTimeCounterCtrl::Stop() {
  CUsageGuard guard(*this);
  ++m_nRun;
  m_bWarned = 0;
  m_bTimeUp = 0;
  m_dwCurrTime = StartValue();
  DeleteTick();
  // Even Stop can send the warning, when the whole range lies within the warning time. After a
  // false answer m_dwShownTime may belong to a new run and must not be reset.
  if (!UpdateDisplay()) return m_dwCurrTime;
  m_dwShownTime = kNotShown;
  return m_dwCurrTime;
}

// The bounds may come in either order: (30, 10) gives 10000 to 30000 ms, and a current time of
// 45000 is pulled down to 30000.
unsigned CTimeCounterCtrl::SetRange(unsigned a, unsigned b) {
  CUsageGuard guard(*this);
  m_dwMaxTime = SecondsToMs(std::max(a, b));
  m_dwMinTime = SecondsToMs(std::min(a, b));
  m_dwCurrTime = std::min(std::max(m_dwCurrTime, m_dwMinTime), m_dwMaxTime);
  FitDigitCount();
  // The bar's fraction depends on the upper bound, so a repaint is needed even if the current time
  // did not change.
  m_dwShownTime = kNotShown;
  UpdateDisplay();
  return m_dwCurrTime;
}

// Takes seconds but returns milliseconds. A value outside the range leaves the time as it was.
unsigned CTimeCounterCtrl::SetTime(unsigned seconds) {
  CUsageGuard guard(*this);
  // Seconds beyond what milliseconds can hold lie above any range.
  if (seconds <= kMaxSeconds) {
    const DWORD value = seconds * 1000u;
    if (m_dwMinTime <= value && value <= m_dwMaxTime) m_dwCurrTime = value;
  }
  UpdateDisplay();
  return m_dwCurrTime;
}

void CTimeCounterCtrl::SetDisplayMode(int mode) {
  if (mode == m_nDisplayMode) return;
  m_nDisplayMode = mode;
  if (mode == TIMER_DISPLAY_DIGITS || mode == TIMER_DISPLAY_BAR) {
    const int bar = mode == TIMER_DISPLAY_BAR ? 1 : 0;
    if (ILayer* layer = m_barImage.Get()) layer->SetVisible(bar);
    if (ILayer* layer = m_barBackImage.Get()) layer->SetVisible(bar);
    if (IDigitCounter* digits = m_digits.Get()) digits->SetVisible(1 - bar);
  }
  m_control.Invalidate(0);
}

void CTimeCounterCtrl::SetBarDirection(int direction) {
  if (direction == m_nBarDirection) return;
  m_nBarDirection = direction;
  m_control.Invalidate(0);
}

void CTimeCounterCtrl::SetBackgroundImage(const char* name) {
  LoadPicture(m_control.GetLayer(), name);
}
void CTimeCounterCtrl::SetBarImage(const char* name) { LoadPicture(m_barImage.Get(), name); }
void CTimeCounterCtrl::SetBarBackImage(const char* name) {
  LoadPicture(m_barBackImage.Get(), name);
}

// Read at the next display update; 0 or less turns the warning off. A run that has already warned
// does not warn again.
void CTimeCounterCtrl::SetWarningTime(int seconds) { m_nWarnSeconds = seconds; }

void CTimeCounterCtrl::SetDigitImage(const char* name) {
  if (IDigitCounter* digits = m_digits.Get()) digits->SetImage(name);
}
void CTimeCounterCtrl::SetDigitPosition(int x, int y) {
  if (IDigitCounter* digits = m_digits.Get()) digits->SetPosition(x, y);
}
void CTimeCounterCtrl::SetDigitSpacing(int spacing) {
  if (IDigitCounter* digits = m_digits.Get()) digits->SetSpacing(spacing);
}
void CTimeCounterCtrl::SetDigitLeadingZeros(int flag) {
  if (IDigitCounter* digits = m_digits.Get()) digits->SetLeadingZeros(flag);
}

// A second call, which the host is not to make, finds nothing left to undo.
void CTimeCounterCtrl::Uninitialise() {
  if (!m_bInitialised) return;
  CUsageGuard guard(*this);
  ++m_nRun;
  ControlLayer::Uninitialise();
  DeleteTick();
}

void CTimeCounterCtrl::OnTick() {
  if (!m_bInitialised || m_pTick == nullptr) return;
  CUsageGuard guard(*this);
  const DWORD now = GetTickCount();
  const DWORD elapsed = ElapsedMs(m_dwLastTick, now);
  if (m_bCountUp) {
    // Compares with the distance left, since the sum could wrap: at 29950 of 30000 an elapsed 100
    // is at least 50, so the time becomes 30000.
    m_dwCurrTime = elapsed >= m_dwMaxTime - std::min(m_dwCurrTime, m_dwMaxTime)
                       ? m_dwMaxTime
                       : m_dwCurrTime + elapsed;
  } else {
    m_dwCurrTime -= std::min(elapsed, m_dwCurrTime);
    if (m_dwCurrTime <= m_dwMinTime) m_dwCurrTime = m_dwMinTime;
  }
  if (m_dwCurrTime == EndValue() && !m_bTimeUp) {
    // Set first, so that a tick the listener causes does not send it again.
    m_bTimeUp = 1;
    if (!Notify(2)) return;
  }
  // The tick that reaches the end normally still finds an older shown time, so it survives until
  // UpdateDisplay has shown the end value; the next tick deletes it.
  if (m_bTimeUp && m_dwShownTime == m_dwCurrTime) DeleteTick();
  m_dwLastTick = now;
  UpdateDisplay();
}

DWORD CTimeCounterCtrl::Remaining() const {
  return m_bCountUp ? m_dwMaxTime - std::min(m_dwCurrTime, m_dwMaxTime)
                    : m_dwCurrTime - std::min(m_dwCurrTime, m_dwMinTime);
}

// The limit itself is outside the zone: with 5 s, 5000 ms left is not yet a warning and 4999 is.
// The product is 64-bit because large second counts overflow 32 bits.
bool CTimeCounterCtrl::InWarningZone() const {
  if (m_nWarnSeconds <= 0) return false;
  return static_cast<std::uint64_t>(Remaining()) <
         static_cast<std::uint64_t>(m_nWarnSeconds) * 1000u;
}

// The member is cleared first, so a call arriving during the deletion finds no tick.
void CTimeCounterCtrl::DeleteTick() {
  CTimeCounterTick* tick = m_pTick;
  m_pTick = nullptr;
  delete tick;
}

bool CTimeCounterCtrl::Notify(int slot) {
  const unsigned run = m_nRun;
  NotifyListeners(slot, m_control.GetHandle());
  return m_bInitialised && m_nRun == run;
}

bool CTimeCounterCtrl::UpdateDisplay() {
  if (m_nDisplayMode == TIMER_DISPLAY_DIGITS) {
    if (IDigitCounter* digits = m_digits.Get()) {
      // Rounding up keeps 1 on the display until the time is really 0: 29001 ms shows 30.
      digits->SetValue(static_cast<int>(CeilSeconds(m_dwCurrTime)));
      if (!m_bWarned && InWarningZone()) {
        m_bWarned = 1;
        if (!Notify(1)) return false;
      }
    }
  } else if (m_nDisplayMode == TIMER_DISPLAY_BAR) {
    if (ILayer* bar = m_barImage.Get())
      if (!UpdateBar(bar)) return false;
  }
  // Every caller holds a guard on the counter already.
  if (m_dwShownTime != m_dwCurrTime || m_bTimeUp) m_control.InvalidateVisibleElementsInGuard();
  m_dwShownTime = m_dwCurrTime;
  return true;
}

bool CTimeCounterCtrl::UpdateBar(ILayer* bar) {
  ILayer* back = m_barBackImage.Get();
  bar->SetSize(bar->GetWidth(), bar->GetHeight());
  if (back != nullptr) back->SetSize(back->GetWidth(), back->GetHeight());
  const int w = bar->GetWidth();
  const int h = bar->GetHeight();
  RECT clip = {0, 0, 0, 0};
  // The phase runs from 0 to 5, one step per bar update. In the warning zone phase 0 shows the
  // bar's end state for one update, which makes it blink, and the warning goes out with the first
  // such update.
  m_nBlinkPhase = (m_nBlinkPhase + 1) % kBlinkPeriod;
  const RECT full = {0, 0, w, h};
  const RECT empty = {0, 0, 0, h};
  bool warn = false;
  unsigned char alpha = 0;
  if (m_dwMaxTime == 0) {
    // Both bounds at 0: every time is the end value, and the bar shows it.
    clip = m_bCountUp ? full : empty;
    alpha = m_bCountUp ? 255 : 0;
  } else {
    alpha = static_cast<unsigned char>(Scaled(m_dwCurrTime, 255, m_dwMaxTime));
    if (InWarningZone() && m_nBlinkPhase == 0 && m_dwCurrTime != EndValue()) {
      clip = m_bCountUp ? full : empty;
      warn = !m_bWarned;
    } else {
      // Only the direction's own extent is scaled.
      switch (m_nBarDirection) {
        case TIMER_BAR_FROM_LEFT:
          clip = RECT{0, 0, static_cast<int>(Scaled(m_dwCurrTime, w, m_dwMaxTime)), h};
          break;
        case TIMER_BAR_FROM_RIGHT:
          // The fraction is measured from 0, not from the lower bound: 10000 of 30000 ms on a 200
          // pixel bar scales to 66, so the clip runs from 134 to 200.
          clip = RECT{w - static_cast<int>(Scaled(m_dwCurrTime, w, m_dwMaxTime)), 0, w, h};
          break;
        case TIMER_BAR_FROM_TOP:
          clip = RECT{0, 0, w, static_cast<int>(Scaled(m_dwCurrTime, h, m_dwMaxTime))};
          break;
        case TIMER_BAR_FROM_BOTTOM:
          clip = RECT{0, h - static_cast<int>(Scaled(m_dwCurrTime, h, m_dwMaxTime)), w, h};
          break;
        default:
          break;
      }
    }
  }
  if (warn) {
    m_bWarned = 1;
    if (!Notify(1)) return false;
  }
  if (back != nullptr) back->SetAlpha(alpha);
  bar->SetClipRect(&clip);
  return true;
}

// Two positions serve up to 99 s; a longer range gets the positions its upper
// bound needs, so that it shows more than its last two digits.
void CTimeCounterCtrl::FitDigitCount() {
  const DWORD seconds = CeilSeconds(m_dwMaxTime);
  const int wanted = std::max(kMinDigits, DecimalDigitCount(seconds));
  if (wanted == m_nDigitCount) return;
  IDigitCounter* digits = m_digits.Get();
  // m_nDigitCount is left unchanged here, so a later range tries again once there is a digit
  // counter.
  if (digits == nullptr) return;
  digits->SetDigitCount(wanted);
  m_nDigitCount = wanted;
}

// If either host component cannot be had, the target keeps its present picture.
void CTimeCounterCtrl::LoadPicture(ILayer* target, const char* name) {
  if (target == nullptr) return;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> set;
  if (!set) return;
  set->Clear();
  TZelvoPtr<IResourceLoader, ID_RESOURCE_LOADER> loader;
  if (!loader) return;
  loader->Load(kPictureSection, name, set.Get());
  target->ApplyProperties(set.Get());
}

int CTimeCounterCtrl::OnSizeHook(const RECT* newRect) {
  if (newRect == nullptr) return 0;
  const int w = newRect->right - newRect->left;
  const int h = newRect->bottom - newRect->top;
  if (ILayer* bar = m_barImage.Get()) bar->SetSize(w, h);
  if (ILayer* back = m_barBackImage.Get()) back->SetSize(w, h);
  if (IDigitCounter* digits = m_digits.Get()) digits->SetSize(w, h);
  return 0;
}

void CTimeCounterCtrl::OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
  if (rcInContainer == nullptr) return;
  const int origin[2] = {rcInContainer->left, rcInContainer->top};
  IVisualElement* elements[] = {m_digits.Get(), m_barBackImage.Get(), m_barImage.Get()};
  for (IVisualElement* element : elements)
    if (element != nullptr) m_control.AttachElement(element, origin, clip, 0, 0, 0);
}

ZELVO_REGISTER_COMPONENT(CTimeCounterCtrl, 838, ZELVO_INIT_REGISTER_838)

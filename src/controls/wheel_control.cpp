#include "controls/wheel_control.h"

#include <climits>
#include <cstdarg>

#include "frame/component_registration.h"
#include "frame/diagnostics.h"
#include "frame/fitted_line.h"
#include "frame/safe_string.h"
#include "frame/saturate.h"
#include "frame/tick_time.h"
#include "frame/validation.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/host_window.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

// The message after which the wheel marks its element, as the other controls do.
constexpr int kMessageMark = 1;
constexpr int kTimerServiceKind = 1;
constexpr int kLineSize = 260;

void SendLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SendLine(const char* format, ...) {
  char line[kLineSize] = {};
  va_list args;
  va_start(args, format);
  g_safeString.pfnVsnprintf(line, kLineSize, kLineSize - 1, format, args);
  va_end(args);
  OutputDebugStringA(line);
}

// The pieces of the tick line, named so that its longest text is counted from
// the same literals the line is made of.
constexpr char kTickElapsed[] = "\ngt = ";
constexpr char kTickSeconds[] = "; t = ";
constexpr char kTickAngle[] = "; m_fCurrS = ";
constexpr char kTickSpeed[] = "; m_fCurrV = ";
constexpr char kTickFrame[] = "; m_nCurrFrame = ";
constexpr char kTickLastAngle[] = "; m_nLastAngle = ";
constexpr int kTickLiterals = sizeof kTickElapsed + sizeof kTickSeconds + sizeof kTickAngle +
                              sizeof kTickSpeed + sizeof kTickFrame + sizeof kTickLastAngle - 6;
static_assert(FittedLineLength(kTickLiterals, 3, 3) < kLineSize);

}  // namespace

// The text the format "\ngt = %d; t = %f; m_fCurrS = %f; m_fCurrV = %f; m_nCurrFrame = %d;
// m_nLastAngle = %d" gives, without the formatter, which cost thousands of
// instructions a tick.
void CWheelControl::SendTickLine(DWORD elapsed, float seconds) const {
  char line[kLineSize];
  CFittedLine text(line);
  text.Text(kTickElapsed).Int(static_cast<int>(elapsed)).Text(kTickSeconds).Fixed(seconds);
  text.Text(kTickAngle).Fixed(m_fCurrS);
  text.Text(kTickSpeed).FixedRepeated(m_fCurrV, m_speedText);
  text.Text(kTickFrame).Int(m_nCurrFrame).Text(kTickLastAngle).Int(m_nLastAngle);
  OutputDebugStringA(line);
}

int CWheelControl::StartSpin() {
  m_motion.Prepare();
  m_fCurrV = 0.0f;
  m_fCurrS = 0.0f;
  SendLine(
      "\nInit parameter : m_fCurrS = %f, m_fCurrV = %f; m_fAddTime = %f, m_fAvTime = %f, "
      "m_fSubTime = %f, m_nCurrFrame = %d; \n",
      m_fCurrS, m_fCurrV, m_motion.GetAddTime(), m_motion.GetAvTime(), m_motion.GetSubTime(),
      m_nCurrFrame);
  m_dwStartTick = GetTickCount();
  m_bStopRequested = 0;
  m_bDecelNotified = 0;
  m_nLastAngle = -1;
  ++m_nRun;
  StopTimer();
  // Kept while the window stays; a window the host handed in since brings its
  // own service, and the old one, which goes with its window, is let go.
  IHostWindow* window = m_control.GetHostWindow();
  if (m_pTimer == nullptr || window != m_pTimerWindow) {
    m_pTimer = window != nullptr ? window->GetTimerService(kTimerServiceKind) : nullptr;
    m_pTimerWindow = window;
  }
  ITimerSinkRegistry* registry = SinkRegistryOf(m_pTimer);
  if (registry == nullptr) return 0;
  m_bRunning = 1;
  return registry->Start(this, 0);
}

// Clearing m_bDecelNotified makes a request during the slowing down send EVT_WHEEL_DECELERATING
// again. StartSpin resets the flag, so a request does not carry over into the next run.
void CWheelControl::RequestStop() {
  m_bDecelNotified = 0;
  m_bStopRequested = 1;
}

void CWheelControl::Draw(IDrawSurface* surface, int x, int y) {
  if (ILayer* layer = m_control.GetLayer()) layer->Draw(surface, x, y);
  if (IImage* image = m_pImage.Get())
    image->Draw(surface, Saturate(static_cast<long long>(x) + m_nCenterX),
                Saturate(static_cast<long long>(y) + m_nCenterY));
}

// The family's teardown is not run. Beyond the timer and a running fade, the
// picture must leave the container, which would otherwise paint it after it is
// freed.
void CWheelControl::Uninitialise() {
  StopTimer();
  m_control.CancelFade();
  m_control.ClearElements();
}

int CWheelControl::OnTimer() {
  if (!m_bRunning) return 1;
  // An event's receiver may release the wheel; it goes once the tick is done.
  CUsageGuard guard(*this);
  const DWORD elapsed = ElapsedMs(m_dwStartTick, GetTickCount());
  const SWheelPosition at = m_motion.At(elapsed);
  m_fCurrS = at.fAngle;
  m_fCurrV = at.fSpeed;
  if (at.phase == EWheelPhase::Uniform && m_bStopRequested)
    m_motion.ShortenForStop(at.fTime - m_motion.GetAddTime());
  if (at.phase == EWheelPhase::Decelerating || at.phase == EWheelPhase::AtRest) {
    if (!m_bDecelNotified) {
      m_bDecelNotified = 1;
      if (!SendEventOfRun(EVT_WHEEL_DECELERATING)) return 1;
    }
  }
  if (at.phase == EWheelPhase::AtRest) {
    StopTimer();
    if (!SendEventOfRun(EVT_WHEEL_STOPPED)) return 1;
  }
  UpdateDisplay();
  SendTickLine(elapsed, at.fTime);
  return 1;
}

// Reads members after the receiver has run, so the caller must hold a usage guard as OnTimer does.
bool CWheelControl::SendEventOfRun(int code) {
  const unsigned run = m_nRun;
  m_control.FireEventCode(code);
  return m_bInitialised && m_nRun == run;
}

void CWheelControl::StopTimer() {
  m_bRunning = 0;
  if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pTimer)) registry->Stop(this);
}

// Reached from the tick only, whose guard keeps the wheel alive through the
// repaint requests.
void CWheelControl::UpdateDisplay() {
  if (m_nFrameCount <= 0) return;
  if (m_nFrameCount == 1) {
    ShowAngle(WheelDisplayAngle(m_fCurrS, m_fCurrV));
    return;
  }
  m_fFrameAngle = m_motion.GetRoundAngle() / static_cast<float>(m_nFrameCount);
  const int frame = WheelFrame(m_fCurrS, m_fFrameAngle, m_nFrameCount);
  if (frame == m_nCurrFrame) return;
  m_nCurrFrame = frame;
  if (IImage* image = m_pImage.Get()) image->SelectFrame(frame);
  m_control.InvalidateVisibleElementsInGuard();
}

void CWheelControl::ShowAngle(int angle) {
  if (angle == m_nLastAngle) return;
  IPropertySet* set = m_rotateProps.Get();
  IImage* image = m_pImage.Get();
  if (set == nullptr || image == nullptr) return;
  set->Clear();
  set->SetInt(PID_ROTATE_ENABLE, 1);
  set->SetInt(PID_ROTATE_CENTER_X, m_nCenterX);
  set->SetInt(PID_ROTATE_CENTER_Y, m_nCenterY);
  set->SetInt(PID_ROTATE_ANGLE, angle);
  image->ApplyProperties(set);
  m_control.InvalidateVisibleElementsInGuard();
  m_nLastAngle = angle;
}

int CWheelControl::HandleMessage(IPropertySet* message) {
  if (message == nullptr) return 1;
  // Marking the element calls the host, which may release the wheel.
  CUsageGuard guard(*this);
  const int code = message->GetInt(PID_MESSAGE_CODE, 0);
  if (code == kMessageMark) {
    IElementTree* tree = m_control.GetElementTree();
    if (tree != nullptr && m_control.GetHandle() != 0) tree->SetTreeFlagA(m_control.GetHandle(), 1);
  }
  return 1;
}

void CWheelControl::OnApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return;
  ValidatePropertyTypes(kComponentId, properties);
  LoadImage(properties);
  ApplyTimings(properties);
  // Last and through the interface, so that timings in the same set apply to
  // the run it starts or stops.
  if (properties->HasInt(PID_WHEEL_SPIN)) {
    IWheelControl* self = this;
    if (properties->GetInt(PID_WHEEL_SPIN, 0) != 0)
      self->StartSpin();
    else
      self->RequestStop();
  }
}

void CWheelControl::LoadImage(IPropertySet* properties) {
  IImage* image = m_pImage.Get();
  if (image == nullptr || !properties->HasString(PID_WHEEL_IMAGE)) return;
  char name[kImageNameSize] = {};
  properties->GetString(PID_WHEEL_IMAGE, name, kImageNameSize, 0);
  name[kImageNameSize - 1] = '\0';
  image->Clear();
  ValidateImageLoad(kComponentId, name, image->Load(name));
  m_nFrameCount = image->GetFrameCount();
  const int width = image->GetWidth();
  const int height = image->GetHeight();
  // Half the size, rounded up: 101 pixels give 51, 100 give 50.
  m_nCenterX = width / 2 + (width & 1);
  m_nCenterY = height / 2 + (height & 1);
}

void CWheelControl::ApplyTimings(IPropertySet* properties) {
  struct STiming {
    int id;
    const char* name;
    bool (CWheelMotion::*set)(float);
  };
  static constexpr STiming kTimings[] = {
      {PID_WHEEL_ADD_TIME, "PID_WHEEL_ADD_TIME", &CWheelMotion::SetAddTime},
      {PID_WHEEL_SUB_TIME, "PID_WHEEL_SUB_TIME", &CWheelMotion::SetSubTime},
      {PID_WHEEL_AV_TIME, "PID_WHEEL_AV_TIME", &CWheelMotion::SetAvTime},
      {PID_WHEEL_MAX_SPEED, "PID_WHEEL_MAX_SPEED", &CWheelMotion::SetMaxSpeed},
      {PID_WHEEL_STOP_ANGLE, "PID_WHEEL_STOP_ANGLE", &CWheelMotion::SetStopAngle},
  };
  for (const STiming& timing : kTimings) {
    if (!properties->HasFloat(timing.id)) continue;
    const float value = properties->GetFloat(timing.id, 0.0f);
    if (!(m_motion.*timing.set)(value))
      SendLine("Zelvo wheel: %s %f refused, the wheel keeps its previous value\n", timing.name,
               static_cast<double>(value));
  }
}

void CWheelControl::OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
  IImage* image = m_pImage.Get();
  if (image == nullptr || rcInContainer == nullptr) return;
  const int origin[2] = {rcInContainer->left, rcInContainer->top};
  m_control.AttachElement(image, origin, clip, 0, 0, 0);
}

ZELVO_REGISTER_COMPONENT(CWheelControl, 1127, ZELVO_INIT_REGISTER_1127)

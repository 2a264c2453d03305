/*
 * Plays one spin in steps that build on each other, so they have to be played in index order. The
 * constructor loads the font before it calls Build, because Build already paints a captioned
 * frame. Start notes the elapsed time and the record count; from then on Run searches the records
 * after each tick for the two phase events and then paints. PaintFrame keeps m_frame current, and
 * the turn told in the captions is measured from those pixels, not asked of the control. A failed
 * setup leaves m_error set and the step list empty.
 */
#include "wheel_scene.h"

#include <cmath>
#include <cstdio>

#include "wheel_art.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"
#include "zelvo/wheel_control.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// How long the animated picture holds the wheel before the start and at rest.
constexpr int kHoldMs = 800;
constexpr int kRestHoldMs = 2000;
// Longer than any run the timings above make; a wheel that never stops ends here.
constexpr int kLongestRunMs = 10000;

std::string Seconds(int ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", ms / 1000.0);
  return text;
}

}  // namespace

CWheelScene::CWheelScene(CHostSession& session, const std::string& assetFolder,
                         const std::string& fontFolder)
    : m_session(session),
      m_host(session, kWidth, kHeight, kBackground, kTickMs),
      m_animation(kAnimationBox.right - kAnimationBox.left,
                  kAnimationBox.bottom - kAnimationBox.top + kAnimationStrip) {
  if (!m_font.Load(fontFolder + "/DejaVuSans-Bold.ttf")) {
    m_error = "cannot read the DejaVu fonts in " + fontFolder;
    return;
  }
  Build(assetFolder);
  if (!m_error.empty()) return;
  m_steps = {
      {"the prize wheel, upright before the start",
       "wheel 1127 \u2014 PID_WHEEL_IMAGE wheel.png, one frame: the host image turns it", nullptr},
      {"spinning up", "wheel 1127 \u2014 IWheelControl::StartSpin; PID_WHEEL_ADD_TIME 1 s",
       &CWheelScene::Start},
      {"at top speed", "wheel 1127 \u2014 PID_WHEEL_MAX_SPEED 540\u00B0/s, PID_WHEEL_AV_TIME 1 s",
       &CWheelScene::RunAtTop},
      {"slowing down", "wheel 1127 \u2014 EVT_WHEEL_DECELERATING sent; PID_WHEEL_SUB_TIME 2 s",
       &CWheelScene::RunSlowing},
      {"at rest", "wheel 1127 \u2014 EVT_WHEEL_STOPPED sent; PID_WHEEL_STOP_ANGLE 60",
       &CWheelScene::RunToRest},
  };
}

void CWheelScene::Build(const std::string& assets) {
  if (m_host.World() == nullptr) {
    m_error = m_host.Error();
    return;
  }
  m_frame = m_session.NewSurface(kWidth, kHeight);
  if (m_frame == nullptr) {
    m_error = "the factory has no surfaces";
    return;
  }
  m_wheel = m_session.Create<IWheelControl>(ID_WHEEL);
  IPropertySet* set = m_host.NewControlProperties(kWheelBox);
  if (set != nullptr) {
    set->SetString(PID_WHEEL_IMAGE, (assets + "\\wheel.png").c_str());
    set->SetFloat(PID_WHEEL_ADD_TIME, kAddTime);
    set->SetFloat(PID_WHEEL_SUB_TIME, kSubTime);
    set->SetFloat(PID_WHEEL_AV_TIME, kAvTime);
    set->SetFloat(PID_WHEEL_MAX_SPEED, kMaxSpeed);
    set->SetFloat(PID_WHEEL_STOP_ANGLE, static_cast<float>(kRestAngle));
  }
  if (!m_host.Show(m_wheel, set, "wheel")) {
    m_error = m_host.Error();
    return;
  }
  PaintFrame(kHoldMs);
}

void CWheelScene::Start() {
  // Taken before StartSpin, so that events recorded during that call belong to this spin while
  // older ones stay out of the search.
  m_nRecordsAtStart = m_host.World()->GetRecordCount();
  m_nStartMs = m_host.ElapsedMs();
  if (m_wheel->StartSpin() == 0) m_error = "the wheel found no timer";
  // 600 ms are 15 ticks, which end inside the one-second spin-up.
  Run(600);
}

// Ends 1600 ms after the start, inside the stretch at top speed from 1000 to 2000 ms.
void CWheelScene::RunAtTop() { Run(1000); }

// Ends 3000 ms after the start, about halfway through the two seconds of slowing.
void CWheelScene::RunSlowing() { Run(1400); }

void CWheelScene::RunToRest() {
  // Goes one tick at a time because m_bStopped changes inside Run; a longer stretch would run on
  // past the stop.
  for (int ms = 0; !m_bStopped && ms < kLongestRunMs; ms += kTickMs) Run(kTickMs);
  PaintFrame(kRestHoldMs);
}

void CWheelScene::Run(int ms) {
  m_host.Run(ms, [this] {
    RefHostRecord event;
    // Both flags stay set once their event has been seen, and they are brought up to date before
    // PaintFrame, whose text depends on them.
    m_bSlowing = m_bSlowing || m_host.FindEvent(EVT_WHEEL_DECELERATING, m_nRecordsAtStart, &event);
    m_bStopped = m_bStopped || m_host.FindEvent(EVT_WHEEL_STOPPED, m_nRecordsAtStart, &event);
    PaintFrame(kTickMs);
  });
}

void CWheelScene::PaintFrame(int ms) {
  // Only what changed is repainted, so m_frame must keep its pixels from tick to tick. The text
  // further down measures the turn in m_frame and therefore has to come after this.
  m_host.Paint(m_frame, false);
  PaintPointer(m_frame);
  if (!CAnimationWriter::Available()) return;
  // The part of the window around the wheel, and under it what the wheel does.
  const int width = kAnimationBox.right - kAnimationBox.left;
  const int height = kAnimationBox.bottom - kAnimationBox.top;
  std::vector<unsigned> pixels(static_cast<size_t>(width) * (height + kAnimationStrip));
  const unsigned* window = m_frame->GetPixelData();
  // Window rows are kWidth apart, picture rows only width: picture pixel (0, 0) is window pixel
  // (200, 80), at index 80 * 800 + 200 = 64200.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] =
          window[static_cast<size_t>(kAnimationBox.top + y) * kWidth + kAnimationBox.left + x];
  Canvas strip(width, kAnimationStrip, {16, 22, 16, 255});
  const int elapsed = m_nStartMs < 0 ? 0 : m_host.ElapsedMs() - m_nStartMs;
  m_font.Draw(strip, Seconds(elapsed) + " \u00B7 " + Phase() + " \u00B7 " + Turn(), 15, 10, 6,
              {245, 245, 232, 255});
  for (int y = 0; y < kAnimationStrip; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba p = strip.At(x, y);
      pixels[static_cast<size_t>(height + y) * width + x] = RefHostPixel(p.r, p.g, p.b, p.a);
    }
  m_animation.Add(pixels.data(), width, ms);
}

// The order of the tests matters: m_bSlowing is still set at rest, so m_bStopped has to be asked
// first. Spinning up and top speed are told apart by elapsed time alone, with the border at 1000
// ms.
std::string CWheelScene::Phase() const {
  if (m_nStartMs < 0) return "before the start";
  if (m_bStopped) return "at rest";
  if (m_bSlowing) return "slowing down";
  if (m_host.ElapsedMs() - m_nStartMs < static_cast<int>(kAddTime * 1000)) return "spinning up";
  return "at top speed";
}

std::string CWheelScene::Turn() const {
  double degrees = 0;
  if (!MeasureTurn(m_frame, &degrees)) return "turn not in view";
  // Rounding can give 360, as for 359.7 degrees; the remainder turns that into 0.
  const int shown = static_cast<int>(std::lround(degrees)) % 360;
  std::string text = "turned " + std::to_string(shown) + "\u00B0";
  if (m_bStopped)
    text +=
        ", the pointer shows " + std::string(WheelSegmentLabel(WheelSegmentAt(360.0 - degrees)));
  return text;
}

// Averages the positions of the pixels that have exactly the marker's colour and takes the bearing
// of that mean point from the wheel's centre. A marker straight above the centre reads as 0.
// *degrees is written only when the result is true.
bool CWheelScene::MeasureTurn(IRefHostSurface* surface, double* degrees) {
  const unsigned marker =
      RefHostPixel(kWheelMarker.r, kWheelMarker.g, kWheelMarker.b, kWheelMarker.a);
  const unsigned* pixels = surface->GetPixelData();
  const int width = surface->GetSurfaceWidth();
  if (pixels == nullptr || width < kWheelBox.right ||
      surface->GetSurfaceHeight() < kWheelBox.bottom)
    return false;
  double sumX = 0, sumY = 0;
  int count = 0;
  for (int y = kWheelBox.top; y < kWheelBox.bottom; ++y)
    for (int x = kWheelBox.left; x < kWheelBox.right; ++x)
      if (pixels[static_cast<size_t>(y) * width + x] == marker) {
        sumX += x + 0.5;
        sumY += y + 0.5;
        ++count;
      }
  // A marker cut to a few pixels says too little about where it lies.
  if (count < 20) return false;
  const double dx = sumX / count - (kWheelBox.left + kWheelSize / 2.0);
  const double dy = sumY / count - (kWheelBox.top + kWheelSize / 2.0);
  // With y growing downwards, atan2(dx, -dy) counts clockwise from the top: a marker to the right
  // (dx 100, dy 0) gives 90, one to the left gives -90, which becomes 270.
  const double bearing = std::atan2(dx, -dy) * 180.0 / kPi;
  *degrees = bearing < 0 ? bearing + 360.0 : bearing;
  return true;
}

void CWheelScene::PaintPointer(IRefHostSurface* surface) const {
  // A pointer above the wheel, its tip just clear of the rim, drawn over the
  // window after the host has painted it.
  const int middle = (kWheelBox.left + kWheelBox.right) / 2;
  constexpr int kDepth = 24;
  for (int row = 0; row < kDepth; ++row) {
    // The rows narrow from 25 pixels at the top (half 12) to a single pixel in row 23, which lies
    // at y 129, one above the wheel's box.
    const int half = (kDepth - row) / 2;
    const RECT line = {middle - half, kWheelBox.top - kDepth + row, middle + half + 1,
                       kWheelBox.top - kDepth + row + 1};
    surface->FillRect(&line, RefHostColour(250, 246, 232), 255);
  }
}

Caption CWheelScene::Play(size_t index) {
  const Step& step = m_steps[index];
  const int start = m_host.ElapsedMs();
  if (step.change != nullptr) (this->*step.change)();
  std::string shows = step.shows;
  // Time and turn are added only after the start; before it there is no start time to count from.
  if (m_nStartMs >= 0) shows += ": " + Seconds(m_host.ElapsedMs() - m_nStartMs) + ", " + Turn();
  return Caption{shows, step.does,
                 "every frame: the host's 40 ms timer ticks the wheel (" + Phase() +
                     "); host clock " + std::to_string(start) + " \u2192 " +
                     std::to_string(m_host.ElapsedMs()) + " ms"};
}

// The ticks painted their changes into m_frame, not into this surface, so the whole window is
// asked for here.
void CWheelScene::Paint(IRefHostSurface* surface) {
  m_host.Paint(surface, true);
  PaintPointer(surface);
}

bool CWheelScene::WriteAnimation(const std::string& path, std::string* why) const {
  return m_animation.Write(path, why);
}

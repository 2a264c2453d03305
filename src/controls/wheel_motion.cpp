#include "controls/wheel_motion.h"

#include <climits>
#include <cmath>

namespace {

constexpr float kMsToSeconds = 0.001f;
constexpr float kHalf = 0.5f;
constexpr int kFullCircle = 360;
constexpr int kFastSpeed = 120;  // degrees per second
constexpr int kFastStep = 5;     // degrees

// Truncates toward zero as a conversion does, but saturates where a conversion
// would be undefined.
int TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}

}  // namespace

bool CWheelMotion::SetAddTime(float seconds) {
  if (!std::isfinite(seconds)) return false;
  m_fAddTime = Clamp(seconds, kMinPhaseTime, kMaxPhaseTime);
  return true;
}

bool CWheelMotion::SetSubTime(float seconds) {
  if (!std::isfinite(seconds)) return false;
  m_fSubTime = Clamp(seconds, kMinPhaseTime, kMaxPhaseTime);
  return true;
}

// Nothing divides by the nominal uniform time, so 0 is a run without one
// (beyond the extra turn).
bool CWheelMotion::SetAvTime(float seconds) {
  if (!std::isfinite(seconds)) return false;
  m_fAvTime = Clamp(seconds, 0.0f, kMaxPhaseTime);
  return true;
}

bool CWheelMotion::SetMaxSpeed(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond) || !(degreesPerSecond > 0.0f)) return false;
  m_fMaxSpeed = Clamp(degreesPerSecond, kMinSpeed, kMaxSpeed);
  return true;
}

// A rest angle outside one turn would show a negative angle or run backwards
// into a negative uniform time; the same place within the turn does neither.
bool CWheelMotion::SetStopAngle(float degrees) {
  if (!std::isfinite(degrees)) return false;
  float angle = std::fmod(degrees, m_fRoundAngle);
  if (angle < 0.0f) angle += m_fRoundAngle;
  if (angle >= m_fRoundAngle) angle = 0.0f;
  m_fStopAngle = angle;
  return true;
}

void CWheelMotion::Prepare() {
  const float tAdd = m_fAddTime;
  const float tSub = m_fSubTime;
  const float vMax = m_fMaxSpeed;
  // Each run without new timings adds a turn; past the longest nominal time it
  // stops growing, so the angle stays within what a float holds to the degree.
  const float tAv = m_fAvTime < kMaxPhaseTime ? m_fAvTime : kMaxPhaseTime;
  m_fAddAccel = (vMax - m_fStartSpeed) / tAdd;
  m_fSubAccel = (vMax - m_fEndSpeed) / tSub;
  m_fAddDist = (m_fAddAccel * tAdd * kHalf + m_fStartSpeed) * tAdd;
  m_fSubDist = tSub * vMax - tSub * tSub * m_fSubAccel * kHalf;
  const int turns = TruncToInt((vMax * tAv + m_fSubDist + m_fAddDist) / m_fRoundAngle) + 1;
  m_fAvTime =
      (static_cast<float>(turns) * m_fRoundAngle + m_fStopAngle - m_fAddDist - m_fSubDist) / vMax;
  m_fRoundTime = m_fRoundAngle / vMax;
}

SWheelPosition CWheelMotion::At(DWORD elapsedMs) const {
  const float t = static_cast<float>(elapsedMs) * kMsToSeconds;
  const float tAdd = m_fAddTime;
  const float tAv = m_fAvTime;
  const float a1 = m_fAddAccel;
  const float a2 = m_fSubAccel;
  const float vMax = m_fMaxSpeed;
  SWheelPosition at = {EWheelPhase::Accelerating, t, 0.0f, 0.0f};
  if (t < tAdd) {
    at.fAngle = t * (t * a1 * kHalf + m_fStartSpeed);
    at.fSpeed = t * a1 + m_fStartSpeed;
  } else if (t < tAdd + tAv) {
    const float r = t - tAdd;
    at.phase = EWheelPhase::Uniform;
    at.fAngle = (tAdd * a1 * kHalf + m_fStartSpeed) * tAdd + r * vMax;
    at.fSpeed = vMax;
  } else {
    const float r = t - tAv - tAdd;
    at.phase = EWheelPhase::Decelerating;
    at.fAngle =
        (tAdd * a1 * kHalf + m_fStartSpeed) * tAdd + tAv * vMax + r * vMax - r * r * a2 * kHalf;
    at.fSpeed = vMax - r * a2;
  }
  // With a positive end speed the wheel goes on slowing down past the phase
  // until it would turn back, and then stands at the rest angle.
  if (t >= tAv + m_fSubTime + tAdd && !(at.fSpeed > 0.0f)) {
    at.phase = EWheelPhase::AtRest;
    at.fAngle = m_fStopAngle;
  }
  return at;
}

void CWheelMotion::ShortenForStop(float uniformTime) {
  const float slice = m_fRoundTime;
  if (!(slice > 0.0f) || !(m_fAvTime - uniformTime > slice)) return;
  // The slices are counted at once rather than taken off one by one: a long
  // uniform phase would take that many ticks' worth of work, and one so long
  // that a slice is below its precision would never end.
  const double left = static_cast<double>(m_fAvTime) - uniformTime;
  const double slices = std::ceil((left - slice) / slice);
  m_fAvTime = static_cast<float>(static_cast<double>(m_fAvTime) - slices * slice);
  // Single precision may leave one slice over.
  for (int i = 0; i < 2 && m_fAvTime - uniformTime > slice; ++i) m_fAvTime -= slice;
}

int WheelDisplayAngle(float angle, float speed) {
  const int degrees = TruncToInt(angle) % kFullCircle;
  int shown =
      TruncToInt(speed) > kFastSpeed ? degrees / kFastStep * kFastStep % kFullCircle : degrees;
  if (shown < 0) shown += kFullCircle;
  return shown;
}

int WheelFrame(float angle, float frameAngle, int frameCount) {
  if (frameCount <= 0 || !(frameAngle > 0.0f)) return 0;
  int frame = TruncToInt(angle / frameAngle) % frameCount;
  if (frame < 0) frame += frameCount;
  return frame;
}

// The wheel's motion, in single precision: it speeds up evenly from the start
// speed to the top speed, runs at the top speed, slows down evenly and comes to
// rest at the rest angle after whole turns. Where it is depends only on the
// milliseconds since the start, so a late or irregular tick draws coarser but
// never moves the wheel slower.
//
// The setters keep every value inside the model, so that nothing divides by
// zero, overflows an int or turns into NaN: a value they refuse leaves the old
// one and answers false.
#pragma once

#include "zwin/win32.h"

enum class EWheelPhase { Accelerating, Uniform, Decelerating, AtRest };

struct SWheelPosition {
  EWheelPhase phase;
  float fTime;   // seconds since the start
  float fAngle;  // degrees travelled; the rest angle once at rest
  float fSpeed;  // degrees per second
};

class CWheelMotion {
 public:
  // Phases shorter than a millisecond would divide by almost nothing, longer
  // than an hour would take the travelled angle beyond what a float and the
  // display's int hold to the degree.
  static constexpr float kMinPhaseTime = 0.001f;
  static constexpr float kMaxPhaseTime = 3600.0f;
  // Slower than a degree a second, one turn would outlast any host.
  static constexpr float kMinSpeed = 1.0f;
  static constexpr float kMaxSpeed = 36000.0f;

  // Each refuses a value that is not finite; durations are taken into
  // [kMinPhaseTime, kMaxPhaseTime], the nominal uniform time into [0,
  // kMaxPhaseTime], the rest angle into [0, 360).
  bool SetAddTime(float seconds);
  bool SetSubTime(float seconds);
  bool SetAvTime(float seconds);
  // Also refuses a speed that is not positive: there is no run to make. Others
  // are taken into [kMinSpeed, kMaxSpeed].
  bool SetMaxSpeed(float degreesPerSecond);
  bool SetStopAngle(float degrees);

  // Derives the run from the timings: the accelerations and distances, and the
  // uniform time that makes the run one whole turn longer than the nominal
  // one holds, plus the rest angle. It replaces the nominal uniform time, so a
  // second run without new timings makes one more turn.
  void Prepare();
  // Where the prepared run is after elapsedMs milliseconds.
  SWheelPosition At(DWORD elapsedMs) const;
  // A stop request seen in the uniform phase, uniformTime seconds into it: the
  // phase loses whole turn times until less than one is left, which keeps the
  // rest angle.
  void ShortenForStop(float uniformTime);

  float GetAddTime() const { return m_fAddTime; }
  float GetSubTime() const { return m_fSubTime; }
  float GetAvTime() const { return m_fAvTime; }
  float GetMaxSpeed() const { return m_fMaxSpeed; }
  float GetStopAngle() const { return m_fStopAngle; }
  float GetRoundAngle() const { return m_fRoundAngle; }
  float GetRoundTime() const { return m_fRoundTime; }
  float GetAddAccel() const { return m_fAddAccel; }
  float GetSubAccel() const { return m_fSubAccel; }
  float GetAddDist() const { return m_fAddDist; }
  float GetSubDist() const { return m_fSubDist; }
  // Seconds from the start to the end of the decelerating phase.
  float GetRunTime() const { return m_fAvTime + m_fSubTime + m_fAddTime; }

 private:
  float m_fAddTime = 3.0f;
  float m_fSubTime = 3.0f;
  float m_fAvTime = 6.0f;
  float m_fMaxSpeed = 720.0f;
  float m_fStopAngle = 180.0f;
  float m_fRoundAngle = 360.0f;
  float m_fStartSpeed = 0.0f;
  float m_fEndSpeed = 0.0f;
  float m_fAddAccel = 0.0f;
  float m_fSubAccel = 0.0f;
  float m_fAddDist = 0.0f;
  float m_fSubDist = 0.0f;
  float m_fRoundTime = 0.5f;
};

// The angle shown by a single-frame image, 0 to 359: in 5-degree steps above
// 120 degrees per second, to the degree below.
int WheelDisplayAngle(float angle, float speed);
// The frame of a multi-frame image of frameCount frames, each frameAngle
// degrees of the turn, for the angle travelled; 0 without frames.
int WheelFrame(float angle, float frameAngle, int frameCount);

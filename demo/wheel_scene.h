// The demo's prize wheel: a wheel control (1127) in a host window spins up,
// runs at its top speed, slows down and comes to rest at its rest angle, on
// the host's 40 ms timer under the steered clock. Every tick is painted and,
// in builds with libwebp, kept as a frame of one animated picture of the spin.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation_writer.h"
#include "demo_part.h"
#include "font.h"
#include "host_session.h"
#include "window_host.h"

struct IWheelControl;

class CWheelScene : public CDemoPart {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;
  static constexpr unsigned kBackground = 0x2A1E16;
  static constexpr int kTickMs = 40;
  // The control, as big as the wheel picture (demo/assets/wheel_art.h).
  static constexpr RECT kWheelBox = {250, 130, 550, 430};
  // Turned this far clockwise at rest, the wheel shows segment 10 under the
  // pointer at the top.
  static constexpr int kRestAngle = 60;
  // The phases' lengths in seconds and the top speed in degrees per second.
  static constexpr float kAddTime = 1.0f;
  static constexpr float kAvTime = 1.0f;
  static constexpr float kSubTime = 2.0f;
  static constexpr float kMaxSpeed = 540.0f;
  // The part of the window the animated picture shows, and the text strip under it.
  static constexpr RECT kAnimationBox = {200, 80, 600, 480};
  static constexpr int kAnimationStrip = 30;

  CWheelScene(CHostSession& session, const std::string& assetFolder, const std::string& fontFolder);

  const std::string& Error() const { return m_error; }

  size_t StepCount() const override { return m_steps.size(); }
  Caption Play(size_t index) override;
  void Paint(IRefHostSurface* surface) override;

  // How far the wheel painted on the surface is turned, clockwise in degrees,
  // read from where its marker lies; false when the marker is not in view.
  static bool MeasureTurn(IRefHostSurface* surface, double* degrees);
  // The wheel as the window showed it after the latest tick.
  IRefHostSurface* LatestFrame() const { return m_frame; }
  // The frames of the spin so far, one a tick, as the animated picture holds them.
  const CAnimationWriter& Animation() const { return m_animation; }
  // Writes the animated picture (a native path); false, with *why, when this
  // build cannot or the encoder fails.
  bool WriteAnimation(const std::string& path, std::string* why) const;

 private:
  struct Step {
    std::string shows;
    std::string does;
    void (CWheelScene::*change)();
  };

  void Build(const std::string& assets);
  void Start();
  void RunAtTop();
  void RunSlowing();
  void RunToRest();
  void Run(int ms);
  // Paints the window after a tick and keeps it as a frame shown for ms.
  void PaintFrame(int ms);
  std::string Phase() const;
  std::string Turn() const;
  void PaintPointer(IRefHostSurface* surface) const;

  CHostSession& m_session;
  std::string m_error;
  std::vector<Step> m_steps;
  CWindowHost m_host;
  IWheelControl* m_wheel = nullptr;
  IRefHostSurface* m_frame = nullptr;
  Font m_font;
  CAnimationWriter m_animation;
  int m_nStartMs = -1;  // the window's elapsed time at the start, -1 before it
  int m_nRecordsAtStart = 0;
  bool m_bStopped = false;
  bool m_bSlowing = false;
};

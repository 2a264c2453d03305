// Component 1127: a wheel picture (host image 214) turned on the host window's
// timer by CWheelMotion. A single-frame picture is rotated by the image itself;
// a picture of several frames shows the frame of the current angle.
#pragma once

#include "controls/companion_control_impl.h"
#include "controls/wheel_motion.h"
#include "frame/number_text_memo.h"
#include "host/zelvo_ptr.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/image.h"
#include "zelvo/host/timer_service.h"
#include "zelvo/wheel_control.h"

struct IHostWindow;

class CWheelControl final : public TCompanionControlImpl<CWheelControl, IWheelControl>,
                            public ITimerSink {
 public:
  static constexpr int kComponentId = ID_WHEEL;
  static constexpr int kImageNameSize = 260;

  int StartSpin() override;
  void RequestStop() override;
  // The layer at (x, y), then the picture about its centre from there.
  void Draw(IDrawSurface* surface, int x, int y) override;
  void Uninitialise() override;

  int IsTimerSinkAlive() override { return 1; }
  int OnTimer() override;
  int OnTimerElapsed(int, int) override { return 0; }

  // What the host cannot see, for the module's tests.
  const CWheelMotion& Motion() const { return m_motion; }
  float GetAngle() const { return m_fCurrS; }
  float GetSpeed() const { return m_fCurrV; }
  int IsStopRequested() const { return m_bStopRequested; }
  int GetLastAngle() const { return m_nLastAngle; }
  int GetFrameCount() const { return m_nFrameCount; }
  int GetCurrentFrame() const { return m_nCurrFrame; }
  int GetCenterX() const { return m_nCenterX; }
  int GetCenterY() const { return m_nCenterY; }
  IImage* GetImage() const { return m_pImage.Get(); }
  ITimerService* GetTimer() const { return m_pTimer; }

 private:
  friend ControlLayer;

  int HandleMessage(IPropertySet* message);
  int OnSizeHook(const RECT*) { return 0; }
  void OnApplyProperties(IPropertySet* properties);
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip);

  void LoadImage(IPropertySet* properties);
  void ApplyTimings(IPropertySet* properties);
  void StopTimer();
  void UpdateDisplay();
  void ShowAngle(int angle);
  // The diagnostics line of every tick: the time since the start (ms, then s)
  // and the state the tick left.
  void SendTickLine(DWORD elapsed, float seconds) const;
  // False when the event's receiver released the wheel or started a new run,
  // which leaves nothing of this tick to finish.
  bool SendEventOfRun(int code);

  int m_bDecelNotified = 0;
  ITimerService* m_pTimer = nullptr;
  // The window m_pTimer came from.
  IHostWindow* m_pTimerWindow = nullptr;
  int m_bStopRequested = 1;
  TZelvoPtr<IImage, ID_IMAGE> m_pImage;
  // Every rotation travels in this one set, cleared each time, so that a tick
  // makes no host component.
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> m_rotateProps;
  int m_nCenterX = 0;
  int m_nCenterY = 0;
  int m_nLastAngle = -1;
  int m_nFrameCount = 0;
  int m_nCurrFrame = 0;
  float m_fFrameAngle = 30.0f;
  CWheelMotion m_motion;
  float m_fCurrV = 0.0f;
  float m_fCurrS = 0.0f;
  DWORD m_dwStartTick = 0;
  // Ticks act only while a run is under way: a host that ticks a stopped sink
  // once more would otherwise send the stop again.
  int m_bRunning = 0;
  // Counts runs, so that a tick can tell that an event's receiver started one.
  unsigned m_nRun = 0;
  // The speed holds through the uniform phase: its text is kept from tick to tick.
  mutable CFixedTextMemo m_speedText;
};

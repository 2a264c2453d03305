// Component 838: milliseconds counted between two bounds on the host window's
// timer, shown as whole seconds through a digit counter (839) or as a bar (two
// host layers: the bar clipped to the fraction reached, the bar back's alpha
// following it), with OnTimeWarning and OnTimeUp to the listeners.
//
// Each tick adds the milliseconds since the last one, so the time shown follows
// the tick count whatever the timer's rate. Anything that may notify holds a
// usage guard, since a listener may release the counter or start it over; the
// work left after a notification is dropped when either happened.
#pragma once

#include "controls/companion_control_impl.h"
#include "host/zelvo_ptr.h"
#include "timecounter/event_source.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/host/layer.h"
#include "zelvo/time_counter.h"

class CTimeCounterTick;

class CTimeCounterCtrl final
    : public TEventSourceImpl<CTimeCounterCtrl, TInterfaces<ITimeCounterCtrl, IEventSource>,
                              TCompanionControlImpl> {
 public:
  static constexpr int kComponentId = ID_TIME_COUNTER;
  static constexpr DWORD kNotShown = 0xFFFFFFFF;
  static constexpr int kNameSize = 260;
  // The digit counter's own width, kept until a range needs more seconds.
  static constexpr int kMinDigits = 2;
  static constexpr int kBlinkPeriod = 6;

  CTimeCounterCtrl() = default;
  ~CTimeCounterCtrl();

  void Start(int bCountUp) override;
  unsigned Stop() override;
  unsigned SetRange(unsigned a, unsigned b) override;
  unsigned SetTime(unsigned seconds) override;
  void SetDisplayMode(int mode) override;
  void SetBarDirection(int direction) override;
  void SetBackgroundImage(const char* name) override;
  void SetBarImage(const char* name) override;
  void SetBarBackImage(const char* name) override;
  void SetWarningTime(int seconds) override;
  void SetDigitImage(const char* name) override;
  void SetDigitPosition(int x, int y) override;
  void SetDigitSpacing(int spacing) override;
  void SetDigitLeadingZeros(int flag) override;
  void Uninitialise() override;

  // The tick object's call.
  void OnTick();

  // What the host cannot see, for the module's tests.
  CTimeCounterTick* GetTick() const { return m_pTick; }
  IDigitCounter* GetDigits() const { return m_digits.Get(); }
  ILayer* GetBar() const { return m_barImage.Get(); }
  ILayer* GetBarBack() const { return m_barBackImage.Get(); }
  DWORD GetMaxTime() const { return m_dwMaxTime; }
  DWORD GetMinTime() const { return m_dwMinTime; }
  DWORD GetCurrTime() const { return m_dwCurrTime; }
  int GetDisplayMode() const { return m_nDisplayMode; }
  int GetBarDirection() const { return m_nBarDirection; }
  int GetWarnSeconds() const { return m_nWarnSeconds; }
  int IsCountUp() const { return m_bCountUp; }
  int IsWarned() const { return m_bWarned; }
  int IsTimeUp() const { return m_bTimeUp; }
  int GetDigitCount() const { return m_nDigitCount; }

 private:
  friend ControlLayer;

  int HandleMessage(IPropertySet*) { return 1; }
  int OnSizeHook(const RECT* newRect);
  void OnApplyProperties(IPropertySet* properties);  // time_counter_properties.cpp
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip);

  DWORD StartValue() const { return m_bCountUp ? m_dwMinTime : m_dwMaxTime; }
  DWORD EndValue() const { return m_bCountUp ? m_dwMaxTime : m_dwMinTime; }
  DWORD Remaining() const;
  bool InWarningZone() const;
  void DeleteTick();
  // False when a listener released the counter or began another run, which
  // leaves the caller nothing to finish.
  bool Notify(int slot);
  bool UpdateDisplay();
  bool UpdateBar(ILayer* bar);
  void FitDigitCount();
  void LoadPicture(ILayer* target, const char* name);
  ITimeCounterCtrl* Self() { return this; }

  CTimeCounterTick* m_pTick = nullptr;
  TZelvoPtr<IDigitCounter, ID_DIGIT_COUNTER> m_digits;
  TZelvoPtr<ILayer, ID_LAYER> m_barImage;
  TZelvoPtr<ILayer, ID_LAYER> m_barBackImage;
  DWORD m_dwMaxTime = 30000;
  DWORD m_dwMinTime = 0;
  DWORD m_dwCurrTime = 0;
  DWORD m_dwShownTime = kNotShown;
  int m_nWarnSeconds = 0;
  int m_nBlinkPhase = 0;
  DWORD m_dwLastTick = 0;
  int m_bWarned = 0;
  int m_bTimeUp = 0;
  int m_bCountUp = 1;
  int m_nDisplayMode = TIMER_DISPLAY_DIGITS;
  int m_nBarDirection = TIMER_BAR_FROM_RIGHT;
  int m_nDigitCount = kMinDigits;
  // Counts Start, Stop and Uninitialise, so that a notification's caller sees
  // that its listener changed the run.
  unsigned m_nRun = 0;
};

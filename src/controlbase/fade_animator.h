// The fade state of a control: its alpha, the step per timer tick, the maximum
// alpha the control fades to, and what the fade belongs to. This holds the state
// and the maximum alpha that properties set; the timer sink and the fade's
// operations are not built yet, so nothing here starts a fade.
#pragma once

struct IControlBase;
struct IElementHost;
struct ITimerService;

class CFadeAnimator {
 public:
  void SetMaxAlpha(unsigned char alpha) { m_byMaxAlpha = alpha; }
  unsigned char GetMaxAlpha() const { return m_byMaxAlpha; }
  int GetAlpha() const { return m_nAlpha; }
  bool IsRunning() const { return m_bRunning != 0; }

 private:
  int m_nAlpha = 255;
  int m_nStep = 0;
  unsigned char m_byMaxAlpha = 255;
  int m_bRunning = 0;
  int m_bFadeIn = 0;
  int m_hTarget = 0;
  ITimerService* m_pTimer = nullptr;
  IElementHost* m_pEventHost = nullptr;
  IControlBase* m_pTarget = nullptr;
};

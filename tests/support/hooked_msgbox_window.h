// A message-box window of the host program's own, standing in front of a
// reference window: every call goes on to it, and the dialog and the time
// text it hands out are the test's too, with points at which the host steps in
// while the box hides the dialog, ends its modal run or shows the seconds.
#pragma once

#include <memory>

#include "host_hooks.h"
#include "zelvo/host/host_controls.h"
#include "zelvo/host/msgbox_window.h"

namespace zelvo_test {

template <class Interface>
class THostControlForward : public Interface {
 public:
  explicit THostControlForward(Interface* inner) : m_pInner(inner) {}

  int GetComponentID() override { return m_pInner->GetComponentID(); }
  int IsAlive() override { return m_pInner->IsAlive(); }
  void Release(int bForce) override { m_pInner->Release(bForce); }
  int GetAutoRelease() override { return m_pInner->GetAutoRelease(); }
  void SetAutoRelease(int value) override { m_pInner->SetAutoRelease(value); }
  void ReservedHostControl5() override { m_pInner->ReservedHostControl5(); }
  void ReservedHostControl6() override { m_pInner->ReservedHostControl6(); }
  void ReservedHostControl7() override { m_pInner->ReservedHostControl7(); }
  void ReservedHostControl8() override { m_pInner->ReservedHostControl8(); }
  void ReservedHostControl9() override { m_pInner->ReservedHostControl9(); }
  int GetHandle() override { return m_pInner->GetHandle(); }
  RECT* GetRect(RECT* out, int absolute) override { return m_pInner->GetRect(out, absolute); }
  void ReservedHostControl12() override { m_pInner->ReservedHostControl12(); }
  void ReservedHostControl13() override { m_pInner->ReservedHostControl13(); }
  void ReservedHostControl14() override { m_pInner->ReservedHostControl14(); }
  void AlignToRect(const RECT* ref, int flags, int dx, int dy) override {
    m_pInner->AlignToRect(ref, flags, dx, dy);
  }
  void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) override {
    m_pInner->AlignToControl(ref, flags, dx, dy);
  }
  int SetRect(const RECT* rect) override { return m_pInner->SetRect(rect); }
  void ReservedHostControl19() override { m_pInner->ReservedHostControl19(); }
  void ReservedHostControl20() override { m_pInner->ReservedHostControl20(); }
  void ReservedHostControl21() override { m_pInner->ReservedHostControl21(); }
  void ReservedHostControl22() override { m_pInner->ReservedHostControl22(); }
  void ReservedHostControl23() override { m_pInner->ReservedHostControl23(); }
  void ReservedHostControl24() override { m_pInner->ReservedHostControl24(); }
  void ReservedHostControl25() override { m_pInner->ReservedHostControl25(); }
  void ReservedHostControl26() override { m_pInner->ReservedHostControl26(); }
  int BringToTop() override { return m_pInner->BringToTop(); }
  void ReservedHostControl28() override { m_pInner->ReservedHostControl28(); }
  void ReservedHostControl29() override { m_pInner->ReservedHostControl29(); }
  void ReservedHostControl30() override { m_pInner->ReservedHostControl30(); }
  void ReservedHostControl31() override { m_pInner->ReservedHostControl31(); }
  void ReservedHostControl32() override { m_pInner->ReservedHostControl32(); }
  void ReservedHostControl33() override { m_pInner->ReservedHostControl33(); }
  void ReservedHostControl34() override { m_pInner->ReservedHostControl34(); }
  void ReservedHostControl35() override { m_pInner->ReservedHostControl35(); }
  void SetUserData(int value) override { m_pInner->SetUserData(value); }
  int GetUserData() override { return m_pInner->GetUserData(); }
  int SetNegatedFlag(int value) override { return m_pInner->SetNegatedFlag(value); }
  void ReservedHostControl39() override { m_pInner->ReservedHostControl39(); }
  void SetVisible(int visible) override { m_pInner->SetVisible(visible); }

 protected:
  Interface* m_pInner;
};

class CHookedDialog final : public THostControlForward<IHostDialog> {
 public:
  using THostControlForward::THostControlForward;

  int Prepare() override { return m_pInner->Prepare(); }
  void ReservedHostDialog41() override { m_pInner->ReservedHostDialog41(); }
  void ReservedHostDialog42() override { m_pInner->ReservedHostDialog42(); }
  void ReservedHostDialog43() override { m_pInner->ReservedHostDialog43(); }
  int RunModal() override { return m_pInner->RunModal(); }
  void SetVisible(int visible) override {
    m_pInner->SetVisible(visible);
    if (visible == 0) hide.Hit();
  }
  int EndModal(int result) override {
    const int answer = m_pInner->EndModal(result);
    endModal.Hit();
    return answer;
  }

  HookPoint hide;
  HookPoint endModal;
};

class CHookedStatic final : public THostControlForward<IHostStatic> {
 public:
  using THostControlForward::THostControlForward;

  int SetText(const char* text) override {
    const int answer = m_pInner->SetText(text);
    seconds.Hit();
    return answer;
  }

  HookPoint seconds;
};

class CHookedMsgBoxWindow final : public IMsgBoxWindow {
 public:
  CHookedMsgBoxWindow(IMsgBoxWindow* inner, const char* timeText)
      : m_pInner(inner), m_szTimeText(timeText) {}

  int GetComponentID() override { return m_pInner->GetComponentID(); }
  int IsAlive() override { return m_pInner->IsAlive(); }
  void Release(int bForce) override { m_pInner->Release(bForce); }
  int GetAutoRelease() override { return m_pInner->GetAutoRelease(); }
  void SetAutoRelease(int value) override { m_pInner->SetAutoRelease(value); }
  int Load(int argument) override { return m_pInner->Load(argument); }
  void ReservedMsgBoxWindow7() override { m_pInner->ReservedMsgBoxWindow7(); }
  void ReservedMsgBoxWindow8() override { m_pInner->ReservedMsgBoxWindow8(); }
  void ReservedMsgBoxWindow9() override { m_pInner->ReservedMsgBoxWindow9(); }
  void ReservedMsgBoxWindow10() override { m_pInner->ReservedMsgBoxWindow10(); }
  void ReservedMsgBoxWindow11() override { m_pInner->ReservedMsgBoxWindow11(); }
  void ReservedMsgBoxWindow12() override { m_pInner->ReservedMsgBoxWindow12(); }
  void ReservedMsgBoxWindow13() override { m_pInner->ReservedMsgBoxWindow13(); }
  void ReservedMsgBoxWindow14() override { m_pInner->ReservedMsgBoxWindow14(); }
  void ReservedMsgBoxWindow15() override { m_pInner->ReservedMsgBoxWindow15(); }
  void ReservedMsgBoxWindow16() override { m_pInner->ReservedMsgBoxWindow16(); }
  void ReservedMsgBoxWindow17() override { m_pInner->ReservedMsgBoxWindow17(); }
  void ReservedMsgBoxWindow18() override { m_pInner->ReservedMsgBoxWindow18(); }
  void ReservedMsgBoxWindow19() override { m_pInner->ReservedMsgBoxWindow19(); }
  void ReservedMsgBoxWindow20() override { m_pInner->ReservedMsgBoxWindow20(); }
  int FindChild(const char* name) override { return m_pInner->FindChild(name); }
  void ReservedMsgBoxWindow22() override { m_pInner->ReservedMsgBoxWindow22(); }
  void ReservedMsgBoxWindow25() override { m_pInner->ReservedMsgBoxWindow25(); }
  void ReservedMsgBoxWindow26() override { m_pInner->ReservedMsgBoxWindow26(); }
  int AdviseEvents(int h, IControlEventSink* sink) override {
    return m_pInner->AdviseEvents(h, sink);
  }
  void ReservedMsgBoxWindow28() override { m_pInner->ReservedMsgBoxWindow28(); }
  void ReservedMsgBoxWindow29() override { m_pInner->ReservedMsgBoxWindow29(); }
  void ReservedMsgBoxWindow30() override { m_pInner->ReservedMsgBoxWindow30(); }
  void ReservedMsgBoxWindow31() override { m_pInner->ReservedMsgBoxWindow31(); }
  void ReservedMsgBoxWindow32() override { m_pInner->ReservedMsgBoxWindow32(); }
  void ReservedMsgBoxWindow33() override { m_pInner->ReservedMsgBoxWindow33(); }
  void ReservedMsgBoxWindow34() override { m_pInner->ReservedMsgBoxWindow34(); }
  ITimerService* GetTimerService(int kind) override { return m_pInner->GetTimerService(kind); }
  int LoadInto(int a, int b) override {
    m_hDialog = m_pInner->LoadInto(a, b);
    return m_hDialog;
  }
  IHostControl* GetChild(int h) override {
    IHostControl* child = m_pInner->GetChild(h);
    if (child == nullptr) return nullptr;
    if (h == m_hDialog) return Dialog(static_cast<IHostDialog*>(child));
    if (h == m_pInner->FindChild(m_szTimeText)) {
      if (!time) time = std::make_unique<CHookedStatic>(static_cast<IHostStatic*>(child));
      return time.get();
    }
    return child;
  }
  IHostDialog* GetDialog() override {
    IHostDialog* dialog = m_pInner->GetDialog();
    return dialog != nullptr ? Dialog(dialog) : nullptr;
  }

  std::unique_ptr<CHookedDialog> dialog;
  std::unique_ptr<CHookedStatic> time;

 private:
  IHostDialog* Dialog(IHostDialog* inner) {
    if (!dialog) dialog = std::make_unique<CHookedDialog>(inner);
    return dialog.get();
  }

  IMsgBoxWindow* m_pInner;
  const char* m_szTimeText;
  int m_hDialog = 0;
};

}  // namespace zelvo_test

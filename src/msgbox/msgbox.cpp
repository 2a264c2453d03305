#include "msgbox/msgbox.h"

#include <memory>

#include "frame/component_registration.h"
#include "frame/module_state.h"
#include "frame/number_text.h"
#include "frame/safe_string.h"
#include "frame/slot_guard.h"
#include "host/zelvo_ptr.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kTimerServiceKind = 1;
constexpr int kSecondMs = 1000;
constexpr int kSecondsSize = 12;

// The window a box makes for itself, owned through its owned-object table.
class COwnedWindow final : public COwnedObject {
 public:
  COwnedWindow() : window(nullptr, ID_MSGBOX_WINDOW) {}
  TZelvoPtr<IMsgBoxWindow, ID_MSGBOX_WINDOW> window;
};

}  // namespace

bool FormatSeconds(int value, char* destination, int size) {
  if (destination == nullptr || size <= 0) return false;
  char text[kIntTextSize];
  if (IntToText(value, text) >= size) return false;
  return g_safeString.pfnStrcpy(destination, size, text) == SAFE_OK;
}

int CMsgBox::Create(int argument) {
  return GuardSlot("IMsgBox::Create", 0, [&] { return CreateOwnWindow(argument); });
}

int CMsgBox::CreateOwnWindow(int argument) {
  COwnedWindow* owned = static_cast<COwnedWindow*>(m_ownedObjects.Find(kWindowKey));
  if (owned == nullptr) {
    // Held until the table has it: a window the table could not take goes back.
    std::unique_ptr<COwnedWindow> made(new COwnedWindow);
    if (!made->window) return 0;
    m_ownedObjects.Put(kWindowKey, made.get());
    owned = made.release();
  }
  m_pWindow = owned->window.Get();
  const int r = m_pWindow->Load(argument);
  if (r == 0) return 0;
  m_pDialog = m_pWindow->GetDialog();
  Bind();
  return r;
}

int CMsgBox::CreateInWindow(IMsgBoxWindow* window, int a, int b) {
  if (window == nullptr) return 0;
  m_pWindow = window;
  const int r = m_pWindow->LoadInto(a, b);
  if (r == 0) return 0;
  m_pDialog = static_cast<IHostDialog*>(m_pWindow->GetChild(r));
  Bind();
  return r;
}

void CMsgBox::Bind() {
  if (m_pDialog != nullptr) {
    PrepareDialog();
    m_pDialog->SetVisible(0);
    m_hAdvised = m_pDialog->GetHandle();
    m_pWindow->AdviseEvents(m_hAdvised, static_cast<IControlEventSink*>(this));
  }
  m_pTimer = m_pWindow->GetTimerService(kTimerServiceKind);
  if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pTimer))
    registry->Start(static_cast<ITimerSink*>(this), 0);
  m_pText = static_cast<IHostRichEdit*>(m_pWindow->GetChild(m_pWindow->FindChild(kMsgBoxRichEdit)));
  m_pTimeText =
      static_cast<IHostStatic*>(m_pWindow->GetChild(m_pWindow->FindChild(kMsgBoxStaticTime)));
  m_nOkId = m_pWindow->FindChild(kMsgBoxBtnOK);
  m_nCloseId = m_pWindow->FindChild(kMsgBoxBtnClose);
  m_nCancelId = m_pWindow->FindChild(kMsgBoxBtnCancel);
}

void CMsgBox::SetText(const char* text) {
  if (m_pText == nullptr) return;
  m_pText->Clear();
  m_pText->AppendText(text);
}

// A listener may release the box while the host's loop runs; the object
// outlives the loop, and the release completes when the guard closes.
int CMsgBox::DoModal() {
  if (!m_bInitialised) return 0;
  CUsageGuard guard(*this);
  if (m_pDialog == nullptr) return 0;
  m_bModal = 1;
  StartCountdown();
  // Released while it showed the seconds, the box has no dialog left to run.
  if (m_pDialog == nullptr) return 0;
  return m_pDialog->RunModal();
}

// The host may release the box from inside what it is asked to show; the
// release takes the window's objects away at once.
void CMsgBox::Show() {
  if (m_pDialog == nullptr) return;
  CUsageGuard guard(*this);
  StartCountdown();
  if (m_pDialog != nullptr) m_pDialog->SetVisible(1);
}

void CMsgBox::PrepareDialog() {
  if (m_pDialog != nullptr) m_pDialog->Prepare();
}

RECT* CMsgBox::GetRect(RECT* out, int flag) {
  if (out == nullptr) return out;
  RECT rc{0, 0, 0, 0};
  if (m_pDialog != nullptr) m_pDialog->GetRect(&rc, flag);
  *out = rc;
  return out;
}

void CMsgBox::AlignToRect(const RECT* ref, int flags, int dx, int dy) {
  if (m_pDialog != nullptr) m_pDialog->AlignToRect(ref, flags, dx, dy);
}

void CMsgBox::AlignToControl(IVisualControl* ref, int flags, int dx, int dy) {
  if (m_pDialog != nullptr) m_pDialog->AlignToControl(ref, flags, dx, dy);
}

void CMsgBox::SetRect(const RECT* rect) {
  if (m_pDialog != nullptr) m_pDialog->SetRect(rect);
}

void CMsgBox::BringToTop() {
  if (m_pDialog != nullptr) m_pDialog->BringToTop();
}

void CMsgBox::SetUserData(int value) {
  if (m_pDialog != nullptr) m_pDialog->SetUserData(value);
}

int CMsgBox::GetUserData() { return m_pDialog != nullptr ? m_pDialog->GetUserData() : 0; }

void CMsgBox::SetNegatedFlag(int value) {
  if (m_pDialog != nullptr) m_pDialog->SetNegatedFlag(value);
}

// The host keeps calling what was registered with it; a window handed in
// outlives the box, and an owned one may still tick before it goes. Everything
// is taken off it here, and the box forgets the window's objects, so that a
// call made while a guard still holds the box reaches nothing of the host.
void CMsgBox::Uninitialise() {
  if (m_pTimer != nullptr) {
    if (m_bCounting) m_pTimer->KillTimer(m_nTimerId);
    if (ITimerSinkRegistry* registry = SinkRegistryOf(m_pTimer))
      registry->Stop(static_cast<ITimerSink*>(this));
  }
  m_bCounting = 0;
  if (m_pWindow != nullptr && m_hAdvised != 0) m_pWindow->AdviseEvents(m_hAdvised, nullptr);
  m_hAdvised = 0;
  m_pWindow = nullptr;
  m_pTimer = nullptr;
  m_pDialog = nullptr;
  m_pText = nullptr;
  m_pTimeText = nullptr;
}

void CMsgBox::GetConfigPath(const char* name, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  const char* text = (name != nullptr && name[0] != '\0') ? name : g_szRegistryPath;
  g_safeString.pfnStrcpy(buffer, size, text);
}

// A countdown already running would otherwise tick on unseen: its timer goes.
void CMsgBox::StartCountdown() {
  if (m_nCountdown <= 0 || m_pTimer == nullptr) return;
  if (m_bCounting) m_pTimer->KillTimer(m_nTimerId);
  ShowSeconds(m_nCountdown);
  if (m_pTimer == nullptr) return;
  m_nRemaining = m_nCountdown;
  m_nTimerId = m_pTimer->SetTimer(kSecondMs, 0);
  m_bCounting = 1;
}

void CMsgBox::ShowSeconds(int seconds) {
  if (m_pTimeText == nullptr) return;
  char text[kSecondsSize] = {};
  if (FormatSeconds(seconds, text, kSecondsSize)) m_pTimeText->SetText(text);
}

// A tick that reaches the box after its close (a host may deliver one it had
// queued) would count a closed box down again and close it twice.
int CMsgBox::OnTimerElapsed(int timerId, int) {
  if (!m_bCounting || timerId != m_nTimerId) return 1;
  CUsageGuard guard(*this);
  --m_nRemaining;
  ShowSeconds(m_nRemaining);
  // A release while the seconds were shown ended the count.
  if (m_bCounting && m_nRemaining <= 0) Close(ID_MSGBOX_OK);
  return 1;
}

int CMsgBox::OnEvent(int h, IPropertySet* event) {
  if (event == nullptr || event->GetInt(PID_EVENT_ID, 0) != EVT_BUTTON_CLICKED) return 1;
  // Closing asks the host to hide the dialog, and the host may release the box.
  CUsageGuard guard(*this);
  if (h == m_nOkId)
    Close(ID_MSGBOX_OK);
  else if (h == m_nCancelId)
    Close(ID_MSGBOX_CANCEL);
  else if (h == m_nCloseId)
    Close(ID_MSGBOX_CLOSE);
  return 1;
}

// The listeners come last: one may release the box, which is not touched after.
void CMsgBox::Close(int result) {
  if (m_pTimer != nullptr && m_bCounting) m_pTimer->KillTimer(m_nTimerId);
  m_bCounting = 0;
  if (m_nCountdown > 0 && m_pTimer != nullptr) m_nRemaining = m_nCountdown;
  if (m_pDialog != nullptr) {
    if (m_bModal) {
      m_pDialog->EndModal(result);
      m_bModal = 0;
    } else {
      m_pDialog->SetVisible(0);
    }
  }
  NotifyListeners(1, result);
}

ZELVO_REGISTER_COMPONENT(CMsgBox, 1061, ZELVO_INIT_REGISTER_1061)

// Message boxes (1061) made through the module's CreateComponent against the
// reference host: the layout file configured for kLayoutArgument, recording
// listeners, the steered clock with a modal driver that moves it, and at the
// end the check that every host component went back to the host.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/exports.h"
#include "frame/live_component_table.h"
#include "msgbox/msgbox.h"
#include "refhost/msgbox_window.h"
#include "refhost/recording_listener.h"
#include "msgbox_layout.h"
#include "refhost_session.h"
#include "test_clock.h"
#include "test_folder.h"

namespace zelvo_test {

constexpr int kLayoutArgument = 7;
constexpr DWORD kStart = 10000;

// Moves the test's clock when the window's modal loop asks, and lets a test act
// at a given time inside the loop.
class ClockDriver final : public IRefHostModalDriver {
 public:
  explicit ClockDriver(TestClock* clock) : m_pClock(clock) {}
  void AdvanceClock(int ms) override { m_pClock->Advance(static_cast<DWORD>(ms)); }
  void OnModalTurn(IRefHostMsgBoxWindow* window, int elapsed) override {
    if (onTurn) onTurn(window, elapsed);
  }
  std::function<void(IRefHostMsgBoxWindow*, int)> onTurn;

 private:
  TestClock* m_pClock;
};

class MsgBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    HMODULE h = m_session.Module();
    m_setFile = GetProcAs<PFN_RefHostSetDialogLayoutFile>(h, "RefHostSetDialogLayoutFile");
    m_windowCount = GetProcAs<PFN_RefHostMsgBoxWindowCount>(h, "RefHostMsgBoxWindowCount");
    m_getWindow = GetProcAs<PFN_RefHostGetMsgBoxWindow>(h, "RefHostGetMsgBoxWindow");
    m_createListener = GetProcAs<PFN_RefHostCreateListener>(h, "RefHostCreateListener");
    m_destroyListener = GetProcAs<PFN_RefHostDestroyListener>(h, "RefHostDestroyListener");
    ASSERT_TRUE(m_setFile && m_windowCount && m_getWindow && m_createListener && m_destroyListener);
    m_folder.WriteFile("msgbox.layout", kMsgBoxLayout);
    ASSERT_EQ(m_setFile(kLayoutArgument, m_folder.PathOf("msgbox.layout").c_str()), 1);
    m_clock =
        std::make_unique<TestClock>(kStart, std::initializer_list<const char*>{kRefHostModuleFile});
    driver = std::make_unique<ClockDriver>(m_clock.get());
    m_nLiveAtStart = LiveComponentCount();
  }

  void TearDown() override {
    for (IComponent* box : m_boxes)
      if (box != nullptr) box->Release(0);
    m_boxes.clear();
    for (IRefHostMsgBoxWindow* window : m_windows) window->Release(0);
    m_windows.clear();
    EXPECT_EQ(LiveComponentCount(), m_nLiveAtStart) << "message boxes left behind";
    EXPECT_EQ(m_windowCount(), 0);
    for (IRefHostListener* listener : m_listeners) m_destroyListener(listener);
    m_setFile(kLayoutArgument, nullptr);
    driver.reset();
    m_clock.reset();
    m_session.Finish();
  }

  // A box the fixture releases at the end unless the test forgets it first.
  IMsgBox* NewBox() {
    IComponent* component = CreateComponent(ID_MSGBOX, 0);
    EXPECT_NE(component, nullptr);
    m_boxes.push_back(component);
    return ComponentAs<IMsgBox>(component);
  }
  // A box bound to its own window, with the driver in that window's loop.
  IMsgBox* NewBoundBox() {
    IMsgBox* box = NewBox();
    if (box == nullptr || box->Create(kLayoutArgument) == 0) {
      ADD_FAILURE() << "the box did not bind";
      return box;
    }
    Window()->SetModalDriver(driver.get());
    return box;
  }
  // The box is gone already; the fixture must not release it again.
  void Forget(IMsgBox* box) {
    for (IComponent*& component : m_boxes)
      if (component == box) component = nullptr;
  }
  static CMsgBox* Impl(IMsgBox* box) { return static_cast<CMsgBox*>(box); }

  // A window of the host's own, for CreateInWindow; released at the end.
  IRefHostMsgBoxWindow* NewHostWindow() {
    IComponent* component = m_session.Client()->CreateComponent(ID_MSGBOX_WINDOW, 0);
    EXPECT_NE(component, nullptr);
    auto* window = static_cast<IRefHostMsgBoxWindow*>(static_cast<IMsgBoxWindow*>(component));
    m_windows.push_back(window);
    window->SetModalDriver(driver.get());
    return window;
  }
  void ForgetWindow(IRefHostMsgBoxWindow* window) { std::erase(m_windows, window); }

  // The newest window alive.
  IRefHostMsgBoxWindow* Window() {
    const int count = m_windowCount();
    return count > 0 ? m_getWindow(count - 1) : nullptr;
  }
  int WindowCount() { return m_windowCount(); }

  IRefHostListener* NewListener(IMsgBox* box) {
    IRefHostListener* listener = m_createListener();
    EXPECT_NE(listener, nullptr);
    m_listeners.push_back(listener);
    EventSourceOf(box)->Advise(reinterpret_cast<IEventListener*>(listener), 1);
    return listener;
  }
  static std::vector<std::pair<int, int>> CallsOf(IRefHostListener* listener) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < listener->GetCallCount(); ++i) {
      RefHostListenerCall call{};
      listener->GetCall(i, &call);
      out.emplace_back(call.slot, call.argument);
    }
    return out;
  }

  // What the window recorded of one kind, as (milliseconds since kStart, text or value).
  static std::vector<std::pair<int, std::string>> Recorded(IRefHostMsgBoxWindow* window, int kind) {
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < window->GetRecordCount(); ++i) {
      RefHostDialogRecord record{};
      window->GetRecord(i, &record);
      if (record.kind != kind) continue;
      const int at = static_cast<int>(record.tick - kStart);
      out.emplace_back(at, kind == REFHOST_DIALOG_SET_TEXT || kind == REFHOST_DIALOG_APPEND_TEXT
                               ? std::string(record.text)
                               : std::to_string(record.value));
    }
    return out;
  }
  static std::string NodeText(IRefHostMsgBoxWindow* window, const char* name) {
    char buffer[256] = {};
    window->GetNodeText(window->FindChild(name), buffer, sizeof(buffer));
    return buffer;
  }

  TestClock& Clock() { return *m_clock; }
  RefHostSession& Session() { return m_session; }

  std::unique_ptr<ClockDriver> driver;

 private:
  TestFolder m_folder;
  RefHostSession m_session;
  std::unique_ptr<TestClock> m_clock;
  PFN_RefHostSetDialogLayoutFile m_setFile = nullptr;
  PFN_RefHostMsgBoxWindowCount m_windowCount = nullptr;
  PFN_RefHostGetMsgBoxWindow m_getWindow = nullptr;
  PFN_RefHostCreateListener m_createListener = nullptr;
  PFN_RefHostDestroyListener m_destroyListener = nullptr;
  std::vector<IComponent*> m_boxes;
  std::vector<IRefHostMsgBoxWindow*> m_windows;
  std::vector<IRefHostListener*> m_listeners;
  size_t m_nLiveAtStart = 0;
};

typedef std::vector<std::pair<int, std::string>> Timeline;
typedef std::vector<std::pair<int, int>> Calls;

}  // namespace zelvo_test

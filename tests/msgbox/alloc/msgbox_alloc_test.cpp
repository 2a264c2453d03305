// The message box with the module's allocations failing one by one: binding to
// its own window and taking a listener let nothing unwind into the host, and
// after the release no window of the box is left with the host.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "frame/exports.h"
#include "frame/live_component_table.h"
#include "refhost/msgbox_window.h"
#include "refhost/recording_listener.h"
#include "refhost_session.h"
#include "test_folder.h"
#include "zelvo/component_ids.h"
#include "zelvo/event_source.h"
#include "zelvo/msgbox.h"

namespace zelvo_test {
namespace {

const char kLayout[] =
    "dialog 200 120 Message\n"
    "richedit QvMsgBoxRichEdit 10 28 190 80\n"
    "static QvMsgBoxStaticTime 10 84 60 100\n"
    "button QvMsgBoxBtnOK 70 90 120 110 OK\n";
constexpr int kArgument = 3;

class MsgBoxAllocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CountOneOwnAllocation(), 1);
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    HMODULE h = m_session.Module();
    m_setFile = GetProcAs<PFN_RefHostSetDialogLayoutFile>(h, "RefHostSetDialogLayoutFile");
    m_windowCount = GetProcAs<PFN_RefHostMsgBoxWindowCount>(h, "RefHostMsgBoxWindowCount");
    m_createListener = GetProcAs<PFN_RefHostCreateListener>(h, "RefHostCreateListener");
    m_destroyListener = GetProcAs<PFN_RefHostDestroyListener>(h, "RefHostDestroyListener");
    ASSERT_TRUE(m_setFile && m_windowCount && m_createListener && m_destroyListener);
    m_folder.WriteFile("box.layout", kLayout);
    ASSERT_EQ(m_setFile(kArgument, m_folder.PathOf("box.layout").c_str()), 1);
    m_nHostBefore = m_session.Client()->LiveCount(-1);
  }
  void TearDown() override {
    Drop();
    m_setFile(kArgument, nullptr);
    m_session.Finish();
  }
  IMsgBox* NewBox() {
    Drop();
    m_box = CreateComponent(ID_MSGBOX, 0);
    return ComponentAs<IMsgBox>(m_box);
  }
  void Drop() {
    if (m_box != nullptr) m_box->Release(0);
    m_box = nullptr;
  }
  // After the box's release: nothing of the module, no window, every host component back.
  void ExpectAllGone() {
    Drop();
    EXPECT_EQ(LiveComponentCount(), 0u);
    EXPECT_EQ(m_windowCount(), 0);
    EXPECT_EQ(m_session.Client()->LiveCount(-1), m_nHostBefore);
  }

  TestFolder m_folder;
  RefHostSession m_session;
  PFN_RefHostSetDialogLayoutFile m_setFile = nullptr;
  PFN_RefHostMsgBoxWindowCount m_windowCount = nullptr;
  PFN_RefHostCreateListener m_createListener = nullptr;
  PFN_RefHostDestroyListener m_destroyListener = nullptr;
  IComponent* m_box = nullptr;
  int m_nHostBefore = 0;
};

TEST_F(MsgBoxAllocationTest, CreateWithoutMemoryAnswersZeroAndLeavesNoWindow) {
  IMsgBox* box = nullptr;
  bool threw = false;
  int created = -1;
  const int allocations = ForEachFailedOwnAllocation(
      [&] { box = NewBox(); },
      [&] {
        try {
          created = box->Create(kArgument);
        } catch (...) {
          threw = true;
        }
      },
      [&](int n, bool persistent) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n << (persistent ? " and on" : ""));
        EXPECT_FALSE(threw);
        if (n == 0) {
          EXPECT_NE(created, 0);
        }
        ExpectAllGone();
        threw = false;
        created = -1;
      });
  EXPECT_GT(allocations, 0);
}

TEST_F(MsgBoxAllocationTest, AdviseWithoutMemoryLetsNothingOut) {
  IRefHostListener* listener = m_createListener();
  ASSERT_NE(listener, nullptr);
  IMsgBox* box = nullptr;
  bool threw = false;
  const int allocations = ForEachFailedOwnAllocation(
      [&] { box = NewBox(); },
      [&] {
        try {
          EventSourceOf(box)->Advise(reinterpret_cast<IEventListener*>(listener), 4);
        } catch (...) {
          threw = true;
        }
      },
      [&](int n, bool persistent) {
        SCOPED_TRACE(::testing::Message() << "allocation " << n << (persistent ? " and on" : ""));
        EXPECT_FALSE(threw);
        // Whether it took the listener or not, the registry is whole: with memory
        // again it takes the listener once and gives it back once.
        IEventSource* source = EventSourceOf(box);
        source->Advise(reinterpret_cast<IEventListener*>(listener), 4);
        EXPECT_EQ(source->Unadvise(reinterpret_cast<IEventListener*>(listener)), 1);
        EXPECT_EQ(source->Unadvise(reinterpret_cast<IEventListener*>(listener)), 0);
        ExpectAllGone();
        threw = false;
      });
  EXPECT_GT(allocations, 0);
  m_destroyListener(listener);
}

}  // namespace
}  // namespace zelvo_test

// The recording listener: every call kept in order with a sequence counted
// across listeners, and the armed actions run inside the next call.
#include "components/recording_listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvo_test {
namespace {

// Checks CRecordingListener from both sides: the log it keeps of the calls made to it, and the
// actions armed to run inside its next call. The log is read back by index through GetCallCount
// and GetCall. Actions are aimed at a fake source and a fake component that write what was asked
// of them as text. A typical test arms an action, calls a listener slot, then compares those notes
// and the log.
std::vector<RefHostListenerCall> RecordedCalls(IRefHostListener* listener) {
  std::vector<RefHostListenerCall> out(static_cast<size_t>(listener->GetCallCount()));
  for (size_t i = 0; i < out.size(); ++i) listener->GetCall(static_cast<int>(i), &out[i]);
  return out;
}

// Notes what the actions ask of it; Advise may call a listener back, as a
// component's Uninitialise might.
class FakeSource final : public IEventSource {
 public:
  void Advise(IEventListener*, int cookie) override {
    // The note is taken before the call back, so it is already there if the listener is entered
    // again; the cookie is passed on as that call's argument.
    notes.push_back("advise " + std::to_string(cookie));
    if (callBack != nullptr) callBack->OnTimeUp(cookie);
  }
  int Unadvise(IEventListener*) override {
    notes.push_back("unadvise");
    return 1;
  }

  std::vector<std::string> notes;
  IRefHostListener* callBack = nullptr;
};

class FakeComponent final : public IComponent {
 public:
  explicit FakeComponent(std::vector<std::string>* notes) : m_pNotes(notes) {}
  int GetComponentID() override { return 1; }
  int IsAlive() override { return 1; }
  // Only notes the call and deletes nothing, since the tests keep the component on the stack. The
  // notes vector belongs to the test and must outlive it.
  void Release(int bForce) override { m_pNotes->push_back("release " + std::to_string(bForce)); }
  int GetAutoRelease() override { return 0; }
  void SetAutoRelease(int) override {}

 private:
  std::vector<std::string>* m_pNotes;
};

TEST(RecordingListener, RecordsEverySlotInOrderWithASequenceAcrossListeners) {
  CRecordingListener first;
  CRecordingListener second;
  IRefHostListener* a = &first;
  IRefHostListener* b = &second;
  // Calls alternate between the two listeners, so a counter kept per listener would give a's two
  // calls neighbouring numbers and fail the checks below.
  a->OnTimeWarning(5);
  b->OnTimeUp(-6);
  a->ReservedTimeCounterListener0();
  std::vector<RefHostListenerCall> calls = RecordedCalls(a);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].slot, 1);
  EXPECT_EQ(calls[0].argument, 5);
  EXPECT_EQ(calls[1].slot, 0);
  EXPECT_EQ(calls[1].argument, 0);
  ASSERT_EQ(b->GetCallCount(), 1);
  RefHostListenerCall other = RecordedCalls(b)[0];
  EXPECT_EQ(other.slot, 2);
  EXPECT_EQ(other.argument, -6);
  // Sequences are compared with each other, not with fixed numbers, because the count is not reset
  // and earlier calls may have raised it.
  EXPECT_EQ(other.sequence, calls[0].sequence + 1);
  EXPECT_EQ(calls[1].sequence, other.sequence + 1);

  // The nines show that a refused GetCall leaves the output alone; index 2 is one past the two
  // recorded calls.
  RefHostListenerCall untouched{9, 9, 9};
  EXPECT_EQ(a->GetCall(2, &untouched), 0);
  EXPECT_EQ(a->GetCall(-1, &untouched), 0);
  EXPECT_EQ(a->GetCall(0, nullptr), 0);
  EXPECT_EQ(untouched.slot, 9);

  a->ClearCalls();
  EXPECT_EQ(a->GetCallCount(), 0);
  a->OnTimeUp(1);
  EXPECT_GT(RecordedCalls(a)[0].sequence, calls[1].sequence) << "the sequence is never reset";
}

TEST(RecordingListener, ArmRefusesAnIncompleteAction) {
  CRecordingListener listener;
  FakeSource source;
  std::vector<std::string> notes;
  FakeComponent component(&notes);
  // Each row lacks one thing: a known kind, the component to release, or the source to advise or
  // unadvise. A null listener is no reason to refuse, as a later test arms an advise without one.
  const RefHostListenerAction refused[] = {
      {0, &component, 0, &source, nullptr, 0},
      {REFHOST_LISTENER_RELEASE, nullptr, 0, &source, nullptr, 0},
      {REFHOST_LISTENER_ADVISE, &component, 0, nullptr, nullptr, 0},
      {REFHOST_LISTENER_UNADVISE, &component, 0, nullptr, nullptr, 0},
  };
  for (const RefHostListenerAction& action : refused)
    EXPECT_EQ(listener.Arm(&action), 0) << "kind " << action.kind;
  EXPECT_EQ(listener.Arm(nullptr), 0);
  // A refused action that had been kept all the same would run inside this call and leave a note.
  listener.OnTimeUp(1);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(source.notes.empty());
}

TEST(RecordingListener, ArmedActionsRunOnceInsideTheNextCallInTheirOrder) {
  CRecordingListener listener;
  FakeSource source;
  std::vector<std::string> notes;
  FakeComponent component(&notes);
  auto* other = reinterpret_cast<IEventListener*>(&listener);
  const RefHostListenerAction unadvise{REFHOST_LISTENER_UNADVISE, nullptr, 0, &source, other, 0};
  const RefHostListenerAction release{REFHOST_LISTENER_RELEASE, &component, 1, nullptr, nullptr, 0};
  ASSERT_EQ(listener.Arm(&unadvise), 1);
  ASSERT_EQ(listener.Arm(&release), 1);
  EXPECT_TRUE(source.notes.empty() && notes.empty()) << "nothing runs before a call";
  // One call runs everything armed so far, not one action per call.
  listener.OnTimeWarning(3);
  EXPECT_EQ(source.notes, (std::vector<std::string>{"unadvise"}));
  EXPECT_EQ(notes, (std::vector<std::string>{"release 1"}));
  // The second call finds nothing armed, so the notes stay at one each.
  listener.OnTimeWarning(4);
  EXPECT_EQ(source.notes.size(), 1u);
  EXPECT_EQ(notes.size(), 1u);
}

// The listener is called again from inside its own action: that call is
// recorded and does not run the action a second time.
TEST(RecordingListener, ACallFromInsideAnActionRunsNoActionTwice) {
  CRecordingListener listener;
  FakeSource source;
  source.callBack = &listener;
  const RefHostListenerAction advise{REFHOST_LISTENER_ADVISE, nullptr, 0, &source, nullptr, 8};
  ASSERT_EQ(listener.Arm(&advise), 1);
  // OnTimeWarning(1) is recorded, then its action calls Advise with cookie 8, which calls
  // OnTimeUp(8) on the same listener. The outer call comes first in the log, so recording happens
  // before the actions run. The action must also be disarmed before it runs, or the inner call
  // would start it again.
  listener.OnTimeWarning(1);
  EXPECT_EQ(source.notes, (std::vector<std::string>{"advise 8"}));
  std::vector<RefHostListenerCall> calls = RecordedCalls(&listener);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].slot, 1);
  EXPECT_EQ(calls[1].slot, 2);
  EXPECT_EQ(calls[1].argument, 8);
}

}  // namespace
}  // namespace zelvo_test

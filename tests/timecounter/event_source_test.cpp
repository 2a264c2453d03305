// The listener registry through a component made of TComponentBase and the
// listener layer: registration, the order and the snapshot of a notification,
// and listeners that change the registry or release the component while they
// are being notified.
#include <ostream>
#include <utility>
#include <vector>

#include "listener_fixture.h"

namespace zelvo_test {
namespace {

// (slot, argument) pairs. In the expectations Slots{...} stands in parentheses because the
// preprocessor would split its braces at the commas.
typedef std::vector<std::pair<int, int>> Slots;

class EventSourceTest : public ListenerTest {
 protected:
  void SetUp() override {
    ListenerTest::SetUp();
    probe = new CListenerProbe(&journal);
    // The argument is spelled out because TEventSourceLayout is specialised for IListenerProbe,
    // not for the concrete probe class.
    source = EventSourceOf<IListenerProbe>(probe);
  }
  void TearDown() override {
    // Null after a test has given up the probe. The release comes before the base class destroys
    // the listeners, so the registry does not outlive what it points to.
    if (probe != nullptr) probe->Release(0);
    ListenerTest::TearDown();
  }

  void Advise(IRefHostListener* listener, int cookie) {
    source->Advise(AsEventListener(listener), cookie);
  }
  // Released by the listener: the test must not release it again.
  IComponent* Handover() {
    // The pointer is taken before probe is cleared, and clearing it keeps TearDown from releasing
    // a second time. A test that still needs the probe must copy its pointer first.
    IComponent* component = probe->AsComponent();
    probe = nullptr;
    return component;
  }

  CListenerProbe* probe = nullptr;
  IEventSource* source = nullptr;
};

TEST_F(EventSourceTest, AdvisingAListenerTwiceKeepsOneEntryWithTheNewerCookie) {
  IRefHostListener* listener = NewListener();
  Advise(listener, 1);
  Advise(listener, 2);
  ASSERT_EQ(probe->Listeners().size(), 1u);
  EXPECT_EQ(probe->Listeners().begin()->second, 2);
  EXPECT_EQ(probe->Notify(1, 40), 1);
  EXPECT_EQ(SlotsOf(listener), (Slots{{1, 40}}));
}

TEST_F(EventSourceTest, ANullListenerChangesNothing) {
  IRefHostListener* listener = NewListener();
  Advise(listener, 5);
  source->Advise(nullptr, 6);
  EXPECT_EQ(source->Unadvise(nullptr), 0);
  ASSERT_EQ(probe->Listeners().size(), 1u);
  EXPECT_EQ(probe->Listeners().begin()->second, 5);
}

TEST_F(EventSourceTest, UnadviseAnswersHowManyEntriesWent) {
  std::vector<IRefHostListener*> l = NewListeners(2);
  EXPECT_EQ(source->Unadvise(AsEventListener(l[0])), 0) << "never advised";
  Advise(l[0], 1);
  Advise(l[1], 1);
  EXPECT_EQ(source->Unadvise(AsEventListener(l[0])), 1);
  EXPECT_EQ(source->Unadvise(AsEventListener(l[0])), 0) << "already gone";
  EXPECT_EQ(probe->Notify(2, 3), 1);
  EXPECT_TRUE(CallsOf(l[0]).empty());
  EXPECT_EQ(SlotsOf(l[1]), (Slots{{2, 3}}));
}

TEST_F(EventSourceTest, EachListenerHearsTheSlotAndArgumentOnceInAddressOrder) {
  std::vector<IRefHostListener*> l = NewListeners(3);
  // Advised as 2, 0, 1, so a registry that kept the order of registration would fail the sequence
  // checks below.
  for (int i : {2, 0, 1}) Advise(l[static_cast<size_t>(i)], 10 + i);
  EXPECT_EQ(probe->Notify(1, 7), 3);
  EXPECT_EQ(probe->Notify(2, -8), 3);
  for (IRefHostListener* listener : l) EXPECT_EQ(SlotsOf(listener), (Slots{{1, 7}, {2, -8}}));
  EXPECT_LT(CallsOf(l[0])[0].sequence, CallsOf(l[1])[0].sequence);
  EXPECT_LT(CallsOf(l[1])[0].sequence, CallsOf(l[2])[0].sequence);
  // Sequence numbers run across listeners: the last call of the first round comes before the first
  // call of the second.
  EXPECT_LT(CallsOf(l[2])[0].sequence, CallsOf(l[0])[1].sequence);
}

TEST_F(EventSourceTest, OnlySlotsOneAndTwoAreEverCalled) {
  IRefHostListener* listener = NewListener();
  Advise(listener, 1);
  // Slot 0 is the reserved one, and slot 3 of a recording listener is GetCallCount, so calling by
  // raw number would hit an unrelated method.
  for (int slot : {0, 3, -1}) EXPECT_EQ(probe->Notify(slot, 1), 0) << slot;
  EXPECT_TRUE(CallsOf(listener).empty());
}

TEST_F(EventSourceTest, DestructionForgetsTheListenersWithoutCallingThem) {
  std::vector<IRefHostListener*> l = NewListeners(3);
  for (IRefHostListener* listener : l) Advise(listener, 1);
  probe->Release(0);
  probe = nullptr;
  EXPECT_EQ(journal, (std::vector<std::string>{"uninitialise", "destroyed"}));
  for (IRefHostListener* listener : l) EXPECT_TRUE(CallsOf(listener).empty());
}

// Listeners A < B < C by address; one of them unadvises one of them while it
// is being notified.
struct UnadviseCase {
  // Both are indices into the address-sorted listeners; called lists the indices expected to hear
  // the notification, in ascending order.
  int actor;
  int removed;
  std::vector<int> called;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the raw bytes.
void PrintTo(const UnadviseCase& c, std::ostream* out) {
  *out << "listener " << c.actor << " unadvises listener " << c.removed;
}

class UnadviseMeanwhileTest : public EventSourceTest,
                              public ::testing::WithParamInterface<UnadviseCase> {};

TEST_P(UnadviseMeanwhileTest, AListenerGoneBeforeItsTurnIsNotCalled) {
  const UnadviseCase& c = GetParam();
  std::vector<IRefHostListener*> l = NewListeners(3);
  for (IRefHostListener* listener : l) Advise(listener, 1);
  RefHostListenerAction unadvise{REFHOST_LISTENER_UNADVISE,
                                 nullptr,
                                 0,
                                 source,
                                 AsEventListener(l[static_cast<size_t>(c.removed)]),
                                 0};
  ASSERT_EQ(l[static_cast<size_t>(c.actor)]->Arm(&unadvise), 1);
  // With {0, 2, {0, 1}} listener 0 removes 2 during its own call, 1 is still called and 2 is
  // skipped, so the answer is 2. With {2, 0, {0, 1, 2}} listener 0 has had its turn before it is
  // removed, so the answer is 3.
  EXPECT_EQ(probe->Notify(1, 5), static_cast<int>(c.called.size()));
  std::vector<int> called;
  for (int i = 0; i < 3; ++i) {
    const int count = l[static_cast<size_t>(i)]->GetCallCount();
    EXPECT_LE(count, 1) << "listener " << i;
    if (count > 0) called.push_back(i);
  }
  EXPECT_EQ(called, c.called);
  EXPECT_EQ(probe->Listeners().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnadviseMeanwhileTest,
                         ::testing::Values(UnadviseCase{0, 2, {0, 1}},     // A drops C
                                           UnadviseCase{0, 1, {0, 2}},     // A drops B
                                           UnadviseCase{1, 1, {0, 1, 2}},  // B drops itself
                                           UnadviseCase{2, 0, {0, 1, 2}},  // C drops A, called
                                           UnadviseCase{1, 2, {0, 1}}));   // B drops C

TEST_F(EventSourceTest, AListenerAdvisedMeanwhileIsCalledFromTheNextNotificationOn) {
  std::vector<IRefHostListener*> l = NewListeners(4);
  Advise(l[1], 1);
  Advise(l[2], 1);
  // Below and above the one that advises them.
  for (size_t added : {size_t{0}, size_t{3}}) {
    // Both actions are armed on the same listener and run during its one call. A walk over the
    // live, address-ordered registry would still reach l[3] in that round, which the count of 2
    // rules out.
    RefHostListenerAction advise{REFHOST_LISTENER_ADVISE,   nullptr, 0, source,
                                 AsEventListener(l[added]), 9};
    ASSERT_EQ(l[1]->Arm(&advise), 1);
  }
  EXPECT_EQ(probe->Notify(1, 1), 2);
  EXPECT_EQ(l[0]->GetCallCount(), 0);
  EXPECT_EQ(l[3]->GetCallCount(), 0);
  EXPECT_EQ(probe->Listeners().size(), 4u);
  EXPECT_EQ(probe->Notify(2, 2), 4);
  EXPECT_EQ(SlotsOf(l[0]), (Slots{{2, 2}}));
  EXPECT_EQ(SlotsOf(l[3]), (Slots{{2, 2}}));
  EXPECT_EQ(SlotsOf(l[1]), (Slots{{1, 1}, {2, 2}}));
}

TEST_F(EventSourceTest, AListenerAdvisedAgainMeanwhileIsStillCalledOnce) {
  std::vector<IRefHostListener*> l = NewListeners(2);
  Advise(l[0], 1);
  Advise(l[1], 1);
  RefHostListenerAction again{REFHOST_LISTENER_ADVISE, nullptr, 0, source,
                              AsEventListener(l[1]),   4};
  ASSERT_EQ(l[0]->Arm(&again), 1);
  EXPECT_EQ(probe->Notify(1, 3), 2);
  EXPECT_EQ(SlotsOf(l[1]), (Slots{{1, 3}}));
  // The last entry is l[1], the higher address; its cookie went from 1 to 4 while its turn was
  // still to come.
  EXPECT_EQ(probe->Listeners().rbegin()->second, 4);
}

TEST_F(EventSourceTest, AReleaseInsideAGuardedNotificationDeletesWhenTheOperationReturns) {
  std::vector<IRefHostListener*> l = NewListeners(2);
  Advise(l[0], 1);
  Advise(l[1], 1);
  RefHostListenerAction release{
      REFHOST_LISTENER_RELEASE, probe->AsComponent(), 0, nullptr, nullptr, 0};
  ASSERT_EQ(l[0]->Arm(&release), 1);
  // Handover clears probe, so the interface pointer is kept here. It dangles once NotifyGuarded
  // returns; the journal stays readable because the fixture owns it.
  IListenerProbe* main = probe;
  Handover();
  EXPECT_EQ(main->NotifyGuarded(1, 9), 2);
  // Clean-up runs at once inside the listener's call, "returned" is noted while the guard is still
  // open, and deletion follows when it closes.
  EXPECT_EQ(journal, (std::vector<std::string>{"uninitialise", "returned", "destroyed"}));
  EXPECT_EQ(SlotsOf(l[1]), (Slots{{1, 9}})) << "still advised, so still told";
}

// Without a guard of the caller's the delivery itself keeps the component
// alive until it has finished with it.
TEST_F(EventSourceTest, AReleaseInsideAnUnguardedNotificationWaitsForTheDelivery) {
  std::vector<IRefHostListener*> l = NewListeners(3);
  for (IRefHostListener* listener : l) Advise(listener, 1);
  // Two listeners release it: one clean-up, one deletion.
  RefHostListenerAction release{
      REFHOST_LISTENER_RELEASE, probe->AsComponent(), 0, nullptr, nullptr, 0};
  ASSERT_EQ(l[0]->Arm(&release), 1);
  ASSERT_EQ(l[1]->Arm(&release), 1);
  IListenerProbe* main = probe;
  Handover();
  // All three are still called although the first already releases the component, and the count
  // comes back even though the component is gone by then.
  EXPECT_EQ(main->Notify(2, 6), 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"uninitialise", "destroyed"}));
  EXPECT_EQ(SlotsOf(l[2]), (Slots{{2, 6}}));
}

TEST_F(EventSourceTest, TenThousandListenersAreEachCalledOnceInAddressOrder) {
  constexpr int kCount = 10000;
  std::vector<IRefHostListener*> l = NewListeners(kCount);
  for (IRefHostListener* listener : l) Advise(listener, 1);
  ASSERT_EQ(probe->Notify(1, 11), kCount);
  int previous = 0;
  int misordered = 0;
  // Faults are counted rather than expected one by one, so a broken order gives one number instead
  // of thousands of failures.
  int miscounted = 0;
  for (IRefHostListener* listener : l) {
    std::vector<RefHostListenerCall> calls = CallsOf(listener);
    if (calls.size() != 1 || calls[0].slot != 1 || calls[0].argument != 11) {
      ++miscounted;
      // Leaves previous alone: this listener may have no call at all, so there may be no sequence
      // number to compare.
      continue;
    }
    if (calls[0].sequence <= previous) ++misordered;
    previous = calls[0].sequence;
  }
  EXPECT_EQ(miscounted, 0);
  EXPECT_EQ(misordered, 0);
}

}  // namespace
}  // namespace zelvo_test

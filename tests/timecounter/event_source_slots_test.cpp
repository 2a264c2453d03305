// Slot positions of the listener registry's interfaces and where a component
// keeps its IEventSource.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "listener_probe.h"
#include "refhost/recording_listener.h"
#include "slot_of.h"
#include "zelvo/event_source.h"

namespace zelvo_test {
namespace {

TEST(EventSourceSlots, IEventSource) {
  EXPECT_SLOT(IEventSource, Advise, 0);
  EXPECT_SLOT(IEventSource, Unadvise, 1);
  EXPECT_EQ(sizeof(IEventSource), sizeof(void*));
}

// The components call every listener through IEventListener, so its slots
// must be those of the listeners the host implements.
TEST(EventSourceSlots, IEventListenerMatchesTheHostsListeners) {
  EXPECT_SLOT(IEventListener, ReservedEventListener0, 0);
  EXPECT_SLOT(IEventListener, OnNotify1, 1);
  EXPECT_SLOT(IEventListener, OnNotify2, 2);
  EXPECT_EQ(SlotOf(&IEventListener::OnNotify1), SlotOf(&ITimeCounterListener::OnTimeWarning));
  EXPECT_EQ(SlotOf(&IEventListener::OnNotify2), SlotOf(&ITimeCounterListener::OnTimeUp));
  EXPECT_EQ(SlotOf(&IEventListener::OnNotify1), SlotOf(&IMsgBoxListener::OnClose));
  EXPECT_EQ(sizeof(IEventListener), sizeof(void*));
}

TEST(EventSourceSlots, IRefHostListenerFollowsTheListenerSlots) {
  EXPECT_SLOT(IRefHostListener, OnTimeWarning, 1);
  EXPECT_SLOT(IRefHostListener, OnTimeUp, 2);
  EXPECT_SLOT(IRefHostListener, GetCallCount, 3);
  EXPECT_SLOT(IRefHostListener, GetCall, 4);
  EXPECT_SLOT(IRefHostListener, ClearCalls, 5);
  EXPECT_SLOT(IRefHostListener, Arm, 6);
}

TEST(EventSourceSlots, TheProbeInterfaceFollowsIComponent) {
  EXPECT_SLOT(IListenerProbe, Notify, 5);
  EXPECT_SLOT(IListenerProbe, NotifyGuarded, 6);
  EXPECT_SLOT(IListenerProbe, Uninitialise, 7);
}

// Each interface a pointer after the one before, whatever the layer adds.
TEST(EventSourceLayout, IEventSourceLiesWhereTheLayoutSays) {
  std::vector<std::string> journal;
  auto* two = new CListenerProbe(&journal);
  IListenerProbe* main = two;
  EXPECT_EQ(static_cast<void*>(main), static_cast<void*>(two->AsComponent()));
  EXPECT_EQ(EventSourceOf(main), two->AsEventSource());
  EXPECT_EQ(EventSourceOf<IListenerProbe>(nullptr), nullptr);
  two->Release(0);

  auto* three = new CListenerProbe3(&journal);
  IListenerProbe3* main3 = three;
  IListenerProbeData* data = three;
  EXPECT_EQ(reinterpret_cast<char*>(data), reinterpret_cast<char*>(main3) + sizeof(void*));
  EXPECT_EQ(EventSourceOf(main3), three->AsEventSource());
  EXPECT_EQ(data->GetTag(), 7);
  // The registry reached there is the probe's own.
  struct CountingListener final : IEventListener {
    void ReservedEventListener0() override {}
    int OnNotify1(int argument) override { return heard += argument; }
    int OnNotify2(int) override { return 0; }
    int heard = 0;
  } listener;
  IEventSource* source = EventSourceOf(main3);
  source->Advise(&listener, 3);
  EXPECT_EQ(three->Listeners().count(reinterpret_cast<std::uintptr_t>(&listener)), 1u);
  EXPECT_EQ(main3->Notify(1, 9), 1);
  EXPECT_EQ(listener.heard, 9);
  EXPECT_EQ(source->Unadvise(&listener), 1);
  EXPECT_EQ(main3->Notify(1, 9), 0);
  EXPECT_EQ(listener.heard, 9);
  three->Release(0);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"uninitialise", "destroyed", "uninitialise", "destroyed"}));
}

}  // namespace
}  // namespace zelvo_test

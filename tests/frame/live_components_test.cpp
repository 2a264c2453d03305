// The table of live components: auto-release sweeps, the module-empty
// notification, unknown removals, the leak report at unload, concurrent use.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "probe_module_fixture.h"

namespace zelvo_test {
namespace {

using LiveComponentsTest = ProbeModuleTest;

// Components left alive on purpose outlive their module and can never be freed;
// holding them here keeps the leak checker quiet about a leak the test wants.
// Never destroyed, so it still holds them when the checker runs at exit.
std::vector<IComponent*>& g_abandoned = *new std::vector<IComponent*>;

// The value is cut to its low 32 bits and padded to eight digits, so 0x1234 becomes "00001234" and
// -2 becomes "fffffffe". The lower-case form matches the leak report, the upper-case one the
// message about an unknown removal.
std::string Hex8(uintptr_t value, bool upper = false) {
  char text[16];
  std::snprintf(text, sizeof text, upper ? "%08X" : "%08x", static_cast<unsigned>(value));
  return text;
}

// Three components with their addresses in ascending order, as the table sorts them.
std::vector<IProbeComponent*> SortedByAddress(std::vector<IProbeComponent*> probes) {
  // Both sides are converted to IComponent* first, so that the order is that of the base pointer
  // the leak report prints, and then to integers, because `<` on pointers to unrelated objects has
  // no specified result.
  std::sort(probes.begin(), probes.end(), [](IProbeComponent* a, IProbeComponent* b) {
    return reinterpret_cast<uintptr_t>(static_cast<IComponent*>(a)) <
           reinterpret_cast<uintptr_t>(static_cast<IComponent*>(b));
  });
  return probes;
}

// The one marked component sits in the middle of the address order, so the walk must pass over an
// entry both before and after the one it frees. The journal has no "module empty;" because two
// components remain.
TEST_F(LiveComponentsTest, FreeMapReleasesOnlyAutoReleaseComponents) {
  std::vector<IProbeComponent*> probes =
      SortedByAddress({CreateProbe(), CreateProbe(), CreateProbe()});
  for (IProbeComponent* probe : probes) ASSERT_NE(probe, nullptr);
  probes[1]->SetAutoRelease(1);
  FreeMap();
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;");
  EXPECT_EQ(probes[0]->IsAlive(), 1);
  EXPECT_EQ(probes[2]->IsAlive(), 1);
  EXPECT_EQ(CanUnloadNow(), 0);
  probes[0]->Release(0);
  probes[2]->Release(0);
}

TEST_F(LiveComponentsTest, FreeMapSurvivesAReleaseThatRemovesOtherEntries) {
  std::vector<IProbeComponent*> probes =
      SortedByAddress({CreateProbe(), CreateProbe(), CreateProbe()});
  for (IProbeComponent* probe : probes) ASSERT_NE(probe, nullptr);
  for (IProbeComponent* probe : probes) probe->SetAutoRelease(1);
  // Releasing the first takes the last with it, behind the walk's back.
  probes[0]->ReleaseOnUninitialise(probes[2]);
  FreeMap();
  // The journal nests: the first component's clean-up starts, the last one goes completely inside
  // it, then the first is destroyed. The walk goes on to the middle one, whose release empties the
  // table. The ids are all 101, so only this order tells the three apart.
  const std::string once = "uninitialise 101;destroy 101;";
  EXPECT_EQ(Journal(), "uninitialise 101;" + once + "destroy 101;" + once + "module empty;");
  EXPECT_EQ(CanUnloadNow(), 1);
}

// The two refusals differ in the journal. The locked component is not even asked to clean up,
// while the guarded one is uninitialised but not destroyed, which gives the single "uninitialise
// 101;". Returning from FreeMap at all is part of the check, as both stay in the table marked for
// auto-release.
TEST_F(LiveComponentsTest, FreeMapEndsWhenAnAutoReleaseComponentRefusesToGo) {
  IProbeComponent* locked = CreateProbe();
  IProbeComponent* guarded = CreateProbe();
  ASSERT_NE(locked, nullptr);
  ASSERT_NE(guarded, nullptr);
  locked->SetAutoRelease(1);
  locked->SetLocked(1);
  guarded->SetAutoRelease(1);
  guarded->OpenGuard();
  FreeMap();
  EXPECT_EQ(Journal(), "uninitialise 101;");
  EXPECT_EQ(CanUnloadNow(), 0);
  guarded->CloseGuard();
  // Release takes 1 here, where the unlocked components of these tests are released with 0.
  locked->Release(1);
}

// The second sweep shows that the skipped one left both components in the table with their
// auto-release marks intact: they go as soon as the module is safe again, without being marked
// anew.
TEST_F(LiveComponentsTest, FreeMapWhileTheModuleIsUnsafeReleasesNothingAndEnds) {
  IProbeComponent* first = CreateProbe();
  IProbeComponent* second = CreateProbe();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->SetAutoRelease(1);
  second->SetAutoRelease(1);
  ASSERT_EQ(SetDllSafe(0), 0);
  FreeMap();
  EXPECT_EQ(Journal(), "");
  EXPECT_EQ(CanUnloadNow(), 0);
  ASSERT_EQ(SetDllSafe(1), 1);
  FreeMap();
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;uninitialise 101;destroy 101;module empty;");
}

// What another thread got from ZelvoDllCanUnloadNow while the releasing thread
// sat inside a release under the module lock; -1 while it had no answer.
struct CAskFromAnotherThread {
  PFN_ZelvoDllCanUnloadNow canUnload = nullptr;
  // Written by the asking thread while the releasing thread polls it, hence atomic.
  std::atomic<int> answer{-1};
  // A copy taken before the release goes on. The live answer can still arrive later, once the lock
  // is free, and would then hide that the call had waited.
  int answerDuringRelease = -1;
  // Has to be joined before this object goes away: destroying a joinable std::thread ends the
  // process, and the thread writes to `answer`.
  std::thread asker;

  // Static with a context pointer, so that it can be handed over as a plain function; the context
  // must be the CAskFromAnotherThread itself and outlive the release.
  static void During(void* context) {
    auto* self = static_cast<CAskFromAnotherThread*>(context);
    self->asker = std::thread([self] { self->answer = self->canUnload(); });
    // The wait is bounded at 200 naps of 10 ms, about two seconds. If the other thread is stuck on
    // the module lock, this gives up with -1 and lets the release finish, so the test fails
    // instead of hanging.
    for (int waited = 0; waited < 2000 && self->answer.load() == -1; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    self->answerDuringRelease = self->answer.load();
  }
};

TEST_F(LiveComponentsTest, CanUnloadNowAnswersWhileFreeMapHoldsTheLock) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  CAskFromAnotherThread ask;
  ask.canUnload = CanUnloadNow;
  probe->SetAutoRelease(1);
  probe->CallOnUninitialise(&CAskFromAnotherThread::During, &ask);
  FreeMap();
  // Not joinable means the clean-up callback never ran, and join would then throw.
  ASSERT_TRUE(ask.asker.joinable());
  ask.asker.join();
  // The expected answer is 0, not 1, because the component is still alive while its own clean-up
  // runs.
  EXPECT_EQ(ask.answerDuringRelease, 0) << "-1: the call waited for the module lock";
  EXPECT_EQ(CanUnloadNow(), 1);
}

// A clean-up that throws still ends its release, and the walk goes on: nothing
// unwinds into the host, and nothing stays behind for a later walk.
TEST_F(LiveComponentsTest, FreeMapReleasesPastAThrowingCleanUpAndSaysSo) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->SetAutoRelease(1);
  probe->ThrowOnNextUninitialise();
  FreeMap();
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
  EXPECT_EQ(m_capture.Messages(),
            std::vector<std::string>{"Zelvo[Error]: Uninitialise of component 101 failed\n"});
  EXPECT_EQ(CanUnloadNow(), 1);
  ClearJournal();
  FreeMap();
  EXPECT_EQ(Journal(), "");
}

// The sweep's last release empties the table and runs whatever handler is
// installed: none, one that notes it, one that fails while it does. A failure
// ends the sweep with its line and unwinds no further; the table is empty all
// the same.
TEST_F(LiveComponentsTest, FreeMapEmptyingTheTableRunsTheInstalledHandler) {
  struct Case {
    ProbeEmptyHandler handler;
    const char* journal;
    std::vector<std::string> messages;
  };
  // The last two cases have the same journal: the failing handler notes the empty module before it
  // fails, so only the message tells them apart.
  const Case cases[] = {
      {PROBE_EMPTY_NOBODY, "uninitialise 101;destroy 101;uninitialise 101;destroy 101;", {}},
      {PROBE_EMPTY_NOTE,
       "uninitialise 101;destroy 101;uninitialise 101;destroy 101;module empty;",
       {}},
      {PROBE_EMPTY_NOTE_FAIL,
       "uninitialise 101;destroy 101;uninitialise 101;destroy 101;module empty;",
       {"Zelvo[Error]: ZelvoDllFreeMap stopped by a failing release\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    SetEmptyHandler(c.handler);
    IProbeComponent* first = CreateProbe();
    IProbeComponent* second = CreateProbe();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->SetAutoRelease(1);
    second->SetAutoRelease(1);
    FreeMap();
    EXPECT_EQ(Journal(), c.journal);
    EXPECT_EQ(m_capture.Messages(), c.messages);
    EXPECT_EQ(CanUnloadNow(), 1);
    // The module lock came free again: another thread's release goes through.
    IProbeComponent* later = CreateProbe();
    ASSERT_NE(later, nullptr);
    SetEmptyHandler(PROBE_EMPTY_NOTE);
    ClearJournal();
    // The module lock is recursive, so a release on this thread would succeed even if the sweep
    // had left the lock held. A second thread would block, and the join with it.
    std::thread([later] { later->Release(0); }).join();
    EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
    // Journal and messages are emptied so that the next case compares only its own output.
    ClearJournal();
    m_capture.Clear();
  }
}

// Finding the table already empty is not the same as emptying it: the sweep writes no "module
// empty;".
TEST_F(LiveComponentsTest, FreeMapWithNothingAliveDoesNothing) {
  FreeMap();
  EXPECT_EQ(Journal(), "");
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(LiveComponentsTest, OnlyTheLastReleaseNotifiesThatTheModuleIsEmpty) {
  IProbeComponent* first = CreateProbe();
  IProbeComponent* second = CreateProbe();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;");
  second->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;uninitialise 101;destroy 101;module empty;");
}

// The probe goes first, while the factory component is still alive, so that release does not
// notify. The factory's own release then empties the table, yet the journal ends at "destroy 361;"
// although the module can be unloaded.
TEST_F(LiveComponentsTest, TheFactoryComponentGoingLastNotifiesNobody) {
  IProbeComponent* probe = CreateProbe();
  IComponent* factory = Create(ID_PROBE_FACTORY, 0);
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(factory, nullptr);
  probe->Release(0);
  factory->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;uninitialise 361;destroy 361;");
  EXPECT_EQ(CanUnloadNow(), 1);
}

TEST_F(LiveComponentsTest, ReleasingAComponentTheTableNeverHadIsReported) {
  IProbeComponent* tracked = CreateProbe();
  IComponent* untracked = CreateUntracked();
  ASSERT_NE(tracked, nullptr);
  ASSERT_NE(untracked, nullptr);
  // Taken before the release, since the pointer must not be used once the component is destroyed.
  const std::string address = Hex8(reinterpret_cast<uintptr_t>(untracked), true);
  untracked->Release(0);
  EXPECT_EQ(m_capture.Messages(),
            (std::vector<std::string>{"Zelvo[Error]: To remove a component not exist\n",
                                      "Zelvo[Error]: IComponent* = 0x" + address + "\n"}));
  EXPECT_EQ(CanUnloadNow(), 0) << "the tracked component must stay in the table";
  m_capture.Clear();
  tracked->Release(0);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

// The release takes nothing out of the table, but it ends with an empty one, and that is enough
// for the notification.
TEST_F(LiveComponentsTest, AnUnknownRemovalStillNotifiesWhenTheTableIsEmpty) {
  IComponent* untracked = CreateUntracked();
  ASSERT_NE(untracked, nullptr);
  untracked->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
}

TEST_F(LiveComponentsTest, UnloadingReportsEveryComponentStillAliveInAddressOrder) {
  struct Leak {
    IComponent* component;
    int componentId;
    unsigned creatorId;
  };
  // The creator -2 checks that a negative id is reported as its 32-bit pattern, fffffffe.
  std::vector<Leak> leaks = {{CreateProbe(ID_PROBE, 0x1234), ID_PROBE, 0x1234},
                             {CreateProbe(ID_PROBE_FACTORY, -2), ID_PROBE_FACTORY, 0xfffffffe}};
  for (const Leak& leak : leaks) ASSERT_NE(leak.component, nullptr);
  // Allocation order says nothing about address order, so the expected lines are built from the
  // sorted list.
  std::sort(leaks.begin(), leaks.end(), [](const Leak& a, const Leak& b) {
    return reinterpret_cast<uintptr_t>(a.component) < reinterpret_cast<uintptr_t>(b.component);
  });
  const std::string separator =
      "Zelvo[Error]:=================================================================\n";
  std::vector<std::string> expected = {separator,
                                       "Zelvo[Error]:Found leak Zelvo components. Count:2\n"};
  for (const Leak& leak : leaks)
    expected.push_back("Zelvo[Error]:ComponentID:0x" + Hex8(leak.componentId) + " CreatorID:0x" +
                       Hex8(leak.creatorId) + " Pointer:0x" +
                       Hex8(reinterpret_cast<uintptr_t>(leak.component)) + "\n");
  expected.push_back(separator);
  for (const Leak& leak : leaks) g_abandoned.push_back(leak.component);
  m_capture.Clear();
  // The report is written during the unload, so the capture is cleared just before and read just
  // after. From here on the components may only be compared by address, not called, because their
  // code belonged to the module.
  m_module->Unload();
  EXPECT_EQ(m_capture.Messages(), expected);
}

// Both creations return the same object, so the report must count one component, with the second
// creator, 2, in place of 1.
TEST_F(LiveComponentsTest, CreatingAComponentTheTableHoldsOverwritesItsEntry) {
  IComponent* first = Create(ID_PROBE_SHARED, 1);
  ASSERT_NE(first, nullptr);
  IComponent* again = Create(ID_PROBE_SHARED, 2);
  ASSERT_EQ(again, first) << "the shared probe hands out one object";
  g_abandoned.push_back(first);
  const std::string separator =
      "Zelvo[Error]:=================================================================\n";
  const std::vector<std::string> expected = {
      separator, "Zelvo[Error]:Found leak Zelvo components. Count:1\n",
      "Zelvo[Error]:ComponentID:0x" + Hex8(ID_PROBE_SHARED) + " CreatorID:0x" + Hex8(2) +
          " Pointer:0x" + Hex8(reinterpret_cast<uintptr_t>(first)) + "\n",
      separator};
  m_capture.Clear();
  m_module->Unload();
  EXPECT_EQ(m_capture.Messages(), expected);
}

// With no leaks the whole report is left out, separators included, rather than printed with a
// count of 0.
TEST_F(LiveComponentsTest, UnloadingWithNothingAliveReportsNothing) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->Release(0);
  m_capture.Clear();
  m_module->Unload();
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

// Four threads make and release 200 components each, 800 in all. An entry lost or left behind by a
// race would show as a message about an unknown removal or as a module that cannot be unloaded.
TEST_F(LiveComponentsTest, ComponentsCreatedAndReleasedOnManyThreadsAllLeaveTheTable) {
  constexpr int kThreads = 4;
  constexpr int kRounds = 200;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        IComponent* component = Create(ID_PROBE, i);
        if (component == nullptr) {
          ++failures;
          continue;
        }
        component->Release(0);
      }
    });
  }
  // The threads use locals of this test by reference, so they must end before those are read or go
  // out of scope.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(CanUnloadNow(), 1);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

}  // namespace
}  // namespace zelvo_test

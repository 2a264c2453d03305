// The release procedure every component follows, seen through the journal the
// test module's components keep.
#include <gtest/gtest.h>

#include "probe_module_fixture.h"

namespace zelvo_test {
namespace {

using LifecycleTest = ProbeModuleTest;

// 101 is the probe's component id. The last entry appears because no other component is alive once
// this one has been destroyed.
TEST_F(LifecycleTest, ReleaseUninitialisesDeletesAndEmptiesTheModule) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
  EXPECT_EQ(CanUnloadNow(), 1);
}

// The first Release cleans up at once, but the open guard puts off the deletion, so the second
// call still reaches a live object and adds nothing to the journal. After CloseGuard the pointer
// must not be used.
TEST_F(LifecycleTest, AGuardedComponentIsUninitialisedOnceAndDeletedWhenTheGuardCloses) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->OpenGuard();
  probe->Release(0);
  probe->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;");
  EXPECT_EQ(CanUnloadNow(), 0);
  probe->CloseGuard();
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
  EXPECT_EQ(CanUnloadNow(), 1);
}

// Guards are counted. Closing the inner one takes the count from two to one and deletes nothing;
// closing the outer one completes the release.
TEST_F(LifecycleTest, OnlyTheOutermostGuardCompletesTheRelease) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->OpenGuard();
  probe->OpenGuard();
  probe->Release(0);
  probe->CloseGuard();
  EXPECT_EQ(Journal(), "uninitialise 101;");
  probe->CloseGuard();
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
}

TEST_F(LifecycleTest, AGuardWithoutAReleaseLeavesTheComponentAlone) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->OpenGuard();
  probe->CloseGuard();
  EXPECT_EQ(Journal(), "");
  EXPECT_EQ(probe->IsAlive(), 1);
  probe->Release(0);
}

// The journal entry written after the inner Release proves that the object was still alive at that
// point and was destroyed later, as the guarded call ended.
TEST_F(LifecycleTest, AReleaseFromInsideAGuardedCallWaitsForTheCallToReturn) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->ReleaseSelfWhileGuarded(0);
  EXPECT_EQ(Journal(), "uninitialise 101;returned from release;destroy 101;module empty;");
}

// The argument of Release decides: 0 respects the lock and changes nothing, 1 overrides it.
TEST_F(LifecycleTest, ALockedComponentIgnoresAnUnforcedRelease) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->SetLocked(1);
  probe->Release(0);
  EXPECT_EQ(Journal(), "");
  EXPECT_EQ(CanUnloadNow(), 0);
  probe->Release(1);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
}

// Forcing gets past the lock but not the guard: clean-up runs at once and deletion waits for
// CloseGuard.
TEST_F(LifecycleTest, AForcedReleaseOfALockedGuardedComponentCompletesAtTheGuard) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->SetLocked(1);
  probe->OpenGuard();
  probe->Release(1);
  EXPECT_EQ(Journal(), "uninitialise 101;");
  probe->CloseGuard();
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
}

// This setting is stronger than the lock, as even a forced release is ignored. The ignored calls
// aren't remembered either, so a new Release is needed once the flag is back at 1.
TEST_F(LifecycleTest, WhileTheModuleIsUnsafeEveryReleaseIsIgnored) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  ASSERT_EQ(SetDllSafe(0), 0);
  probe->Release(1);
  probe->Release(0);
  EXPECT_EQ(Journal(), "");
  EXPECT_EQ(CanUnloadNow(), 0);
  ASSERT_EQ(SetDllSafe(1), 1);
  probe->Release(0);
  EXPECT_EQ(Journal(), "uninitialise 101;destroy 101;module empty;");
}

// Mapped objects are added as 3, 1, 2 and deleted as 1, 2, 3, so the key decides and not the order
// of adding.
TEST_F(LifecycleTest, ReleaseDeletesMappedObjectsInKeyOrderAndListedOnesWithTheComponent) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->AddOwnedObject(3);
  probe->AddOwnedObject(1);
  probe->KeepOwnedObject(7);
  probe->AddOwnedObject(2);
  probe->OpenGuard();
  probe->Release(0);
  // The map goes with the clean-up; the list stays until the object is deleted.
  EXPECT_EQ(Journal(), "uninitialise 101;delete map 1;delete map 2;delete map 3;");
  probe->CloseGuard();
  EXPECT_EQ(Journal(),
            "uninitialise 101;delete map 1;delete map 2;delete map 3;"
            "destroy 101;delete list 7;module empty;");
}

// The same deletion is logged twice: once for the object replaced under key 4, and once for its
// successor during the release.
TEST_F(LifecycleTest, ReplacingAnOwnedObjectDeletesTheOldOne) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  probe->AddOwnedObject(4);
  probe->AddOwnedObject(4);
  EXPECT_EQ(Journal(), "delete map 4;");
  probe->Release(0);
  EXPECT_EQ(Journal(), "delete map 4;uninitialise 101;delete map 4;destroy 101;module empty;");
}

TEST_F(LifecycleTest, AutoReleaseFlagIsStoredAsGiven) {
  IProbeComponent* probe = CreateProbe();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetAutoRelease(), 0);
  // A value other than 0 or 1 shows that the flag isn't reduced to a yes or no.
  probe->SetAutoRelease(3);
  EXPECT_EQ(probe->GetAutoRelease(), 3);
  probe->SetAutoRelease(0);
  EXPECT_EQ(probe->GetAutoRelease(), 0);
  probe->Release(0);
}

}  // namespace
}  // namespace zelvo_test

// The module lock's life: deleted at process detach, made again on the next use.
#include "frame/module_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace module_lock_test {

// Whether another thread gets the lock while this one holds none.
bool AnotherThreadLocks() {
  std::atomic<bool> locked{false};
  std::thread([&] {
    CModuleLock lock;
    locked = true;
  }).join();
  return locked;
}

TEST(ModuleLock, AfterDeletingTwiceTheNextUseMakesItAgain) {
  {
    CModuleLock lock;
    EXPECT_EQ(g_bLockReady, 1);
  }
  DeleteModuleLock();
  EXPECT_EQ(g_bLockReady, 0);
  DeleteModuleLock();
  {
    CModuleLock outer;
    EXPECT_EQ(g_bLockReady, 1);
    CModuleLock inner;  // recursive, as before
  }
  EXPECT_TRUE(AnotherThreadLocks());
}

}  // namespace module_lock_test

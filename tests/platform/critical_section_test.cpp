/*
 * Checks that a critical section counts its owner's entries and keeps other threads out until
 * every one has been left. Ownership belongs to a thread, so the tests ask from a second thread
 * whether the section is free; the owner's own try would succeed either way. The fixture
 * initialises and deletes the section around each test, and each test must leave it unowned by
 * then.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "zwin/win32.h"

namespace zelvo_test {
namespace {

// Asked from a second thread, so the answer reflects ownership, not recursion.
bool OtherThreadCanEnter(CRITICAL_SECTION& section) {
  bool entered = false;
  std::thread other([&] {
    entered = TryEnterCriticalSection(&section) != FALSE;
    // Left on the same thread that entered, so the probe does not change the state it reports.
    if (entered) LeaveCriticalSection(&section);
  });
  other.join();
  return entered;
}

class CriticalSectionTest : public testing::Test {
 protected:
  void SetUp() override { InitializeCriticalSection(&m_section); }
  void TearDown() override { DeleteCriticalSection(&m_section); }

  CRITICAL_SECTION m_section;
};

// The level is enters plus try-enters minus leaves, and another thread may enter only at zero.
// With 3 enters and 2 leaves one level remains, so the answer is false.
TEST_F(CriticalSectionTest, OwnedUntilEveryEnterIsLeft) {
  struct Case {
    int enters;
    int tryEnters;  // by the owner: each adds a level too
    int leaves;
    bool otherCanEnter;
  };
  const Case cases[] = {
      {0, 0, 0, true}, {1, 0, 0, false}, {1, 0, 1, true}, {3, 0, 1, false}, {3, 0, 2, false},
      {3, 0, 3, true}, {1, 1, 1, false}, {1, 1, 2, true}, {0, 2, 1, false}, {0, 2, 2, true},
  };
  // A lock that is not recursive would hang in the cases below: fail first instead.
  EnterCriticalSection(&m_section);
  BOOL reentered = TryEnterCriticalSection(&m_section);
  if (reentered) LeaveCriticalSection(&m_section);
  LeaveCriticalSection(&m_section);
  ASSERT_EQ(TRUE, reentered) << "the owner cannot enter again";

  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.enters) + " enters, " + std::to_string(c.tryEnters) +
                 " try-enters, " + std::to_string(c.leaves) + " leaves");
    for (int i = 0; i < c.enters; ++i) EnterCriticalSection(&m_section);
    for (int i = 0; i < c.tryEnters; ++i) {
      EXPECT_EQ(TRUE, TryEnterCriticalSection(&m_section)) << "the owner may always re-enter";
    }
    for (int i = 0; i < c.leaves; ++i) LeaveCriticalSection(&m_section);
    EXPECT_EQ(c.otherCanEnter, OtherThreadCanEnter(m_section));
    // Gives back the levels the case left over, so the next one starts from a free section: 3
    // enters and 1 leave need two more here.
    for (int i = c.leaves; i < c.enters + c.tryEnters; ++i) LeaveCriticalSection(&m_section);
  }
}

// Two promises fix the order: the owner holds the section before the try is made, and keeps it
// until the try has answered. No sleeps or timing are involved.
TEST_F(CriticalSectionTest, TryEnterFailsWhileAnotherThreadOwnsIt) {
  std::promise<void> entered;
  std::promise<void> checked;
  std::thread owner([&] {
    EnterCriticalSection(&m_section);
    entered.set_value();
    checked.get_future().wait();
    LeaveCriticalSection(&m_section);
  });
  entered.get_future().wait();
  BOOL whileOwned = TryEnterCriticalSection(&m_section);
  if (whileOwned) LeaveCriticalSection(&m_section);
  checked.set_value();
  owner.join();
  EXPECT_EQ(FALSE, whileOwned);
  EXPECT_EQ(TRUE, TryEnterCriticalSection(&m_section)) << "free again once the owner left";
  LeaveCriticalSection(&m_section);
}

// SetUp has already initialised the section once. The second initialisation must give a working
// lock with no owner, and it is also the one TearDown deletes.
TEST_F(CriticalSectionTest, CanBeInitialisedAgainAfterDelete) {
  EnterCriticalSection(&m_section);
  LeaveCriticalSection(&m_section);
  DeleteCriticalSection(&m_section);
  InitializeCriticalSection(&m_section);
  EXPECT_EQ(TRUE, TryEnterCriticalSection(&m_section));
  EXPECT_FALSE(OtherThreadCanEnter(m_section));
  LeaveCriticalSection(&m_section);
  EXPECT_TRUE(OtherThreadCanEnter(m_section));
}

}  // namespace
}  // namespace zelvo_test

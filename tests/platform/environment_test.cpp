// GetEnvironmentVariableA and SetEnvironmentVariableA, the same cases on both targets:
// the development switches a host sets while its program runs must be seen at once.
#include <gtest/gtest.h>

#include <string>

#include "zwin/win32.h"

namespace zelvo_test {
namespace {

constexpr char kName[] = "ZELVO_PLATFORM_TEST_VARIABLE";

// The variable belongs to the whole process, so it is removed after each test to keep a value from
// reaching the next one.
class EnvironmentTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEnvironmentVariableA(kName, nullptr); }
};

TEST_F(EnvironmentTest, AMissingVariableAnswersZeroAndNotFound) {
  SetEnvironmentVariableA(kName, nullptr);
  char buffer[16] = "untouched";
  // Cleared first so that the error read below must come from this call and not from an earlier
  // one.
  SetLastError(0);
  EXPECT_EQ(GetEnvironmentVariableA(kName, buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
}

struct SizeCase {
  const char* value;
  DWORD size;
  DWORD expected;  // copied length when it fits, else the size needed with the terminator
  bool fits;
};

// A fit answers the length without the terminator, a miss the size needed with it. "abc" in 4
// bytes gives 3, in 3 bytes gives 4; the 14 characters of the longer value give 15. The two are
// told apart by comparing the result with the size passed.
TEST_F(EnvironmentTest, ResultFollowsTheBufferSize) {
  const SizeCase cases[] = {
      {"abc", 16, 3, true}, {"abc", 4, 3, true},  {"abc", 3, 4, false},
      {"abc", 1, 4, false}, {"abc", 0, 4, false}, {"a longer value", 8, 15, false},
  };
  for (const SizeCase& c : cases) {
    ASSERT_TRUE(SetEnvironmentVariableA(kName, c.value));
    char buffer[32] = {};
    // Size 0 goes with a null buffer, the usual way to ask how much room is needed.
    DWORD result = GetEnvironmentVariableA(kName, c.size == 0 ? nullptr : buffer, c.size);
    EXPECT_EQ(result, c.expected) << "value \"" << c.value << "\", size " << c.size;
    if (c.fits) {
      EXPECT_STREQ(buffer, c.value) << "size " << c.size;
    }
  }
}

// The same name is set, changed and removed within one process, so a value cached at the first
// read would fail here.
TEST_F(EnvironmentTest, ChangesAndRemovalsAreSeenAtOnce) {
  char buffer[16] = {};
  ASSERT_TRUE(SetEnvironmentVariableA(kName, "1"));
  EXPECT_EQ(GetEnvironmentVariableA(kName, buffer, sizeof buffer), 1u);
  EXPECT_STREQ(buffer, "1");
  ASSERT_TRUE(SetEnvironmentVariableA(kName, "0"));
  EXPECT_EQ(GetEnvironmentVariableA(kName, buffer, sizeof buffer), 1u);
  EXPECT_STREQ(buffer, "0");
  ASSERT_TRUE(SetEnvironmentVariableA(kName, nullptr));
  SetLastError(0);
  EXPECT_EQ(GetEnvironmentVariableA(kName, buffer, sizeof buffer), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
}

}  // namespace
}  // namespace zelvo_test

// The debugger output allocates nothing, not even for the process's first line:
// the module writes its lines where memory has run out.
#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

// Counted anywhere: on Linux the platform layer is a library of its own.
TEST(DebugOutputAllocation, TheFirstLinesAllocateNothing) {
  ASSERT_EQ(CountOneOwnAllocation(), 1);
  // The first line in this program, then more.
  EXPECT_EQ(CountAllocations([] { OutputDebugStringA("first line\n"); }), 0);
  EXPECT_EQ(CountAllocations([] {
              for (int i = 0; i < 3; ++i) OutputDebugStringA("another line\n");
            }),
            0);
}

}  // namespace
}  // namespace zelvo_test

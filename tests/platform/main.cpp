#include <gtest/gtest.h>

#include <cstring>

#include "platform_test_util.h"

int main(int argc, char** argv) {
#if !defined(_WIN32)
  // The Linux tests start this program again to observe settings read at load.
  if (argc == 3 && std::strcmp(argv[1], zelvo_test::kChildModeFlag) == 0) {
    return zelvo_test::RunChildMode(argv[2]);
  }
#endif
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

# The 32-bit x86 Linux build with clang instead of gcc, on gcc's multilib runtime.
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-linux32.cmake)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)

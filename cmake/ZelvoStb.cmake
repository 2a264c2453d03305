# stb (Debian libstb-dev): header-only, so the same headers serve both targets.
# Only its own folder is added, never the host's /usr/include.
find_path(ZELVO_STB_INCLUDE stb_image.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
add_library(zelvo_stb INTERFACE)
target_include_directories(zelvo_stb SYSTEM INTERFACE ${ZELVO_STB_INCLUDE})

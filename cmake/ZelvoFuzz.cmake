# The fuzz build (preset "fuzz", clang): everything compiled with the fuzzer's
# coverage hooks and the sanitizers, so that code a target links from the
# module's own libraries is guided and checked too. Only the fuzz targets link
# libFuzzer itself (fuzz/CMakeLists.txt).
option(ZELVO_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(ZELVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZELVO_FUZZ needs clang (the fuzz preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Debug for the assertions and the frames; a little optimisation for the speed.
  add_compile_options(-O1)
endif()

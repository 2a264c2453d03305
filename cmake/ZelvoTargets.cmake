# Settings shared by everything we compile ourselves.

set(ZELVO_MODULE_NAME ZelvoUI)

function(zelvo_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # A call through an interface may reach any host's object, so guessing one of
  # our own classes behind it gains nothing; at -O3 GCC would also warn that the
  # guessed class's delete meets the host object's address (-Wfree-nonheap-object).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-devirtualize-speculatively)
  endif()
  target_compile_features(${target} PRIVATE cxx_std_20)
endfunction()

# Unique-symbol binding would keep a library mapped after the last FreeLibrary,
# and with it the process-detach notification. Only GCC binds so; clang never
# emits unique symbols and has no switch for it.
function(zelvo_no_unique_binding target)
  if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()

# A module the host loads: only its listed exports are visible, and on Windows it
# needs no runtime DLL beside it.
#   zelvo_module(<target> DEF <file.def> [MAP <version-script>])
function(zelvo_module target)
  cmake_parse_arguments(ARG "" "DEF;MAP" "" ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    target_sources(${target} PRIVATE ${ARG_DEF})
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
  else()
    zelvo_no_unique_binding(${target})
    if(ARG_MAP)
      target_link_options(${target} PRIVATE -Wl,--version-script=${ARG_MAP} -Wl,--no-undefined)
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ARG_MAP})
    endif()
    set_target_properties(${target} PROPERTIES BUILD_RPATH "$ORIGIN")
  endif()
endfunction()

# Compile options a module's object library needs to match the module.
function(zelvo_module_objects target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
  # Arguments of the many calls through the host's tables stored into a frame
  # reserved once, instead of pushed and popped around each call: i386 paint
  # paths make a host call every few instructions.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -maccumulate-outgoing-args)
  endif()
  zelvo_no_unique_binding(${target})
endfunction()

# MinGW's <windows.h>, which zwin/win32.h is there, parsed once per library
# instead of once per file: it was nearly half of a debug compile of the
# module's files. It defines no min or max for C++, and a file that does not
# include it compiles the same with it.
function(zelvo_windows_header_once target)
  if(WIN32)
    target_precompile_headers(${target} PRIVATE <windows.h>)
  endif()
endfunction()

set(ZELVO_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)

# A program every test program runs under (the memcheck preset's valgrind);
# empty runs them as they are.
set(ZELVO_TEST_LAUNCHER "" CACHE FILEPATH "Program that runs each test program")

# The command that starts the executable target <target> as a test.
function(zelvo_test_command out target)
  if(ZELVO_TEST_LAUNCHER)
    set(${out} ${ZELVO_TEST_LAUNCHER} $<TARGET_FILE:${target}> PARENT_SCOPE)
  else()
    set(${out} ${target} PARENT_SCOPE)
  endif()
endfunction()

# GoogleMock and the standard library, parsed once per program instead of once
# per file; it pays where a program compiles many files on their own.
function(zelvo_test_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE <gmock/gmock.h> <gtest/gtest.h> <algorithm> <array>
                            <cstdint> <cstring> <functional> <map> <memory> <string> <vector>)
endfunction()

# A GoogleTest program registered as one ctest test: a Wine start per test case
# would cost seconds each. Results go to test-results/<name>.xml for the summary.
# Its files are compiled together as one unit, which emits the GoogleTest and
# standard library code they share once instead of once per file (on two cores
# the build's CPU time is its length), so their file-local names must differ;
# SEPARATE compiles each file on its own.
#   zelvo_test(<name> SOURCES ... [LIBS ...] [SEPARATE])
function(zelvo_test name)
  cmake_parse_arguments(ARG "SEPARATE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zelvo_code(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock_main)
  if(ARG_SEPARATE)
    zelvo_test_precompiled_headers(${name})
  else()
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  endif()
  if(WIN32)
    target_link_options(${name} PRIVATE -static)
  else()
    set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN")
  endif()
  zelvo_test_command(program ${name})
  add_test(NAME ${name} COMMAND ${program} --gtest_output=xml:../test-results/${name}.xml
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  if(WIN32)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "WINEPREFIX=${ZELVO_WINEPREFIX};WINEDEBUG=-all")
  endif()
endfunction()

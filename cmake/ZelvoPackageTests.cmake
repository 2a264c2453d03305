# Tests of what ships, run on a finished build (the release presets turn them on):
# install into <build>/prefix, check the installed tree, build the installed
# example against it with find_package and run the example's own tests (the host
# paints, a checker verifies the picture). On Windows also the CPack ZIP and its
# listing; on Linux a parent project that adds this tree with add_subdirectory.
if(NOT ZELVO_INSTALL)
  message(FATAL_ERROR "ZELVO_PACKAGE_TESTS needs ZELVO_INSTALL")
endif()

set(prefix ${PROJECT_BINARY_DIR}/prefix)
set(example ${PROJECT_BINARY_DIR}/example)
set(check_script ${CMAKE_CURRENT_LIST_DIR}/ZelvoPackageCheck.cmake)
set(check_args -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${prefix}
               -DSYSTEM=${CMAKE_SYSTEM_NAME} -DOBJDUMP=${CMAKE_OBJDUMP})
# The example and the parent project are configured afresh with this build's tools.
set(configure_args -DSTEP=configure -DGENERATOR=${CMAKE_GENERATOR} -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}
                   -DBUILD_TYPE=${CMAKE_BUILD_TYPE})

add_test(NAME package_install COMMAND ${CMAKE_COMMAND} ${check_args} -DSTEP=install -P ${check_script})
add_test(NAME package_layout COMMAND ${CMAKE_COMMAND} ${check_args} -DSTEP=layout -P ${check_script})
add_test(NAME package_example_configure
         COMMAND ${CMAKE_COMMAND} ${configure_args} -DSOURCE=${prefix}/share/ZelvoUI/examples
                 -DTREE=${example} -DPREFIX_PATH=${prefix} -P ${check_script})
add_test(NAME package_example_build COMMAND ${CMAKE_COMMAND} --build ${example})
add_test(NAME package_example_tests COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${example} --output-on-failure)
set_tests_properties(package_install PROPERTIES FIXTURES_SETUP zelvo_prefix)
set_tests_properties(package_layout PROPERTIES FIXTURES_REQUIRED zelvo_prefix)
set_tests_properties(package_example_configure PROPERTIES FIXTURES_REQUIRED zelvo_prefix
                                                          FIXTURES_SETUP zelvo_example_tree)
set_tests_properties(package_example_build PROPERTIES FIXTURES_REQUIRED "zelvo_prefix;zelvo_example_tree"
                                                      FIXTURES_SETUP zelvo_example)
set_tests_properties(package_example_tests PROPERTIES FIXTURES_REQUIRED "zelvo_prefix;zelvo_example")

if(WIN32)
  add_test(NAME package_zip COMMAND ${CMAKE_COMMAND} ${check_args} -DSTEP=zip -DCPACK=${CMAKE_CPACK_COMMAND}
                                    -P ${check_script})
else()
  set(parent ${PROJECT_BINARY_DIR}/subproject)
  add_test(NAME subproject_configure
           COMMAND ${CMAKE_COMMAND} ${configure_args} -DSOURCE=${PROJECT_SOURCE_DIR}/tests/subproject
                   -DTREE=${parent} -P ${check_script})
  add_test(NAME subproject_build COMMAND ${CMAKE_COMMAND} --build ${parent})
  set_tests_properties(subproject_configure PROPERTIES FIXTURES_SETUP zelvo_parent)
  set_tests_properties(subproject_build PROPERTIES FIXTURES_REQUIRED zelvo_parent)
  # Tests, demo and packaging turned on from a parent must configure as well.
  add_test(NAME subproject_configure_everything
           COMMAND ${CMAKE_COMMAND} ${configure_args} -DSOURCE=${PROJECT_SOURCE_DIR}/tests/subproject
                   -DTREE=${parent}-everything -DEVERYTHING=ON -P ${check_script})
endif()

# A hung build or Wine start fails its test instead of holding up the run.
get_property(package_tests DIRECTORY PROPERTY TESTS)
foreach(test IN LISTS package_tests)
  if(test MATCHES "^(package_|subproject_)")
    set_tests_properties(${test} PROPERTIES TIMEOUT 900)
  endif()
endforeach()

# Host access: finding the factory, host component pointers, the module-empty
# notification and the component info record.

# A module made of the real frame and host access, with components that hold
# host services.
add_library(HostProbe SHARED host_probe/host_probe.cpp $<TARGET_OBJECTS:zelvo_entry>)
target_link_libraries(HostProbe PRIVATE zelvo_core)
zelvo_code(HostProbe)
zelvo_module(HostProbe DEF ${CMAKE_CURRENT_LIST_DIR}/host_probe/host_probe.def)
set_target_properties(HostProbe PROPERTIES SUFFIX ".dll")

# Factory modules named ZelFact.dll that go wrong, each in a folder of its own.
foreach(kind noexport null)
  add_library(fake_factory_${kind} SHARED fake_factory/fake_factory.cpp)
  target_link_libraries(fake_factory_${kind} PRIVATE zelvo_sdk)
  zelvo_code(fake_factory_${kind})
  zelvo_module(fake_factory_${kind} DEF ${CMAKE_CURRENT_LIST_DIR}/fake_factory/fake_${kind}.def)
  set_target_properties(fake_factory_${kind} PROPERTIES
    OUTPUT_NAME ZelFact SUFFIX ".dll"
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/fake_${kind}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/fake_${kind}
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fake_${kind})
endforeach()
target_compile_definitions(fake_factory_null PRIVATE FAKE_FACTORY_RETURNS_NULL)

set(host_access_deps HostProbe ZelFact fake_factory_noexport fake_factory_null)

zelvo_test(host_access_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/factory_location_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/factory_module_cache_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/factory_unload_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/module_empty_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/path_routines_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zelvo_ptr_test.cpp
  LIBS zelvo_core zelvo_test_support refhost_api)
add_dependencies(host_access_tests ${host_access_deps})
# The same program run from a folder too deep for MAX_PATH to hold its name.
# Linux only: the Windows build keeps to paths Wine's drive Z: spells in full.
if(NOT WIN32)
  add_test(NAME host_directory_long_program_path
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_from_long_folder.sh
                   $<TARGET_FILE:host_access_tests> ${CMAKE_CURRENT_BINARY_DIR}
                   --gtest_filter=PathRoutines.AProgramNameTooLongForMaxPathGivesNoHostDirectory)
  # A skip means the folder was not deep enough: the case did not run.
  set_tests_properties(host_directory_long_program_path PROPERTIES
                       FAIL_REGULAR_EXPRESSION "SKIPPED|0 tests")
endif()

# Its own program: it must start with no factory module loaded.
zelvo_test(component_info_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/component_info_test.cpp
  LIBS zelvo_core zelvo_test_support refhost_api)
add_dependencies(component_info_tests ${host_access_deps})

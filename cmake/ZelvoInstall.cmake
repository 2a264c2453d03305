# What `cmake --install` puts into a prefix, the ZelvoUI CMake package that
# describes it, and the CPack archive made from the same tree:
#
#   Windows: bin/ZelvoUI.dll, bin/ZelFact.dll
#   Linux:   lib/libZelvoUI.so, lib/ZelFact.dll, lib/libzwin32.so (RPATH $ORIGIN, so the
#            two modules find the platform layer beside themselves)
#   both:    include/zelvo, include/refhost, include/zwin, lib/cmake/ZelvoUI,
#            share/ZelvoUI/assets (the demo's pictures), share/ZelvoUI/examples,
#            share/doc/ZelvoUI/components.md
include(CMakePackageConfigHelpers)

set(ZELVO_INSTALL_CMAKEDIR lib/cmake/ZelvoUI)

if(WIN32)
  # Hosts never link the modules, so their import libraries stay out of the
  # package unless asked for by component.
  install(TARGETS ${ZELVO_MODULE_NAME} ZelFact
          RUNTIME DESTINATION bin
          ARCHIVE DESTINATION lib COMPONENT import_libraries EXCLUDE_FROM_ALL)
  set(ZELVO_MODULE_DIR bin)
  set(ZELVO_MODULE_FILE ${ZELVO_MODULE_NAME}.dll)
else()
  set_target_properties(${ZELVO_MODULE_NAME} ZelFact zwin32 PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${ZELVO_MODULE_NAME} ZelFact zwin32 LIBRARY DESTINATION lib)
  set(ZELVO_MODULE_DIR lib)
  set(ZELVO_MODULE_FILE lib${ZELVO_MODULE_NAME}.so)
endif()

# The SDK and the reference host's headers include the platform layer's
# zwin/win32.h on both targets (on Windows it is <windows.h> and GetProcAs).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/zelvo DESTINATION include FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/refhost/include/refhost DESTINATION include
        FILES_MATCHING PATTERN "*.h")
install(FILES ${PROJECT_SOURCE_DIR}/platform/include/zwin/win32.h DESTINATION include/zwin)
if(NOT WIN32)
  # Debugger-output sinks and drive mapping, for Linux hosts.
  install(FILES ${PROJECT_SOURCE_DIR}/platform/include/zwin/linux_ext.h DESTINATION include/zwin)
endif()

install(DIRECTORY ${ZELVO_ASSET_DIR}/ DESTINATION share/ZelvoUI/assets FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/examples/CMakeLists.txt ${PROJECT_SOURCE_DIR}/examples/minimal_host.cpp
              ${PROJECT_SOURCE_DIR}/examples/check_picture.cpp ${PROJECT_SOURCE_DIR}/examples/scene.h
        DESTINATION share/ZelvoUI/examples)
# The reference page is written by its own target, so it may not exist yet.
install(FILES ${PROJECT_SOURCE_DIR}/docs/components.md DESTINATION share/doc/ZelvoUI OPTIONAL)

configure_file(${CMAKE_CURRENT_LIST_DIR}/ZelvoUIConfig.cmake.in ${PROJECT_BINARY_DIR}/ZelvoUIConfig.cmake @ONLY)
# The generated version file also refuses a consumer whose pointers are not 32-bit.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ZelvoUIConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZelvoUIConfig.cmake ${PROJECT_BINARY_DIR}/ZelvoUIConfigVersion.cmake
        DESTINATION ${ZELVO_INSTALL_CMAKEDIR})

set(CPACK_PACKAGE_NAME ZelvoUI)
set(CPACK_PACKAGE_VENDOR "Zelvo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zelvo UI module, its SDK and the reference host")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_VERBATIM_VARIABLES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win32)
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-i686)
endif()
include(CPack)

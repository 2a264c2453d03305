# The steps of the package tests (ZelvoPackageTests.cmake), in script mode:
#
#   cmake -DSTEP=install|layout|zip -DSOURCE_DIR=... -DBINARY_DIR=... -DPREFIX=... -DSYSTEM=...
#         [-DOBJDUMP=...] [-DCPACK=...] -P ZelvoPackageCheck.cmake
#   cmake -DSTEP=configure -DSOURCE=... -DTREE=... -DGENERATOR=... -DTOOLCHAIN=... -DBUILD_TYPE=...
#         [-DPREFIX_PATH=...] [-DEVERYTHING=ON] -P ZelvoPackageCheck.cmake
#
# install: a fresh `cmake --install` into PREFIX. layout: PREFIX holds exactly the
# files a package should, and the modules are self-contained (Linux: RUNPATH
# $ORIGIN; Windows: only system DLLs imported). zip: CPack's ZIP lists exactly the
# same files. configure: a fresh configure of SOURCE into TREE.
cmake_minimum_required(VERSION 3.25)

set(failures 0)
macro(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

# The files a package must hold, relative to its top folder, sorted.
function(expected_files out)
  if(SYSTEM STREQUAL "Windows")
    set(files bin/ZelvoUI.dll bin/ZelFact.dll)
  else()
    set(files lib/libZelvoUI.so lib/ZelFact.dll lib/libzwin32.so include/zwin/linux_ext.h)
  endif()
  list(APPEND files include/zwin/win32.h
       lib/cmake/ZelvoUI/ZelvoUIConfig.cmake lib/cmake/ZelvoUI/ZelvoUIConfigVersion.cmake
       share/ZelvoUI/assets/cards@55.png share/ZelvoUI/assets/digits@10.png
       share/ZelvoUI/assets/signed@22.png share/ZelvoUI/assets/wheel.png
       share/ZelvoUI/assets/item-coin.png share/ZelvoUI/assets/item-emerald.png
       share/ZelvoUI/assets/item-ruby.png share/ZelvoUI/assets/item-sapphire.png
       share/ZelvoUI/examples/CMakeLists.txt share/ZelvoUI/examples/minimal_host.cpp
       share/ZelvoUI/examples/check_picture.cpp share/ZelvoUI/examples/scene.h)
  if(EXISTS ${SOURCE_DIR}/docs/components.md)
    list(APPEND files share/doc/ZelvoUI/components.md)
  endif()
  # Every header of the SDK and of the reference host, subfolders included.
  file(GLOB_RECURSE sdk RELATIVE ${SOURCE_DIR}/include ${SOURCE_DIR}/include/zelvo/*.h)
  file(GLOB refhost RELATIVE ${SOURCE_DIR}/refhost/include ${SOURCE_DIR}/refhost/include/refhost/*.h)
  if(NOT "zelvo/zelvo.h" IN_LIST sdk)
    message(FATAL_ERROR "no SDK headers under ${SOURCE_DIR}/include/zelvo")
  endif()
  list(TRANSFORM sdk PREPEND include/)
  list(TRANSFORM refhost PREPEND include/)
  list(APPEND files ${sdk} ${refhost})
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Names both ways between two sorted lists.
function(compare_lists what expected actual)
  set(missing ${expected})
  set(extra ${actual})
  if(actual)
    list(REMOVE_ITEM missing ${actual})
  endif()
  if(expected)
    list(REMOVE_ITEM extra ${expected})
  endif()
  if(missing)
    list(JOIN missing "\n  " text)
    fail("${what} lacks:\n  ${text}")
  endif()
  if(extra)
    list(JOIN extra "\n  " text)
    fail("${what} holds unexpected files:\n  ${text}")
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

function(objdump_lines file pattern out)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${file} failed")
  endif()
  string(REGEX MATCHALL "${pattern}[^\n]*" lines "${text}")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${PREFIX})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("cmake --install ${BINARY_DIR} failed")
  endif()

elseif(STEP STREQUAL "layout")
  expected_files(expected)
  file(GLOB_RECURSE actual RELATIVE ${PREFIX} LIST_DIRECTORIES false ${PREFIX}/*)
  list(SORT actual)
  compare_lists("${PREFIX}" "${expected}" "${actual}")
  if(SYSTEM STREQUAL "Windows")
    # The package must run on a bare system: no MinGW runtime DLLs beside it.
    foreach(dll ZelvoUI.dll ZelFact.dll)
      objdump_lines(${PREFIX}/bin/${dll} "DLL Name: " imports)
      string(REPLACE "DLL Name: " "" imports "${imports}")
      string(TOUPPER "${imports}" imports)
      if(NOT imports)
        fail("${dll}: no imports read")
      endif()
      list(REMOVE_ITEM imports KERNEL32.DLL USER32.DLL MSVCRT.DLL)
      if(imports)
        fail("${dll} imports ${imports}")
      endif()
    endforeach()
  else()
    # The modules find libzwin32.so beside themselves, wherever the prefix goes.
    foreach(library libZelvoUI.so ZelFact.dll libzwin32.so)
      objdump_lines(${PREFIX}/lib/${library} "  R(UN)?PATH " paths)
      if(NOT paths MATCHES "^ *RUNPATH +\\$ORIGIN *$")
        fail("${library}: run path '${paths}', not only $ORIGIN")
      endif()
    endforeach()
    foreach(library libZelvoUI.so ZelFact.dll)
      objdump_lines(${PREFIX}/lib/${library} "  NEEDED " needed)
      if(NOT needed MATCHES "libzwin32\\.so")
        fail("${library} does not need libzwin32.so: ${needed}")
      endif()
    endforeach()
  endif()

elseif(STEP STREQUAL "zip")
  set(out ${BINARY_DIR}/package-check)
  file(REMOVE_RECURSE ${out})
  execute_process(COMMAND ${CPACK} -G ZIP --config ${BINARY_DIR}/CPackConfig.cmake -B ${out}
                  RESULT_VARIABLE rc)
  file(GLOB zips ${out}/*.zip)
  list(LENGTH zips count)
  if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no single ZIP in ${out} (${zips})")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zips} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot list ${zips}")
  endif()
  string(REPLACE "\n" ";" entries "${listing}")
  list(FILTER entries EXCLUDE REGEX "(^$|/$)")
  # One top folder, named like the archive.
  get_filename_component(top ${zips} NAME_WLE)
  string(LENGTH "${top}/" skip)
  set(files "")
  foreach(entry IN LISTS entries)
    string(SUBSTRING "${entry}" 0 ${skip} head)
    if(head STREQUAL "${top}/")
      string(SUBSTRING "${entry}" ${skip} -1 entry)
      list(APPEND files "${entry}")
    else()
      fail("${zips} has ${entry} outside ${top}/")
    endif()
  endforeach()
  list(SORT files)
  expected_files(expected)
  compare_lists("${zips}" "${expected}" "${files}")
  list(LENGTH files count)
  message(STATUS "${zips}: ${count} files")

elseif(STEP STREQUAL "configure")
  file(REMOVE_RECURSE ${TREE})
  set(args -S ${SOURCE} -B ${TREE} -G ${GENERATOR} --toolchain ${TOOLCHAIN} -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
  if(DEFINED PREFIX_PATH)
    list(APPEND args -DCMAKE_PREFIX_PATH=${PREFIX_PATH})
  endif()
  if(EVERYTHING)
    list(APPEND args -DZELVO_BUILD_TESTS=ON -DZELVO_BUILD_DEMO=ON -DZELVO_INSTALL=ON)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("configuring ${SOURCE} into ${TREE} failed")
  endif()

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${STEP}: ${failures} failed checks")
endif()

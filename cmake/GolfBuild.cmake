# golf_include_root(TARGET SCOPE FOLDER...): gives the target an include root of its own in the build tree,
# build/include/<target>, holding one link per source folder it owns (build/include/golf_engine_core/engine/core
# -> engine/core). A library publishes its root to whoever links it. Nothing puts the source root on the include
# path, so `#include "engine/physics/..."` is found only by targets that link the physics library: an include in
# the wrong direction does not compile (tests/build checks that it does not).
function(golf_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${folder})
    cmake_path(GET rel PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${rel} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# golf_library(NAME FOLDERS folder... [EXCLUDE folder...] [LINKS lib...]): a static library of every .cpp in its
# folders and below, except under EXCLUDE (a subfolder that is a library of its own), with its include root; LINKS
# are the libraries it uses, and their headers are all it may include.
function(golf_library name)
  cmake_parse_arguments(L "" "" "FOLDERS;EXCLUDE;LINKS" ${ARGN})
  set(sources)
  foreach(folder ${L_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder ${L_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  golf_include_root(${name} PUBLIC ${L_FOLDERS})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()

# golf_add_test(NAME LABEL label SOURCES a.cpp ... LIBS lib ...)
# Builds one GoogleTest executable and registers its cases with CTest under the subsystem label,
# so that `ctest -L play` runs one subsystem's tests. It may include its own tests/ folder and tests/support.
include(GoogleTest)
function(golf_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  golf_include_root(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
  # Tests that start our executables or read content find them here, whichever build tree runs them.
  target_compile_definitions(${name} PRIVATE GOLF_BIN_DIR="${CMAKE_BINARY_DIR}/bin" GOLF_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

# golf_add_folder_tests(LABEL LIBS lib ...): one test executable per tests/ folder, from every .cpp in it.
function(golf_add_folder_tests label)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  golf_add_test(${label}_tests LABEL ${label} SOURCES ${sources} LIBS ${T_LIBS})
endfunction()

# golf_add_subfolders(): adds every subfolder of the current folder that has a CMakeLists.txt.
function(golf_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

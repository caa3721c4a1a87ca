# golf_add_test(NAME LABEL label SOURCES a.cpp ... LIBS lib ...)
# Builds one GoogleTest executable and registers its cases with CTest under the subsystem label,
# so that `ctest -L play` runs one subsystem's tests.
include(GoogleTest)
function(golf_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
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

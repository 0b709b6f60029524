# Test tiers.
#   mouse_native_test:  GoogleTest program of the portable core, built and run
#                       natively (sanitizers on).
#   mouse_windows_test: GoogleTest program cross-built for Windows and run by
#                       ctest under Wine (see scripts/wine-session.sh), one
#                       ctest test for the whole program; PROPERTIES adds
#                       test properties (a fixture, say).
include(GoogleTest)

if(WIN32)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(MOUSE_GTEST_LIBS gtest gmock gtest_main)
else()
  find_package(GTest REQUIRED)
  set(MOUSE_GTEST_LIBS GTest::gtest GTest::gmock GTest::gtest_main)
endif()

set(MOUSE_TEST_TIMEOUT 120 CACHE STRING "Seconds one native test may run before ctest stops it")
set(MOUSE_WINDOWS_PROGRAM_TIMEOUT 900 CACHE STRING
  "Seconds one Windows test program (all its cases) may run before ctest stops it")

function(mouse_native_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(WIN32)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${MOUSE_GTEST_LIBS} mouse_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${MOUSE_TEST_TIMEOUT} LABELS native)
endfunction()

function(mouse_windows_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;DEPENDS;PROPERTIES" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${MOUSE_GTEST_LIBS} mouse_warnings)
  target_compile_definitions(${name} PRIVATE MOUSE_DIST_DIR="${MOUSE_DIST_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  # One ctest test runs the whole program: under Wine every start of a
  # program costs about a second, which per test case would be most of the
  # tier's time. The program's output names every case and its result.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${MOUSE_WINDOWS_PROGRAM_TIMEOUT} LABELS windows ${T_PROPERTIES})
endfunction()

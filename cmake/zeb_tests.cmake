# How every test target is built and every ctest test is registered.
#
# Test code builds at -O0 with line tables only (-g1: a failure's stack
# still names files and lines): it is compiled far more often than it runs,
# and what it drives (the program libraries and the programs the end-to-end
# tests start) keeps the build type's optimization and debug information, as
# users get it.
#
# Every test gets a TIMEOUT from its label, so a test that hangs ends with a
# report instead of holding the run.

set(ZEB_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests)

# Seconds a test of each label may take. The slowest test of a label takes a
# fraction of this even on two busy cores.
set(ZEB_TIMEOUT_unit 60)
set(ZEB_TIMEOUT_unit_unsanitized 60)
set(ZEB_TIMEOUT_spooler 90)
set(ZEB_TIMEOUT_e2e 120)
set(ZEB_TIMEOUT_content 60)
set(ZEB_TIMEOUT_package 300)

function(zeb_test_timeout out label)
  if(NOT DEFINED ZEB_TIMEOUT_${label})
    message(FATAL_ERROR "test label ${label} has no timeout in zeb_tests.cmake")
  endif()
  set(${out} ${ZEB_TIMEOUT_${label}} PARENT_SCOPE)
endfunction()

# Compiler settings of a target made of test code.
function(zeb_test_code target)
  target_compile_options(${target} PRIVATE -O0 -g1)
endfunction()

# Google Test's header, precompiled once and used by every test executable
# (they all build with the same flags, which a precompiled header needs).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zeb_gtest_pch.cpp CONTENT "")
add_library(zeb_gtest_pch STATIC ${CMAKE_BINARY_DIR}/zeb_gtest_pch.cpp)
target_link_libraries(zeb_gtest_pch PRIVATE zeb_test_support GTest::gtest)
target_precompile_headers(zeb_gtest_pch PRIVATE <gtest/gtest.h>)
zeb_test_code(zeb_gtest_pch)

# A static library of test code shared by several test targets (a fixture, a
# harness), compiled once, and only for a build that has a test using it.
function(zeb_test_library name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${T_SOURCES})
  target_link_libraries(${name} PUBLIC ${T_LIBS} zeb_test_support)
  zeb_test_code(${name})
endfunction()

# Golden screens of the memory backend, for any in-process test.
zeb_test_library(zeb_golden_screen
  SOURCES ${CMAKE_SOURCE_DIR}/tests/support/golden_screen.cpp
  LIBS zeb_platform_memory zeb_terminal_codes GTest::gtest)

# A Google Test executable in the tests folder, its tests registered with
# the label's timeout.
function(zeb_gtest_target name label)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zeb_test_support
    GTest::gtest GTest::gtest_main)
  zeb_test_code(${name})
  target_precompile_headers(${name} REUSE_FROM zeb_gtest_pch)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${ZEB_TEST_BIN_DIR})
  zeb_test_timeout(timeout ${label})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30
    PROPERTIES LABELS ${label} TIMEOUT ${timeout} ${T_PROPERTIES})
endfunction()

# An in-process test on the memory backend. Its tests carry the label "unit",
# by which the sanitizer build runs them (ctest -L '^unit$') and the target
# unit_tests builds them. A build configured with ZEB_UNIT_TESTS=OFF has
# none of them (the test command runs them in the sanitizer build only).
# LABEL gives another label to a test that needs more than its own process,
# such as a print spooler, or that the sanitizers cannot run
# (unit_unsanitized); such a test is in every build.
option(ZEB_UNIT_TESTS "Build and register the in-process unit tests" ON)
function(zeb_unit_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(T_LABEL STREQUAL "unit" AND NOT ZEB_UNIT_TESTS)
    return()
  endif()
  zeb_gtest_target(${name} ${T_LABEL}
    SOURCES ${T_SOURCES}
    LIBS ${T_LIBS} zeb_platform_memory)
  if(T_LABEL STREQUAL "unit")
    add_dependencies(unit_tests ${name})
  endif()
endfunction()

# An end-to-end test: real programs on a pseudo-terminal (or run as a
# teacher runs them). PROGRAMS are the targets it starts, built before it
# where this build has them; PROPERTIES go to each of its tests.
function(zeb_e2e_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROGRAMS;PROPERTIES" ${ARGN})
  zeb_gtest_target(${name} e2e
    SOURCES ${T_SOURCES}
    LIBS ${T_LIBS}
    PROPERTIES ${T_PROPERTIES})
  foreach(program ${T_PROGRAMS})
    if(TARGET ${program})
      add_dependencies(${name} ${program})
    endif()
  endforeach()
endfunction()

# A test that is a command (a script, a checker run on files).
function(zeb_command_test name label)
  zeb_test_timeout(timeout ${label})
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${timeout})
endfunction()

# Test builds. CORVEL_FUZZ (root CMakeLists) adds the libFuzzer harnesses of fuzz/; see scripts/fuzz.sh.

# corvel_add_tests(<name> SOURCES <files...> LIBS <targets...> [SLOW <Suite.Test...>])
# One GoogleTest executable per area; every test runs headless (SDL dummy drivers) with the source
# tree's resources and the build's generated sounds (tests/TestEnvironment.cpp), and links the shared
# test support (tests/support). Tests named under SLOW (whole-content checks that take minutes under
# the sanitizers) get the label "slow", which `scripts/test.sh --asan` leaves out unless --all.
include(GoogleTest)

# One precompiled header for every test executable: reading GoogleTest and the standard library
# takes a third of a test file's compile time. Its target carries the flags the tests share, as the
# compilers require of a header they reuse.
function(corvel_test_flags target)
  # _REENTRANT comes with SDL's flags; every test defines it so that those with and without SDL
  # read the same header.
  target_compile_definitions(${target} PRIVATE CORVEL_SOURCE_DATA="${CORVEL_DATA_DIR}"
    CORVEL_TEST_RESOURCES="${CORVEL_DATA_DIR}:${CMAKE_BINARY_DIR}/generated" _REENTRANT)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # With the header precompiled, GCC 12 takes std::string's own inlined copies for overruns
    # and overflows ("literal" + std::string(n, ' ') is out of the bounds [0, 32]); its system-header exemption
    # no longer applies there.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  if(CORVEL_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang 14 cannot emit the function-type check for a coroutine under coverage hooks ("Cannot
    # represent a difference across sections"); the tests' coroutines go without that one check.
    target_compile_options(${target} PRIVATE -fno-sanitize=function)
  endif()
endfunction()
# tests/CMakeLists.txt makes it once, before the test folders.
function(corvel_add_test_headers)
  add_library(corvel_test_headers OBJECT ${CMAKE_SOURCE_DIR}/tests/support/PrecompiledTestHeaders.cpp)
  target_link_libraries(corvel_test_headers PRIVATE GTest::gtest)
  corvel_test_flags(corvel_test_headers)
  target_precompile_headers(corvel_test_headers PRIVATE <gtest/gtest.h> <algorithm> <cmath>
    <filesystem> <fstream> <functional> <map> <memory> <optional> <sstream> <string> <vector>)
endfunction()

function(corvel_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;SLOW" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvel_test_support GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp)
  corvel_test_flags(${name})
  target_precompile_headers(${name} REUSE_FROM corvel_test_headers)
  add_dependencies(${name} corvel_test_headers)
  if(ARG_SLOW)
    list(JOIN ARG_SLOW ":" slow)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${slow}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${slow}" PROPERTIES LABELS slow)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

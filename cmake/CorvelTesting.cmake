# Test builds. CORVEL_FUZZ (root CMakeLists) adds the libFuzzer harnesses of fuzz/; see scripts/fuzz.sh.

# corvel_add_tests(<name> SOURCES <files...> LIBS <targets...> [SLOW <Suite.Test...>])
# One GoogleTest executable per area; every test runs headless (SDL dummy drivers) with the source
# tree's resources and the build's generated sounds (tests/TestEnvironment.cpp), and links the shared
# test support (tests/support). Tests named under SLOW (whole-content checks that take minutes under
# the sanitizers) get the label "slow", which `scripts/test.sh --asan` leaves out unless --all.
include(GoogleTest)
function(corvel_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;SLOW" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvel_test_support GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE CORVEL_SOURCE_DATA="${CORVEL_DATA_DIR}")
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp)
  if(CORVEL_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang 14 cannot emit the function-type check for a coroutine under coverage hooks ("Cannot
    # represent a difference across sections"); the tests' coroutines go without that one check.
    target_compile_options(${name} PRIVATE -fno-sanitize=function)
  endif()
  target_compile_definitions(${name} PRIVATE
    CORVEL_TEST_RESOURCES="${CORVEL_DATA_DIR}:${CMAKE_BINARY_DIR}/generated")
  if(ARG_SLOW)
    list(JOIN ARG_SLOW ":" slow)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${slow}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${slow}" PROPERTIES LABELS slow)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

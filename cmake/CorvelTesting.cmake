# corvel_add_tests(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per area; every test runs headless (SDL dummy drivers) with the source
# tree's resources and the build's generated sounds (tests/TestEnvironment.cpp), and links the shared
# test support (tests/support).
include(GoogleTest)
function(corvel_add_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} corvel_test_support GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE CORVEL_SOURCE_DATA="${CORVEL_DATA_DIR}")
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/TestEnvironment.cpp)
  target_compile_definitions(${name} PRIVATE
    CORVEL_TEST_RESOURCES="${CORVEL_DATA_DIR}:${CMAKE_BINARY_DIR}/generated")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

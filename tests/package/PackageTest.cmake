# Makes the .deb from the build with CPack, then runs the distribution checks on it.
#   cmake -DBUILD=<build folder> -DSOURCE=<source folder> -P PackageTest.cmake
file(REMOVE_RECURSE ${BUILD}/package)
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "cpack failed:\n${out}\n${err}")
endif()
file(GLOB debs ${BUILD}/package/corvel_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${BUILD}/package, found: ${debs}")
endif()
execute_process(COMMAND ${SOURCE}/scripts/check-package.sh ${debs} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the package checks failed")
endif()

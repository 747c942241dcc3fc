# Installs the build into a stage and runs the installed kxtool from there,
# as a user who put it on the path would: it must find the installed
# library and check a set.
# -DBUILD_DIR= -DSTAGE= -DSOURCE_DIR=
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install exited with ${rc}")
endif()
set(kxtool ${STAGE}/bin/kxtool${CMAKE_EXECUTABLE_SUFFIX})
if(NOT EXISTS ${kxtool})
  message(FATAL_ERROR "no ${kxtool} installed")
endif()
# Nothing of the build may be on the library path.
set(ENV{LD_LIBRARY_PATH} "")
execute_process(COMMAND ${kxtool} check ${SOURCE_DIR}/examples/share
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "6 files of configurations 1 and 2 checked")
  message(FATAL_ERROR "the installed kxtool exited with ${rc}:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${STAGE})

# kxtool check --format sarif on the example sets, validated by Microsoft's
# SARIF multitool (scripts/sarif-multitool.sh installs it into the build
# tree): it must report no error and no warning. Without the multitool the
# test says so and ctest counts it as skipped.
set(multitool ${MULTITOOL_DIR}/node_modules/.bin/sarif-multitool)
if(NOT EXISTS ${multitool})
  message("sarif-multitool: not installed in ${MULTITOOL_DIR}; "
          "make sarif-check installs it")
  return()
endif()
find_program(npx npx REQUIRED)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# A set with a file missing and one that is not XML, beside the examples.
file(COPY ${SOURCE_DIR}/examples/share/kxziziziro_001.xml
     DESTINATION ${WORK_DIR}/broken)
file(WRITE ${WORK_DIR}/broken/kxziziziro_mcr_001.xml "<kxziziziro_mcr><pages>")
foreach(set IN ITEMS examples/share examples/bad examples/changed broken)
  string(REPLACE "/" "_" name ${set})
  set(directory ${SOURCE_DIR}/${set})
  if(set STREQUAL "broken")
    set(directory ${WORK_DIR}/broken)
  endif()
  execute_process(
    COMMAND ${EMULATOR} ${KXTOOL} check ${directory} -n 1 --format sarif
    OUTPUT_FILE ${WORK_DIR}/${name}.sarif RESULT_VARIABLE status)
  if(NOT status MATCHES "^[012]$")
    message(FATAL_ERROR "kxtool check ${set} --format sarif: ${status}")
  endif()
  execute_process(
    COMMAND ${npx} --prefix ${MULTITOOL_DIR} --no-install sarif-multitool
            validate ${name}.sarif
            -o ${name}.validation.sarif --log ForceOverwrite
    WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR report MATCHES ": (error|warning) [A-Z]+[0-9]+")
    message(FATAL_ERROR "sarif-multitool validate ${set}: ${status}\n${report}")
  endif()
  message(STATUS "${set}: valid SARIF 2.1.0, no error and no warning")
endforeach()

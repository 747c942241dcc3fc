# Runs kxz_generate as a user would: GENERATE is the program, EMULATOR what
# runs it on this host (empty, or wine for a Windows build), DIR a scratch
# directory that the test removes first.
function(run expected_status)
  execute_process(COMMAND ${EMULATOR} ${GENERATE} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "kxz_generate ${ARGN}: exit ${status}, not "
                        "${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(0 --help)
if(NOT out MATCHES "^usage: kxz_generate DIR SCALE")
  message(FATAL_ERROR "--help printed no usage on standard output: ${out}")
endif()

run(2 ${DIR} 0)

file(REMOVE_RECURSE ${DIR})
run(0 ${DIR}/new/set 1 7)
if(NOT EXISTS ${DIR}/new/set/kxziziziro_chains_007.xml)
  message(FATAL_ERROR "no files in the new directory ${DIR}/new/set")
endif()

file(WRITE ${DIR}/file "")
run(1 ${DIR}/file 1)

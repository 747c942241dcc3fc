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
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A mistake on the command line: exit 2, and the first line of standard
# error says what is wrong before the usage follows.
function(usage_error expected)
  run(2 ${ARGN})
  string(REGEX MATCH "^[^\n]*" first "${err}")
  if(NOT first STREQUAL "kxz_generate: ${expected}")
    message(FATAL_ERROR "kxz_generate ${ARGN}: first line \"${first}\", "
                        "not \"kxz_generate: ${expected}\"")
  endif()
  if(NOT err MATCHES "\nusage: kxz_generate DIR SCALE")
    message(FATAL_ERROR "kxz_generate ${ARGN}: no usage after the problem")
  endif()
endfunction()

run(0 --help)
if(NOT out MATCHES "^usage: kxz_generate DIR SCALE")
  message(FATAL_ERROR "--help printed no usage on standard output: ${out}")
endif()

usage_error("DIR and SCALE are missing")
usage_error("SCALE is missing" abc)
usage_error("SCALE \"abc\" is not a number from 1 to 100000" ${DIR} abc)
usage_error("SCALE \"0\" is not a number from 1 to 100000" ${DIR} 0)
usage_error("SCALE \"100001\" is not a number from 1 to 100000" ${DIR} 100001)
usage_error("SCALE \"+5\" is not a number from 1 to 100000" ${DIR} +5)
usage_error("NUMBER \"-1\" is not a number from 0 to 4294967295" ${DIR} 1 -1)
usage_error("NUMBER \"4294967296\" is not a number from 0 to 4294967295"
            ${DIR} 1 4294967296)
usage_error("one argument too many: x" ${DIR} 1 2 x)
usage_error("unknown option --scale=1" --scale=1)

file(REMOVE_RECURSE ${DIR})
run(0 ${DIR}/new/set 1 7)
if(NOT EXISTS ${DIR}/new/set/kxziziziro_chains_007.xml)
  message(FATAL_ERROR "no files in the new directory ${DIR}/new/set")
endif()

file(WRITE ${DIR}/file "")
run(1 ${DIR}/file 1)
if(NOT err MATCHES "^kxz_generate: cannot make the directory .*/file: .")
  message(FATAL_ERROR "no reason for the directory that is a file: ${err}")
endif()

# A directory where a file of the set cannot be written, for root too: the
# name is taken by a directory. The message names the file and the system's
# reason.
file(MAKE_DIRECTORY ${DIR}/taken/kxziziziro_mcr_001.xml)
run(1 ${DIR}/taken 1)
if(NOT err MATCHES
   "^kxz_generate: cannot write the files into [^\n]*/taken: [^\n]*/taken/kxziziziro_mcr_001.xml: [A-Za-z]")
  message(FATAL_ERROR "no file and reason for the unwritable set: ${err}")
endif()

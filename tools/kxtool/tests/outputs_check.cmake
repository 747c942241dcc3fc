# Runs kxtool on every line of outputs/cases.txt and compares what it prints
# on each stream, and its exit status, byte for byte with the recorded runs
# in outputs/expected. With -DRECORD=ON it writes those records instead. A
# record over 64 KiB is kept as its MD5 digest, NAME.md5.
# -DKXTOOL= [-DEMULATOR=what runs the programs in a cross build]
# -DGENERATE=kxz_generate -DSOURCE_DIR= -DWORK_DIR= [-DRECORD=ON]
set(outputs ${SOURCE_DIR}/tools/kxtool/tests/outputs)
set(expected ${outputs}/expected)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/examples ${WORK_DIR}/runs)
foreach(set IN ITEMS share bad changed scenarios)
  file(COPY ${SOURCE_DIR}/examples/${set} DESTINATION ${WORK_DIR}/examples)
endforeach()
execute_process(COMMAND ${EMULATOR} ${GENERATE} generated 1
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kxz_generate exited with ${rc}")
endif()

# The locale is the C one, as a locale of the machine would change how a
# PIN outside ASCII is read.
set(ENV{LC_ALL} C)
file(STRINGS ${outputs}/cases.txt lines)
set(failed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  separate_arguments(words UNIX_COMMAND "${line}")
  list(POP_FRONT words name)
  set(input ${outputs}/empty.txt)
  if(words MATCHES "^<([^;]*)")
    set(input ${outputs}/${CMAKE_MATCH_1})
    list(POP_FRONT words)
  endif()
  execute_process(COMMAND ${EMULATOR} ${KXTOOL} ${words}
                  WORKING_DIRECTORY ${WORK_DIR} INPUT_FILE ${input}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(run ${WORK_DIR}/runs/${name}.txt)
  file(WRITE ${run} "exit ${rc}\n--- stdout\n${out}--- stderr\n${err}")
  file(SIZE ${run} size)
  file(MD5 ${run} digest)
  if(RECORD)
    file(REMOVE ${expected}/${name}.txt ${expected}/${name}.md5)
    if(size GREATER 65536)
      file(WRITE ${expected}/${name}.md5 "${digest}\n")
    else()
      file(COPY ${run} DESTINATION ${expected})
    endif()
    continue()
  endif()
  if(EXISTS ${expected}/${name}.md5)
    file(READ ${expected}/${name}.md5 recorded)
    string(STRIP "${recorded}" recorded)
    if(NOT digest STREQUAL recorded)
      list(APPEND failed ${name})
    endif()
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${run}
                            ${expected}/${name}.txt
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      list(APPEND failed ${name})
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "kxtool's output differs from the record for: "
                      "${failed}\n(this run: ${WORK_DIR}/runs, the record: "
                      "${expected})")
endif()

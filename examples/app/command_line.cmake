# kxz_app's command line as a user meets it: --help on standard output with
# status 0, a configuration number that is not a number a usage error
# (status 2), and a local directory that cannot be made named with the
# system's reason, the program stopping before any download (status 1).
# -DAPP= [-DEMULATOR=what runs it in a cross build] -DSHARE= -DWORK_DIR=
file(MAKE_DIRECTORY ${WORK_DIR})
# A file where a directory would have to be made: no directory can be made
# inside it.
file(WRITE ${WORK_DIR}/a-file "")

# expect(status stdout-regex stderr-regex ARGS...)
function(expect status out err)
  execute_process(COMMAND ${EMULATOR} ${APP} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout
                  ERROR_VARIABLE stderr)
  set(run "kxz_app ${ARGN}: status ${rc}\nstdout:\n${stdout}\nstderr:\n${stderr}")
  if(NOT rc EQUAL status)
    message(FATAL_ERROR "expected status ${status}; ${run}")
  endif()
  if(NOT stdout MATCHES "${out}")
    message(FATAL_ERROR "stdout does not match \"${out}\"; ${run}")
  endif()
  if(NOT stderr MATCHES "${err}")
    message(FATAL_ERROR "stderr does not match \"${err}\"; ${run}")
  endif()
endfunction()

expect(0 "^usage: kxz_app SHARE LOCAL_DIR \\[NUMBER \\[RELOAD\\]\\].*Exit status" "^$"
       --help)
expect(0 "^usage: kxz_app" "^$" -h)
expect(2 "^$" "^usage: kxz_app" ${SHARE})
expect(2 "^$" "^kxz_app: NUMBER \"abc\" is not a configuration number\nusage: "
       ${SHARE} ${WORK_DIR}/local abc)
expect(2 "^$" "^kxz_app: NUMBER \"1x\" is not a configuration number"
       ${SHARE} ${WORK_DIR}/local 1x)
expect(2 "^$" "^kxz_app: RELOAD \"two\" is not a configuration number"
       ${SHARE} ${WORK_DIR}/local 1 two)
foreach(signed -1 " 3")
  expect(2 "^$" "^kxz_app: NUMBER \"${signed}\" is not a configuration number"
         ${SHARE} ${WORK_DIR}/local "${signed}")
endforeach()
expect(2 "^$" "^usage: kxz_app" ${SHARE} ${WORK_DIR}/local 1 2 3)
expect(1 "^$"
       "^kxz_app: cannot make the local directory [^\n]*a-file/local: [^ \n][^\n]*\n$"
       ${SHARE} ${WORK_DIR}/a-file/local)

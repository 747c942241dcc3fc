# Runs kxz_bench as a user would: BENCH is the program; KXTOOL is 1 when it
# was built with the kxtool pairs.
function(bench)
  execute_process(COMMAND ${BENCH} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kxz_bench ${ARGN}: exit ${status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# --help: the program's own flag and Google Benchmark's, on standard output.
bench(--help)
foreach(flag --kxz_markdown=FILE --benchmark_filter --benchmark_list_tests
             --benchmark_repetitions --benchmark_out)
  string(FIND "${out}" "${flag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "kxz_bench --help does not mention ${flag}:\n${out}")
  endif()
endforeach()

# The filter, as --benchmark_list_tests shows what it selects: each row is
# a filter, the names it must list and the names it must not, "," between
# names.
if(KXTOOL)
  set(cases
    "Md5Pin Md5Pin Kxtool"
    "KxtoolCheck KxtoolCheck/10/,KxtoolCheck/100/ KxtoolShow,Md5Pin"
    "Kxtool.*/100/ KxtoolCheck/100/,KxtoolShow/100/ /10/,Md5Pin"
    "-Kxtool Md5Pin,SwitchingLoad Kxtool")
else()
  set(cases "Md5Pin Md5Pin Kxtool")
endif()
foreach(case IN LISTS cases)
  string(REGEX MATCHALL "[^ ]+" fields "${case}")
  list(GET fields 0 filter)
  list(GET fields 1 present)
  list(GET fields 2 absent)
  bench(--benchmark_list_tests "--benchmark_filter=${filter}")
  string(REPLACE "," ";" present "${present}")
  string(REPLACE "," ";" absent "${absent}")
  foreach(name IN LISTS present)
    string(FIND "${out}" "${name}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "filter ${filter} does not select ${name}:\n${out}")
    endif()
  endforeach()
  foreach(name IN LISTS absent)
    string(FIND "${out}" "${name}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "filter ${filter} selects ${name}:\n${out}")
    endif()
  endforeach()
endforeach()

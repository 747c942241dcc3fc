# Writes the schema of one file with kxtool, has xmllint accept the sample
# of examples/share with it and reject the one of examples/bad at each of
# LINES, the lines of mistakes that a schema can see.
# -DKXTOOL= [-DEMULATOR=what runs kxtool in a cross build] -DXMLLINT=
# -DKIND=switching|mcr|chains -DSAMPLE=file name
# -DSOURCE_DIR= -DWORK_DIR= -DLINES=a;b;...
file(MAKE_DIRECTORY ${WORK_DIR})
set(schema ${WORK_DIR}/${KIND}.xsd)
execute_process(COMMAND ${EMULATOR} ${KXTOOL} schema ${KIND} OUTPUT_FILE ${schema}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kxtool schema ${KIND} exited with ${rc}")
endif()

# xmllint's status must be the expected one: 0 valid, 3 invalid (any other
# means the schema or the file could not be read). Its messages go to out.
function(validate file expected)
  execute_process(COMMAND ${XMLLINT} --noout --schema ${schema} ${file}
                  RESULT_VARIABLE rc ERROR_VARIABLE messages)
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "xmllint gives status ${rc} on ${file}, not "
                        "${expected}:\n${messages}")
  endif()
  set(out "${messages}" PARENT_SCOPE)
endfunction()

validate(${SOURCE_DIR}/examples/share/${SAMPLE} 0)
set(bad ${SOURCE_DIR}/examples/bad/${SAMPLE})
validate(${bad} 3)
foreach(line IN LISTS LINES)
  string(FIND "${out}" "${bad}:${line}: " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "xmllint does not reject ${bad} at line ${line}:\n"
                        "${out}")
  endif()
endforeach()

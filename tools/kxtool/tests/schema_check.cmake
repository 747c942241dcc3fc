# Writes the schema of one file with kxtool, has xmllint accept the sample
# of examples/share with it and reject the one of examples/bad at each of
# LINES, the lines of mistakes that a schema can see.
# -DKXTOOL= -DXMLLINT= -DKIND=switching|mcr|chains -DSAMPLE=file name
# -DSOURCE_DIR= -DWORK_DIR= -DLINES=a;b;...
file(MAKE_DIRECTORY ${WORK_DIR})
set(schema ${WORK_DIR}/${KIND}.xsd)
execute_process(COMMAND ${KXTOOL} schema ${KIND} OUTPUT_FILE ${schema}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kxtool schema ${KIND} exited with ${rc}")
endif()

set(good ${SOURCE_DIR}/examples/share/${SAMPLE})
execute_process(COMMAND ${XMLLINT} --noout --schema ${schema} ${good}
                RESULT_VARIABLE rc ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xmllint rejects ${good} (status ${rc}):\n${out}")
endif()

set(bad ${SOURCE_DIR}/examples/bad/${SAMPLE})
execute_process(COMMAND ${XMLLINT} --noout --schema ${schema} ${bad}
                RESULT_VARIABLE rc ERROR_VARIABLE out)
# 3: the document does not validate; anything else means the schema or the
# file could not be read.
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "xmllint gives status ${rc} on ${bad}, not 3:\n${out}")
endif()
foreach(line IN LISTS LINES)
  string(FIND "${out}" "${bad}:${line}: " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "xmllint does not reject ${bad} at line ${line}:\n"
                        "${out}")
  endif()
endforeach()

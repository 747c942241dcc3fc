# Fails when the shared library exports a symbol of the internal namespace or
# lacks one of the public entry points. A DLL's exports are the names in its
# export table (objdump -p), demangled.
if(WINDOWS)
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY}
                  OUTPUT_VARIABLE table RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump -p failed on ${LIBRARY}")
  endif()
  string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${table}")
  list(TRANSFORM entries REPLACE "^\\[ *[0-9]+\\] " "")
  list(JOIN entries "\n" names)
  file(WRITE ${LIBRARY}.exports "${names}\n")
  execute_process(COMMAND c++filt INPUT_FILE ${LIBRARY}.exports
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "c++filt failed on the exports of ${LIBRARY}")
  endif()
else()
  execute_process(COMMAND nm -DC --defined-only ${LIBRARY}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
  endif()
endif()
string(REGEX MATCHALL "[^\n]*kxz::[^\n]*" internal "${symbols}")
if(internal)
  string(REPLACE ";" "\n" internal "${internal}")
  message(FATAL_ERROR "internal symbols exported:\n${internal}")
endif()
foreach(expected IN ITEMS "GetClient()" "CSIClient::Register" "wxNIEvent::Clone"
                          "ConfigServer::SetHost" "LoadObserver::Install"
                          "NumberText::ReadStrict"
                          "md5::k" "Workstation::SetNetworks"
                          "Configuration::LoadConfiguration" "Network::CheckPin"
                          "McrConfiguration::Get()"
                          "McrConfiguration::LoadConfiguration"
                          "TxChainConfiguration::Get()"
                          "kxRadioPlatform::OnTarnEvent" "wxEVT_RP_TXS"
                          ${EXTRA_EXPECTED})
  string(FIND "${symbols}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not exported: ${expected}")
  endif()
endforeach()

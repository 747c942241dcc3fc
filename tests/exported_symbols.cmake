# Fails when the shared library exports a symbol of the internal namespace or
# lacks one of the public entry points.
execute_process(COMMAND nm -DC --defined-only ${LIBRARY}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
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

# Fails when the shared library exports a symbol of the internal namespace or
# of the control-system client it imports (GetClient, CSIClient, wxNIEvent,
# wxEVT_NI_*), or lacks one of the public entry points. With STANDIN set, the
# library checked is the stand-in client, which must export the client and
# nothing of the internal namespace. A DLL's exports are the names in its
# export table (objdump -p), demangled.
cmake_minimum_required(VERSION 3.21)
if(WINDOWS)
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY}
                  OUTPUT_VARIABLE table RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump -p failed on ${LIBRARY}")
  endif()
  string(FIND "${table}" "[Ordinal/Name Pointer] Table" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${LIBRARY} has no export table")
  endif()
  string(SUBSTRING "${table}" ${at} -1 table)
  string(REGEX MATCH "^[^\n]*\n(\t\\[ *[0-9]+\\] [^\n]*\n)*" table "${table}")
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

if(STANDIN)
  foreach(expected IN ITEMS "GetClient()" "CSIClient::Register"
                            "CSIClient::SetInfo" "wxNIEvent::Clone"
                            "wxEVT_NI_INFO" "wxEVT_NI_GPI" "wxEVT_NI_DB")
    string(FIND "${symbols}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "not exported: ${expected}")
    endif()
  endforeach()
  return()
endif()

# The client's names are those that a symbol is named by, not those of its
# parameters: kxRadioPlatform::OnTarnEvent(wxNIEvent&) is the library's.
string(REPLACE "\n" ";" lines "${symbols}")
set(client)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name) for " "" name "${name}")
  if(name MATCHES "^(GetClient\\(|CSIClient(::|$)|CSICall(::|$)|wxNIEvent(::|$)|wxEVT_NI_)")
    list(APPEND client "${line}")
  endif()
endforeach()
if(client)
  string(REPLACE ";" "\n" client "${client}")
  message(FATAL_ERROR "symbols of the control-system client defined:\n${client}")
endif()
foreach(expected IN ITEMS "ConfigServer::SetHost" "LoadObserver::Install"
                          "NumberText::ReadStrict" "FileFormat::Elements"
                          "md5::k" "Workstation::SetNetworks"
                          "Configuration::LoadConfiguration" "Network::CheckPin"
                          "McrConfiguration::Get()"
                          "McrConfiguration::LoadConfiguration"
                          "TxChainConfiguration::Get()"
                          "kxRadioPlatform::OnTarnEvent" "wxEVT_RP_ROUTER"
                          "wxEVT_RP_ALARM" "wxEVT_RP_NWS" "wxEVT_RP_DCS"
                          "wxEVT_RP_TXS"
                          ${EXTRA_EXPECTED})
  string(FIND "${symbols}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not exported: ${expected}")
  endif()
endforeach()

# A DLL exports only what is marked for export, so its table must hold the
# public classes and the event types, and nothing else.
if(WINDOWS)
  set(public Configuration Network Platform Switch Source SourcePlatform
             Workstation McrConfiguration TxChainConfiguration kxRadioNetwork
             kxRadioPlatform md5 ConfigServer LoadObserver NumberText NameCase
             XmlFileParser FileFormat)
  string(REPLACE "\n" ";" lines "${symbols}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name) for " "" name "${line}")
    string(REGEX REPLACE "(::|\\().*" "" scope "${name}")
    if(scope STREQUAL "" OR scope IN_LIST public OR scope MATCHES "^wxEVT_RP_")
      continue()
    endif()
    message(FATAL_ERROR "exported beyond the public classes: ${line}")
  endforeach()
endif()

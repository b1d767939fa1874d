# The configure check of the service addresses, address by address: each row is an address and
# whether a build may use it. A refused one stops with the message that names the setting.
set(rows
  "https://api.example.com|1"
  "https://api.example.com:8443/v1|1"
  "HTTPS://API.EXAMPLE.COM|1"
  "http://127.0.0.1:8787|1"
  "http://127.9.8.7|1"
  "http://localhost:8080/api|1"
  "http://[::1]:8787|1"
  "|1"
  "http://api.example.com|0"
  "http://127.0.0.1.example.com|0"
  "http://localhost.example.com|0"
  "http://10.0.0.5:8787|0"
  "ftp://api.example.com|0"
  "api.example.com|0"
  "https://|0")
set(failures "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^(.*)\\|([01])$" matched "${row}")
  set(address "${CMAKE_MATCH_1}")
  set(allowed "${CMAKE_MATCH_2}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DADDRESS=${address}" -P
            "${CMAKE_CURRENT_LIST_DIR}/check_service_address.cmake"
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(allowed AND NOT result EQUAL 0)
    list(APPEND failures "refused ${address}: ${err}")
  elseif(NOT allowed)
    string(REPLACE "\n" " " err "${err}")
    string(REGEX REPLACE "  +" " " err "${err}")
    set(expected "VELKORA_API_BASE_URL is ${address}: a service address must use https (plain http only for a loopback address such as http://127.0.0.1:8787).")
    if(result EQUAL 0)
      list(APPEND failures "allowed ${address}")
    else()
      string(FIND "${err}" "${expected}" at)
      if(at LESS 0)
        list(APPEND failures "message for ${address}: ${err}")
      endif()
    endif()
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "every address judged as expected")

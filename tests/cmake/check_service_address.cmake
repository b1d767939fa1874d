# Runs the configure check of one service address: cmake -DADDRESS=<url> -P this file.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/ServiceAddress.cmake")
set(VELKORA_API_BASE_URL "${ADDRESS}")
velkora_check_service_address(VELKORA_API_BASE_URL)
message(STATUS "allowed: ${ADDRESS}")

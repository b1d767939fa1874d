# The one rule for the service addresses of a build: https, or plain http only to a loopback
# host (127.0.0.0/8, localhost, [::1]), such as the local stand-in at http://127.0.0.1:8787.
# An empty address is allowed (the app then says it has none). The bearer token and the users'
# records must never travel over plain http to another host.

# Sets `out` to TRUE when `address` may be a service address of this build.
function(velkora_service_address_allowed address out)
  string(STRIP "${address}" value)
  string(TOLOWER "${value}" lower)
  set(allowed FALSE)
  if(lower STREQUAL "")
    set(allowed TRUE)
  elseif(lower MATCHES "^https://[^/?#]+")
    set(allowed TRUE)
  elseif(lower MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?(/.*)?$")
    set(allowed TRUE)
  endif()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

# Stops the configuration when the setting `name` holds an address the rule refuses.
function(velkora_check_service_address name)
  velkora_service_address_allowed("${${name}}" allowed)
  if(NOT allowed)
    message(FATAL_ERROR
      "${name} is ${${name}}: a service address must use https (plain http only for a "
      "loopback address such as http://127.0.0.1:8787).")
  endif()
endfunction()

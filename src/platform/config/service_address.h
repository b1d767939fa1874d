// The one rule for the addresses of the services this build talks to (the API, the messaging
// gateway, the places search, the geocoder): https, or plain http only to a loopback host
// (127.0.0.0/8, localhost, [::1]), such as the local stand-in at http://127.0.0.1:8787. The
// configuration stops on any other (cmake/ServiceAddress.cmake); a build made another way treats
// such an address as empty, so the bearer token and the users' records never travel over plain
// http to another host.
#pragma once

#include <QString>

namespace platform::config {

class ServiceAddress final {
public:
    ServiceAddress() = delete;

    // Whether `url` may be a service address; the empty text (no service) is.
    [[nodiscard]] static bool isAllowed(const QString& url);
    // The build's API address is set, but the rule refuses it: it counts as empty.
    [[nodiscard]] static bool builtApiAddressRefused();
};

} // namespace platform::config

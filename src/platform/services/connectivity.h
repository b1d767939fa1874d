// Whether the machine has any network connection. Callers check it before a request so that
// "no connection at all" fails at once instead of after a timeout.
#pragma once

namespace platform::services {

class Connectivity {
public:
    virtual ~Connectivity() = default;
    // False only when the system reports no connection of any kind; a connection without
    // internet access (a local network only) still counts as online.
    [[nodiscard]] virtual bool isOnline() const = 0;
};

} // namespace platform::services

// Connectivity from the system's network information backend. Without a backend the machine
// is taken to be online, so that requests are tried rather than refused.
#pragma once

#include "platform/services/connectivity.h"

namespace platform::services {

class DesktopConnectivity final : public Connectivity {
public:
    DesktopConnectivity() = default;
    [[nodiscard]] bool isOnline() const override;

private:
    mutable bool backendTried_ = false;
};

} // namespace platform::services

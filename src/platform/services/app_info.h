// The app's own name and version, as shown to users and sent to the service.
#pragma once

#include <QString>

namespace platform::services {

class AppInfo {
public:
    virtual ~AppInfo() = default;
    [[nodiscard]] virtual QString appName() const = 0;
    // The version name, e.g. "1.0.0"; empty when it cannot be read.
    [[nodiscard]] virtual QString version() const = 0;
};

} // namespace platform::services

// Name and version of the running application, as the program set them at start.
#pragma once

#include "platform/services/app_info.h"

namespace platform::services {

class DesktopAppInfo final : public AppInfo {
public:
    [[nodiscard]] QString appName() const override;
    [[nodiscard]] QString version() const override;
};

} // namespace platform::services

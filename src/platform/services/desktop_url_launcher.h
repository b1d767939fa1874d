// Links opened with the desktop's default program for their kind.
#pragma once

#include "platform/services/url_launcher.h"

namespace platform::services {

class DesktopUrlLauncher final : public UrlLauncher {
public:
    [[nodiscard]] bool canLaunch(const QUrl& url) const override;
    bool launch(const QUrl& url) override;
};

} // namespace platform::services

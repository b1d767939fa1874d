// App name and version that a test sets; "Velkora" and "1.0.0" until then.
#pragma once

#include "platform/services/app_info.h"

namespace platform::services {

class FakeAppInfo final : public AppInfo {
public:
    [[nodiscard]] QString appName() const override { return appName_; }
    [[nodiscard]] QString version() const override { return version_; }
    void setAppName(const QString& name) { appName_ = name; }
    void setVersion(const QString& version) { version_ = version; }

private:
    QString appName_ = QStringLiteral("Velkora");
    QString version_ = QStringLiteral("1.0.0");
};

} // namespace platform::services

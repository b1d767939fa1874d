// No crash-reporting service on this system: errors are written to the console only.
#pragma once

#include "platform/services/crash_reporter.h"

namespace platform::services {

class DesktopCrashReporter final : public CrashReporter {
public:
    void recordError(const QString& error, const QString& stackTrace, bool fatal) override;
    [[nodiscard]] bool isAvailable() const override { return false; }
};

} // namespace platform::services

// This system has no push-messaging or crash-reporting service to start.
#pragma once

#include "platform/services/push_crash_startup.h"

namespace platform::services {

class UnavailablePushCrashStartup final : public PushCrashStartup {
public:
    bool initialize() override { return false; }
    [[nodiscard]] bool isAvailable() const override { return false; }
};

} // namespace platform::services

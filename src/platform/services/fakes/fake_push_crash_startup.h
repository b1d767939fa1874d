// Start-up of push and crash reporting that a test sets available or not; counts its runs.
#pragma once

#include "platform/services/push_crash_startup.h"

namespace platform::services {

class FakePushCrashStartup final : public PushCrashStartup {
public:
    bool initialize() override {
        ++initializations_;
        return available_;
    }
    [[nodiscard]] bool isAvailable() const override { return available_; }
    void setAvailable(bool available) { available_ = available; }
    [[nodiscard]] int initializeCount() const { return initializations_; }

private:
    bool available_ = true;
    int initializations_ = 0;
};

} // namespace platform::services

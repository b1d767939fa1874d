// Start-up of the push-messaging and crash-reporting services, run once when the app starts.
#pragma once

namespace platform::services {

class PushCrashStartup {
public:
    virtual ~PushCrashStartup() = default;
    // Starts the services. Never fails: where the services do not exist, it returns false and
    // the app starts without them.
    virtual bool initialize() = 0;
    [[nodiscard]] virtual bool isAvailable() const = 0;
};

} // namespace platform::services

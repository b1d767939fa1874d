// This system has no push-messaging service: there is never a token, and every request fails
// with ServiceUnavailableError.
#pragma once

#include "platform/services/push_messaging.h"

namespace platform::services {

class UnavailablePushMessaging final : public PushMessaging {
public:
    [[nodiscard]] bool isAvailable() const override { return false; }
    QCoro::Task<NotificationPermission> requestPermission() override;
    QCoro::Task<void> setAutoInitEnabled(bool enabled) override;
    QCoro::Task<QString> getToken() override;
};

} // namespace platform::services

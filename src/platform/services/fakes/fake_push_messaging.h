// Push messaging scripted by a test. Available with no token until told otherwise. Token
// answers can be queued one per request (a token, or a failure with a message); with the queue
// empty every request gives the standing token. When set unavailable, every request fails with
// ServiceUnavailableError as on a system without push messaging.
#pragma once

#include "platform/services/push_messaging.h"

#include <QList>

#include <optional>

namespace platform::services {

class FakePushMessaging final : public PushMessaging {
public:
    [[nodiscard]] bool isAvailable() const override { return available_; }
    QCoro::Task<NotificationPermission> requestPermission() override;
    QCoro::Task<void> setAutoInitEnabled(bool enabled) override;
    QCoro::Task<QString> getToken() override;

    void setAvailable(bool available) { available_ = available; }
    void setPermission(NotificationPermission permission) { permission_ = permission; }
    void setToken(const QString& token) { token_ = token; }
    void queueToken(const QString& token) { queued_.append({token, false}); }
    // The request fails with a ServiceError carrying the message.
    void queueTokenFailure(const QString& message) { queued_.append({message, true}); }

    [[nodiscard]] int tokenRequestCount() const { return tokenRequests_; }
    [[nodiscard]] int permissionRequestCount() const { return permissionRequests_; }
    [[nodiscard]] std::optional<bool> autoInitEnabled() const { return autoInit_; }

private:
    struct Answer {
        QString text;
        bool failure = false;
    };
    bool available_ = true;
    NotificationPermission permission_ = NotificationPermission::Authorized;
    QString token_;
    QList<Answer> queued_;
    int tokenRequests_ = 0;
    int permissionRequests_ = 0;
    std::optional<bool> autoInit_;
};

} // namespace platform::services

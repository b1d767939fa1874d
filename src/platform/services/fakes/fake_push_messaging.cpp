#include "platform/services/fakes/fake_push_messaging.h"

#include "platform/services/service_errors.h"

namespace platform::services {

QCoro::Task<NotificationPermission> FakePushMessaging::requestPermission() {
    ++permissionRequests_;
    if (!available_)
        throw ServiceUnavailableError(QStringLiteral("Push messaging"));
    co_return permission_;
}

QCoro::Task<void> FakePushMessaging::setAutoInitEnabled(bool enabled) {
    if (!available_)
        throw ServiceUnavailableError(QStringLiteral("Push messaging"));
    autoInit_ = enabled;
    co_return;
}

QCoro::Task<QString> FakePushMessaging::getToken() {
    ++tokenRequests_;
    if (!available_)
        throw ServiceUnavailableError(QStringLiteral("Push messaging"));
    if (queued_.isEmpty()) {
        // A copy: co_return of a member would move out of it, and the next request would get
        // an empty token.
        const QString token = token_;
        co_return token;
    }
    const Answer answer = queued_.takeFirst();
    if (answer.failure)
        throw ServiceError(answer.text);
    co_return answer.text;
}

} // namespace platform::services

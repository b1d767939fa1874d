#include "corvane/utils/helper/notification_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/constants.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/services/local_notifications.h"
#include "platform/services/push_messaging.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"

#include <QDateTime>
#include <QDebug>
#include <QStringList>
#include <QTime>

#include <exception>

namespace corvane {

namespace {

using platform::services::NotificationPermission;
using platform::services::Services;

void print(const QString& line) {
    qDebug().noquote() << line;
}

QString separator() {
    return QString(40, QLatin1Char('='));
}

QString permissionName(NotificationPermission permission) {
    switch (permission) {
    case NotificationPermission::NotDetermined:
        return QStringLiteral("notDetermined");
    case NotificationPermission::Denied:
        return QStringLiteral("denied");
    case NotificationPermission::Authorized:
        return QStringLiteral("authorized");
    case NotificationPermission::Provisional:
        return QStringLiteral("provisional");
    }
    return QStringLiteral("notDetermined");
}

QString valueText(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QStringLiteral("null");
    if (value.typeId() == QMetaType::QVariantMap)
        return notificationPayloadText(value.toMap());
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        QStringList items;
        for (const QVariant& item : value.toList())
            items.append(valueText(item));
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

QString dataText(const QVariantMap& data) {
    return notificationPayloadText(data);
}

// Reads the stored token into Constants; an unreadable value counts as no token.
QString loadStoredToken() {
    try {
        Constants::loadFcmToken();
    } catch (const std::exception& error) {
        print(QStringLiteral("FCM: stored token unreadable: ") +
              ControllerRequest::errorText(std::current_exception()));
        Constants::fcmToken.clear();
    }
    return Constants::fcmToken;
}

QCoro::Task<> enableAutoInit() {
    try {
        co_await Services::instance().pushMessaging().setAutoInitEnabled(true);
    } catch (const std::exception& error) {
        print(QStringLiteral("FCM: setAutoInitEnabled failed: ") +
              ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace

QString notificationPayloadText(const QVariantMap& data) {
    QStringList entries;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        entries.append(it.key() + QStringLiteral(": ") + valueText(it.value()));
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QCoro::Task<> requestNotificationPermission() {
    try {
        const NotificationPermission permission =
            co_await Services::instance().pushMessaging().requestPermission();
        print(QStringLiteral("FCM: Permission → ") + permissionName(permission));
    } catch (const std::exception& error) {
        print(QStringLiteral("FCM: Permission error → ") +
              ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<> initializeFirebaseMessaging() {
    try {
        // 1. The background handler needs a push service to be registered with.
        auto& push = Services::instance().pushMessaging();
        if (!push.isAvailable())
            throw platform::services::ServiceUnavailableError(QStringLiteral("Push messaging"));
        // 2. Messages received while the app is open are presented with alert, badge and
        // sound: the service's default here, nothing to set.
        // 3. The local notifications start with the platform's defaults.
        (void)Services::instance().localNotifications();
        // 4.
        setupFirebaseMessagingListeners();
        print(QStringLiteral("FCM: Initialized successfully"));
    } catch (const std::exception& error) {
        // C++ errors carry no stack trace to print after the message.
        print(QStringLiteral("FCM INIT ERROR: ") +
              ControllerRequest::errorText(std::current_exception()));
    }
    co_return;
}

void setupFirebaseMessagingListeners() {
    print(QStringLiteral("FCM: Setting up listeners"));
    // The push service of this platform hands over no token refreshes and no messages, so
    // there is nothing to subscribe to; handleForegroundMessage, handleMessageOpenedApp and
    // handleLaunchMessage are what a service that does would call.
}

void handleForegroundMessage(const PushMessage& message) {
    print(separator());
    print(QStringLiteral("FCM (FG): Message received"));
    print(QStringLiteral("FCM (FG): Data: ") + dataText(message.data));
    print(QStringLiteral("FCM (FG): Notification: ") +
          message.notificationTitle.value_or(QStringLiteral("null")));
    print(separator());
}

void handleMessageOpenedApp(const PushMessage& message) {
    print(separator());
    print(QStringLiteral("FCM: Notification opened"));
    print(QStringLiteral("FCM: Data: ") + dataText(message.data));
    print(separator());
}

void handleLaunchMessage(const PushMessage& message) {
    print(separator());
    print(QStringLiteral("FCM: App opened from TERMINATED"));
    print(QStringLiteral("FCM: Data: ") + dataText(message.data));
    print(separator());
}

QCoro::Task<> firebaseMessagingBackgroundHandler(PushMessage message) {
    print(separator());
    print(QStringLiteral("FCM (BG): Message received"));
    print(QStringLiteral("FCM (BG): ID: ") + message.messageId);
    print(QStringLiteral("FCM (BG): Data: ") + dataText(message.data));
    print(separator());
    co_return;
}

QCoro::Task<std::optional<QString>> ensureFcmToken(int maxAttempts) {
    const QString stored = loadStoredToken();
    if (!stored.isEmpty())
        co_return stored;

    co_await enableAutoInit();

    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        bool failed = false;
        QString failure;
        try {
            const QString token = co_await Services::instance().pushMessaging().getToken();
            if (!token.isEmpty()) {
                try {
                    Constants::saveFcmToken(token);
                } catch (const std::exception& error) {
                    // The in-memory copy is set; only the stored copy is missing.
                    print(QStringLiteral("FCM: saving the token failed: ") +
                          ControllerRequest::errorText(std::current_exception()));
                }
                co_return token;
            }
        } catch (const std::exception& error) {
            failed = true;
            failure = ControllerRequest::errorText(std::current_exception());
        }
        if (!failed)
            continue; // an empty token: straight on to the next attempt
        print(QStringLiteral("FCM: getToken failed (attempt %1): ").arg(attempt) + failure);
        if (attempt < maxAttempts)
            co_await platform::async::delay(qint64(2000) * attempt);
    }
    co_return std::nullopt;
}

QCoro::Task<> showLocalNotification(QString title, QString body, QVariantMap data) {
    try {
        const int id = platform::async::Clock::instance().now().time().msec();
        Services::instance().localNotifications().show(id, title, body,
                                                       notificationPayloadText(data));
    } catch (const std::exception& error) {
        print(QStringLiteral("FCM: local notification failed: ") +
              ControllerRequest::errorText(std::current_exception()));
    }
    co_return;
}

} // namespace corvane

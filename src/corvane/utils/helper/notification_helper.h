// Push messaging and local notifications: permission, start-up of the push service, the
// device's push token with its retries, and notifications the app shows itself. None of these
// operations throws; failures are written to the debug console, which is where every line of
// this file goes (never the push token itself).
#pragma once

#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

// A push message as the push service hands it over.
struct PushMessage {
    QString messageId;
    QVariantMap data;
    // The title of the message's notification part; none when it has no such part.
    std::optional<QString> notificationTitle;
};

// Asks for alert, badge and sound permission and prints the answer.
QCoro::Task<> requestNotificationPermission();

// Sets up push messaging and the local notifications, once per start. A system without a
// push service stops at the first step with "FCM INIT ERROR: ".
QCoro::Task<> initializeFirebaseMessaging();

// Connects the push service's message streams to the printing handlers below.
void setupFirebaseMessagingListeners();

// Printing handlers of messages: received while the app is open, opened by the user, or the
// one that started the app. They only print; nothing is shown to the user.
void handleForegroundMessage(const PushMessage& message);
void handleMessageOpenedApp(const PushMessage& message);
void handleLaunchMessage(const PushMessage& message);
// The handler of messages that arrive while the app is in the background.
QCoro::Task<> firebaseMessagingBackgroundHandler(PushMessage message);

// The stored token when there is one; otherwise up to maxAttempts requests to the push
// service (2 s x the attempt number between failed attempts), the first non-empty token being
// stored and returned. Nothing when no attempt gave a token.
QCoro::Task<std::optional<QString>> ensureFcmToken(int maxAttempts);

// Shows a notification through the system's notification area. Its id is the millisecond part
// (0 to 999) of the current time and its payload the data in the "{key: value, ...}" form.
QCoro::Task<> showLocalNotification(QString title, QString body, QVariantMap data);

// "{key: value, key2: value2}": the payload text of a local notification.
[[nodiscard]] QString notificationPayloadText(const QVariantMap& data);

} // namespace corvane

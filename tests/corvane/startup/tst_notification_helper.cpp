#include "startup_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/utils/helper/notification_helper.h"
#include "platform/services/preferences.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QTest>

using corvane::Constants;

namespace {

struct TokenOutcome {
    bool done = false;
    std::optional<QString> token;
    qint64 endedAtMs = -1;
};

QCoro::Task<> ensureInto(int maxAttempts, TokenOutcome* outcome,
                         platform::async::FakeClock* clock) {
    auto ensure = corvane::ensureFcmToken(maxAttempts);
    outcome->token = co_await std::move(ensure);
    outcome->endedAtMs = clock->nowMs();
    outcome->done = true;
}

} // namespace

class NotificationHelperTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;

private slots:
    void init() {
        app = std::make_unique<startuptest::AppFixture>();
        Constants::fcmToken.clear();
    }
    void cleanup() {
        Constants::fcmToken.clear();
        app.reset();
    }

    void ensureTokenAttempts_data() {
        QTest::addColumn<QStringList>("answers"); // "!" + message: a failed request
        QTest::addColumn<int>("maxAttempts");
        QTest::addColumn<int>("requests");
        QTest::addColumn<qint64>("endsAtMs");
        QTest::addColumn<QString>("token"); // empty: none
        QTest::newRow("three failures: 2 s and 4 s apart, no wait after the last")
            << QStringList{"!a", "!b", "!c"} << 3 << 3 << qint64(6000) << "";
        QTest::newRow("three empty answers: no wait at all")
            << QStringList{"", "", ""} << 3 << 3 << qint64(0) << "";
        QTest::newRow("failure, then a token")
            << QStringList{"!a", "tok-1"} << 5 << 2 << qint64(2000) << "tok-1";
        QTest::newRow("five failures")
            << QStringList{"!a", "!b", "!c", "!d", "!e"} << 5 << 5 << qint64(20000) << "";
        QTest::newRow("empty, failure, token")
            << QStringList{"", "!x", "tok-2"} << 3 << 3 << qint64(4000) << "tok-2";
    }
    void ensureTokenAttempts() {
        QFETCH(QStringList, answers);
        QFETCH(int, maxAttempts);
        QFETCH(int, requests);
        QFETCH(qint64, endsAtMs);
        QFETCH(QString, token);
        for (const QString& answer : answers) {
            if (answer.startsWith(QLatin1Char('!')))
                app->fakes.pushMessaging->queueTokenFailure(answer.mid(1));
            else
                app->fakes.pushMessaging->queueToken(answer);
        }
        const qint64 start = app->clock.nowMs();
        TokenOutcome outcome;
        auto task = ensureInto(maxAttempts, &outcome, &app->clock);
        app->clock.advance(60'000);
        QVERIFY(outcome.done);
        QCOMPARE(outcome.endedAtMs - start, endsAtMs);
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), requests);
        QCOMPARE(outcome.token.value_or(QString()), token);
        QCOMPARE(outcome.token.has_value(), !token.isEmpty());
        QCOMPARE(app->fakes.preferences->getString(Constants::kFcmToken).value_or(QString()),
                 token);
        QCOMPARE(Constants::fcmToken, token);
        QCOMPARE(app->fakes.pushMessaging->autoInitEnabled(), std::optional<bool>(true));
    }

    void storedTokenNeedsNoRequest() {
        app->fakes.preferences->setString(Constants::kFcmToken, QStringLiteral("stored"));
        const auto token = testsupport::runTask(corvane::ensureFcmToken(5));
        QCOMPARE(token, std::optional<QString>(QStringLiteral("stored")));
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 0);
    }

    void localNotificationIdAndPayload() {
        app->clock.setDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30, 250)));
        QVariantMap data;
        data.insert(QStringLiteral("type"), QStringLiteral("offer"));
        data.insert(QStringLiteral("count"), 2);
        data.insert(QStringLiteral("extra"), QVariant());
        testsupport::runTask(
            corvane::showLocalNotification(QStringLiteral("Title"), QStringLiteral("Body"), data));
        app->clock.advance(1000); // the same millisecond part of the next second
        testsupport::runTask(
            corvane::showLocalNotification(QStringLiteral("Later"), QString(), {}));
        const auto shown = app->fakes.localNotifications->shown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).id, 250);
        QCOMPARE(shown.at(1).id, 250);
        QCOMPARE(shown.at(0).title, QStringLiteral("Title"));
        QCOMPARE(shown.at(0).body, QStringLiteral("Body"));
        QCOMPARE(shown.at(0).payload, QStringLiteral("{count: 2, extra: null, type: offer}"));
        QCOMPARE(shown.at(1).payload, QStringLiteral("{}"));
    }

    void initializationPrints_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("push service")
            << true
            << QStringList{"^FCM: Setting up listeners$", "^FCM: Initialized successfully$"};
        QTest::newRow("no push service") << false << QStringList{"^FCM INIT ERROR: "};
    }
    void initializationPrints() {
        QFETCH(bool, available);
        QFETCH(QStringList, lines);
        app->fakes.pushMessaging->setAvailable(available);
        for (const QString& line : lines)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(line));
        testsupport::runTask(corvane::initializeFirebaseMessaging());
    }

    void permissionIsPrinted() {
        app->fakes.pushMessaging->setPermission(platform::services::NotificationPermission::Denied);
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^FCM: Permission → denied$")));
        testsupport::runTask(corvane::requestNotificationPermission());
        app->fakes.pushMessaging->setAvailable(false);
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^FCM: Permission error → ")));
        testsupport::runTask(corvane::requestNotificationPermission());
    }

    void messagesArePrinted() {
        QTest::ignoreMessage(QtDebugMsg, "FCM (FG): Data: {a: 1}");
        QTest::ignoreMessage(QtDebugMsg, "FCM (FG): Notification: null");
        QVariantMap data;
        data.insert(QStringLiteral("a"), 1);
        corvane::handleForegroundMessage({QStringLiteral("m1"), data, std::nullopt});
        QTest::ignoreMessage(QtDebugMsg, "FCM (BG): ID: m2");
        testsupport::runTask(
            corvane::firebaseMessagingBackgroundHandler({QStringLiteral("m2"), {}, {}}));
    }
};

VELKORA_TEST(NotificationHelperTest)
#include "tst_notification_helper.moc"

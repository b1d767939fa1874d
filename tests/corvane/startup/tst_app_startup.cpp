#include "startup_fixture.h"

#include "corvane/api/api_helper.h"
#include "corvane/app_startup.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/my_app.h"
#include "corvane/screens/splash/splash_screen.h"
#include "corvane/utils/helper/push_token_retry.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/controllers/garage_access_controller.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/services/host_channels.h"
#include "platform/services/preferences.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QLocale>
#include <QTest>
#include <QUrl>

using corvane::AppStartup;
using corvane::Constants;
using corvane::PushTokenRetry;

namespace {

// The clock times (from the start of the push start-up) at which the push service is asked
// for a token when it never gives one: five start-up attempts 2, 4, 6 and 8 s apart, then
// five retries of three attempts (2 and 4 s apart), each retry 30, 60, 120, 300 and 600 s
// after the end of the attempt before it.
QList<qint64> expectedTokenRequests() {
    QList<qint64> times{0, 2000, 6000, 12000, 20000};
    qint64 end = 20000;
    for (const int delay : PushTokenRetry::delaysSeconds) {
        const qint64 start = end + delay * 1000;
        times << start << start + 2000 << start + 6000;
        end = start + 6000;
    }
    return times;
}

} // namespace

class AppStartupTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;

private slots:
    void init() {
        app = std::make_unique<startuptest::AppFixture>();
        Constants::fcmToken.clear();
        app->fakes.pushMessaging->setAvailable(false);
    }
    void cleanup() {
        Constants::fcmToken.clear();
        app.reset();
    }

    void retriesTheTokenFiveTimesThenGivesUp() {
        PushTokenRetry chain;
        AppStartup::initAsync(chain);
        app->clock.advance(AppStartup::kPushStartDelayMs - 1);
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 0);
        app->clock.advance(1);

        const QList<qint64> expected = expectedTokenRequests();
        const qint64 start = app->clock.nowMs();
        for (int i = 0; i < expected.size(); ++i) {
            const qint64 due = start + expected.at(i);
            if (due > app->clock.nowMs()) {
                app->clock.advance(due - app->clock.nowMs() - 1);
                QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), i);
                app->clock.advance(1);
            }
            QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), i + 1);
        }
        QCOMPARE(chain.retriesScheduled(), 5);
        app->clock.advance(24LL * 3600 * 1000);
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), expected.size());
        QCOMPARE(app->clock.pendingTimers(), 0);
    }

    void cachedTokenNeedsNoRequestAndNoRetry() {
        app->fakes.preferences->setString(Constants::kFcmToken, QStringLiteral("cached"));
        PushTokenRetry chain;
        testsupport::runTask(AppStartup::pushStartup(chain));
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 0);
        QCOMPARE(chain.retriesScheduled(), 0);
        QCOMPARE(app->clock.pendingTimers(), 0);
    }

    void tokenFoundOnStartUpStopsTheChain() {
        app->fakes.pushMessaging->setAvailable(true);
        app->fakes.pushMessaging->queueToken(QString());
        app->fakes.pushMessaging->queueToken(QStringLiteral("device-token"));
        PushTokenRetry chain;
        testsupport::runTask(AppStartup::pushStartup(chain));
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 2); // an empty answer: no wait
        QCOMPARE(app->fakes.preferences->getString(Constants::kFcmToken),
                 std::optional<QString>(QStringLiteral("device-token")));
        QCOMPARE(chain.retriesScheduled(), 0);
    }

    // Sign-in stores a token while a retry waits: the retry still runs (and finds the token at
    // once), and the chain ends there.
    void tokenStoredMeanwhileEndsTheChainAfterThePendingRetry() {
        PushTokenRetry chain;
        platform::async::fireAndForget(AppStartup::pushStartup(chain));
        app->clock.advance(20000);
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 5);
        QCOMPARE(chain.retriesScheduled(), 1);

        Constants::saveFcmToken(QStringLiteral("from-sign-in"));
        app->clock.advance(30000);
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 5);
        QCOMPARE(chain.retriesScheduled(), 1);
        QCOMPARE(app->clock.pendingTimers(), 0);
    }

    void startUpRunsTheStepsInOrder() {
        bool rootBuilt = false;
        bool preparedBeforeRoot = false;
        auto* fakes = &app->fakes;
        const auto root = [&rootBuilt, &preparedBeforeRoot, fakes] {
            rootBuilt = true;
            // The store is open and permission was asked for before the root component runs.
            preparedBeforeRoot = !fakes->preferences->containsKey(Constants::kAccessToken) &&
                                 fakes->pushMessaging->permissionRequestCount() == 1;
        };
        app->fakes.preferences->setString(Constants::kAccessToken, QStringLiteral("old-token"));
        auto startup = AppStartup::main(root);
        testsupport::runTask(std::move(startup));
        QVERIFY(rootBuilt);
        QVERIFY(preparedBeforeRoot);
        QVERIFY(corvane::WebShortcutHelper::instance().isInitialized());
        QCOMPARE(app->fakes.pushCrashStartup->initializeCount(), 1);
        QCOMPARE(app->fakes.pushMessaging->permissionRequestCount(), 1); // refused: unavailable
        // The token of an earlier installation moved to the secure store.
        QVERIFY(!app->fakes.preferences->containsKey(Constants::kAccessToken));
        QCOMPARE(app->fakes.secureStore->entries().value(Constants::kAccessToken),
                 QStringLiteral("old-token"));
        QVERIFY(
            platform::state::Registry::instance().isRegistered<platform::services::Preferences>());

        // Errors that escape every caller end in crash reporting as fatal errors.
        platform::async::reportUnhandled(QStringLiteral("screen"),
                                         std::make_exception_ptr(std::runtime_error("boom")));
        QCOMPARE(app->fakes.crashReporter->errors().size(), 1);
        QCOMPARE(app->fakes.crashReporter->errors().first().error, QStringLiteral("screen: boom"));
        QVERIFY(app->fakes.crashReporter->errors().first().fatal);
        platform::async::setUnhandledErrorHandler({});

        // The push start-up follows 300 ms later.
        app->clock.advance(AppStartup::kPushStartDelayMs);
        QCOMPARE(app->fakes.pushMessaging->tokenRequestCount(), 1);
    }

    // What start-up says of the service address the app was built with: nothing when it is
    // set, why no request can go out when it is missing or refused (plain http to a host that
    // is not this machine, which then counts as no address).
    void buildWithoutAServiceAddressSaysSo_data() {
        QTest::addColumn<QString>("built"); // "<the test server>" or the build's address
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("logStart");
        QTest::newRow("service address set") << "<the test server>" << QString() << QString();
        QTest::newRow("loopback over http") << "http://localhost:1/" << QString() << QString();
        QTest::newRow("no service address")
            << "" << AppStartup::kNoServiceAddress << "No service address: ";
        QTest::newRow("plain http to another host")
            << "http://api.example.com" << AppStartup::kPlainHttpServiceAddress
            << "Service address refused: ";
        QTest::newRow("plain http to a LAN address")
            << "http://192.168.1.20:8787/" << AppStartup::kPlainHttpServiceAddress
            << "Service address refused: ";
    }
    void buildWithoutAServiceAddressSaysSo() {
        QFETCH(QString, built);
        QFETCH(QString, shown);
        QFETCH(QString, logStart);
        if (built == QLatin1String("<the test server>"))
            built = app->server.baseUrl();
        const platform::config::AppConfig::ScopedBuiltApiBaseUrl address(built);
        testsupport::LogCapture log;
        startuptest::AppFixture* fixture = app.get();
        auto startup = AppStartup::main([fixture] { fixture->openWindow(); });
        testsupport::runTask(std::move(startup));

        platform::ui::ToastBar* toast = platform::ui::OverlayHost::of(app->window.get())->toast();
        QCOMPARE(toast != nullptr ? toast->text() : QString(), shown);
        if (!shown.isEmpty())
            QVERIFY(shown.contains(QStringLiteral("VELKORA_API_BASE_URL")));
        // A refused address is no address: nothing goes to it, the token least of all.
        if (!logStart.isEmpty()) {
            QCOMPARE(platform::config::AppConfig::apiBaseUrl(), QString());
            QVERIFY(!corvane::ApiHelper::mayCarryToken(QUrl(built + u"/api/login"_qs), false));
        }
        // Once: in the log of a development build too.
        if (corvane::AppLogger::writesLines()) {
            QCOMPARE(log.withStart("No service address: ").size(),
                     logStart.startsWith(u"No"_qs) ? 1 : 0);
            QCOMPARE(log.withStart("Service address refused: ").size(),
                     logStart.startsWith(u"Service"_qs) ? 1 : 0);
        }
        QCOMPARE(AppStartup::reportMissingServiceAddress(), !shown.isEmpty());
    }

    void rootComponentBuildsTheApp() {
        corvane::SplashScreen::setAnalyticsLogger({});
        const QLocale before;
        auto window = std::make_unique<QWidget>();
        QWidget* installed = nullptr;
        auto* root = new corvane::MyApp(window.get(), [&](QWidget* page) {
            installed = page;
            page->setParent(window.get());
        });
        auto& registry = platform::state::Registry::instance();

        QCOMPARE(window->windowTitle(), QStringLiteral("Velkora"));
        QCOMPARE(QLocale().name(), QStringLiteral("en_IN"));
        QVERIFY(installed == root->navigator().host());
        QVERIFY(platform::ui::OverlayHost::of(installed) != nullptr);
        QCOMPARE(root->navigator().currentRoute(), QStringLiteral("/"));
        QVERIFY(qobject_cast<corvane::SplashScreen*>(root->navigator().currentPage()) != nullptr);

        // Both app-wide controllers are permanent: only a forced removal takes them away.
        QVERIFY(registry.isRegistered<corvane::GarageAccessController>());
        QVERIFY(registry.isRegistered<corvane::ReferralController>());
        QVERIFY(!registry.remove<corvane::GarageAccessController>());
        QVERIFY(!registry.remove<corvane::ReferralController>());
        QCOMPARE(registry.find<corvane::GarageAccessController>(), root->garageAccessController());
        // The referral controller started listening for referral links.
        QCOMPARE(app->fakes.hostChannels->listenAttemptCount(
                     QString(platform::services::host_channel::referralDeeplink)),
                 1);

        // The host's access channel reaches the controller; other methods do nothing.
        const QString channel(platform::services::host_channel::garageAccess);
        QVERIFY(app->fakes.hostChannels->hasMethodCallHandler(channel));
        QVERIFY(app->fakes.hostChannels->callFromHost(channel, QStringLiteral("unknown_method")));
        QVariantMap message;
        message.insert(QStringLiteral("body"), QStringLiteral("Hello"));
        QVERIFY(
            app->fakes.hostChannels->callFromHost(channel, QStringLiteral("fcm_message"), message));
        QCOMPARE(app->fakes.localNotifications->shown().size(), 1);
        QCOMPARE(app->fakes.localNotifications->shown().first().title,
                 QStringLiteral("Notification"));
        QCOMPARE(app->fakes.localNotifications->shown().first().body, QStringLiteral("Hello"));

        // Going back from the first page asks the window to close.
        window->show();
        QVERIFY(window->isVisible());
        emit root->navigator().exitRequested();
        QVERIFY(!window->isVisible());

        window.reset();
        QLocale::setDefault(before);
    }
};

VELKORA_TEST(AppStartupTest)
#include "tst_app_startup.moc"

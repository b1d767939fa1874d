#include "startup_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/screens/splash/splash_controller.h"
#include "corvane/screens/splash/splash_screen.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "platform/async/delay.h"
#include "platform/services/preferences.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using corvane::Constants;
using corvane::SplashScreen;
using testsupport::FakeAnswer;

namespace {

// The stored session of one row: an invalid QVariant leaves the key out.
struct StoredSession {
    QVariant verifySms;
    QVariant verifyEmail;
    QVariant loginType;
    QVariant isLoggedIn;
    QString token;
};

void store(const StoredSession& session, platform::services::FakeServices& fakes) {
    auto& prefs = *fakes.preferences;
    if (session.verifySms.isValid())
        prefs.setInt(Constants::kVerifySms, session.verifySms.toLongLong());
    if (session.verifyEmail.isValid())
        prefs.setInt(Constants::kVerifyEmail, session.verifyEmail.toLongLong());
    if (session.loginType.isValid())
        prefs.setString(Constants::kSelectedLoginType, session.loginType.toString());
    if (session.isLoggedIn.isValid())
        prefs.setBool(Constants::kIsLoggedIn, session.isLoggedIn.toBool());
    if (!session.token.isEmpty())
        fakes.secureStore->setEntry(Constants::kAccessToken, session.token);
}

QVariant absent() {
    return {};
}

} // namespace

Q_DECLARE_METATYPE(StoredSession)

class SplashScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;

    // Registers the app-wide referral controller with the user's own code "AB12".
    void registerReferralController() {
        app->fakes.preferences->setString(Constants::kSavedReferralCode, QStringLiteral("AB12"));
        platform::state::Registry::instance().put<corvane::ReferralController>(
            [] { return std::make_shared<corvane::ReferralController>(); }, {}, true);
    }

    // Opens "/" and lets the first frame and the ready hooks pass; the decision then waits on
    // the clock.
    void openSplash() {
        QVERIFY(app->navigator->replaceAllNamed(QStringLiteral("/")));
        app->settle();
        QVERIFY(qobject_cast<SplashScreen*>(app->navigator->currentPage()) != nullptr);
    }

    void decide() {
        openSplash();
        app->clock.advance(SplashScreen::kDecisionDelayMs);
        app->settle();
    }

    // Opens "/" in the shown window: the token read starts once the splash is painted.
    void openPaintedSplash() {
        app->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(app->window.get()));
        openSplash();
        QVERIFY(app->waitUntil(
            [this] { return !app->navigator->currentPage()->visibleRegion().isEmpty(); }));
        app->settle();
        app->clock.advance(1);
    }

private slots:
    void init() {
        app = std::make_unique<startuptest::AppFixture>();
        app->openWindow();
        app->server.setAnswer(QStringLiteral("/api/site_settings"),
                              FakeAnswer::json("{\"status\":1,\"site_settings\":"
                                               "{\"max_employee_job_sheet_create\":7}}"));
        SplashScreen::resetEventLogged();
        SplashScreen::setAnalyticsLogger({});
        Constants::maxEmployeeJobSheetCreate = 0;
    }
    void cleanup() {
        SplashScreen::setAnalyticsLogger({});
        app.reset();
    }

    // The whole decision table: the route reached, what it was given and the sign-in flag
    // left in the store.
    void decidesTheFirstScreen_data() {
        QTest::addColumn<StoredSession>("session");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QVariant>("loggedInAfter");
        QTest::addColumn<bool>("roleRoute");

        const QVariant code = QStringLiteral("AB12");
        const QVariant none;
        QTest::newRow("no keys") << StoredSession{} << "/login" << none << absent() << false;
        QTest::newRow("sms 1 email 0, other keys ignored")
            << StoredSession{1, 0, QStringLiteral("garage"), true, QStringLiteral("tok")}
            << "/garageemail" << none << QVariant(true) << false;
        QTest::newRow("role ' Garage ' without token")
            << StoredSession{1, 1, QStringLiteral(" Garage "), false, QString()} << "/garage"
            << none << QVariant(true) << true;
        QTest::newRow("role admin") << StoredSession{1, 1, QStringLiteral("admin"), false, {}}
                                    << "/selection" << code << QVariant(false) << false;
        QTest::newRow("no role, token")
            << StoredSession{1, 1, absent(), false, QStringLiteral("tok")} << "/selection" << code
            << QVariant(false) << false;
        QTest::newRow("no role, signed-in flag") << StoredSession{1, 1, absent(), true, QString()}
                                                 << "/selection" << code << QVariant(true) << false;
        QTest::newRow("no role, no token, not logged in")
            << StoredSession{1, 1, absent(), false, QString()} << "/login" << none
            << QVariant(false) << false;
        QTest::newRow("blank role counts as none")
            << StoredSession{1, 1, QStringLiteral("  "), absent(), QString()} << "/login" << none
            << absent() << false;
        QTest::newRow("verify_sms 2") << StoredSession{2, 1, absent(), absent(), QString()}
                                      << "/selection" << code << absent() << false;
        QTest::newRow("verify_email 2, no role")
            << StoredSession{1, 2, absent(), true, QStringLiteral("tok")} << "/login" << none
            << QVariant(true) << false;

        const QList<std::pair<const char*, const char*>> roles = {
            {"garage_employee", "/employee"},
            {"salesman", "/salesmen"},
            {"customer", "/customer"},
            {"garage", "/garage"},
            {"shop", "/shop"},
            {"SHOP_EMPLOYEE", "/shopEmployee"},
        };
        for (const auto& [role, route] : roles)
            QTest::addRow("role %s", role)
                << StoredSession{1, 1, QString::fromLatin1(role), absent(), QString()} << route
                << none << QVariant(true) << true;
    }
    void decidesTheFirstScreen() {
        QFETCH(StoredSession, session);
        QFETCH(QString, route);
        QFETCH(QVariant, arguments);
        QFETCH(QVariant, loggedInAfter);
        QFETCH(bool, roleRoute);
        registerReferralController();
        store(session, app->fakes);

        decide();

        QCOMPARE(app->navigator->currentRoute(), route);
        QCOMPARE(app->navigator->stackNames(), QStringList{route}); // the splash is gone
        QCOMPARE(app->navigator->arguments(), arguments);
        const std::optional<bool> loggedIn =
            app->fakes.preferences->getBool(Constants::kIsLoggedIn);
        QCOMPARE(loggedIn.has_value(), loggedInAfter.isValid());
        if (loggedIn)
            QCOMPARE(*loggedIn, loggedInAfter.toBool());
        // A role's first route refreshes the site settings in the background.
        if (roleRoute) {
            QVERIFY(app->server.waitForRequestsTo(QStringLiteral("/api/site_settings"), 1));
            QVERIFY(app->waitUntil([] { return Constants::maxEmployeeJobSheetCreate == 7; }));
            QCOMPARE(app->fakes.preferences->getInt(Constants::kMaxEmployeeJobSheetCreate),
                     std::optional<qint64>(7));
        } else {
            QVERIFY(app->server.requestsTo(QStringLiteral("/api/site_settings")).isEmpty());
        }
        QVERIFY(!platform::state::Registry::instance().isRegistered<corvane::SplashController>());
    }

    void selectionGetsNoCodeWithoutReferralController() {
        store({1, 1, QStringLiteral("admin"), absent(), QString()}, app->fakes);
        decide();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/selection"));
        QVERIFY(!app->navigator->arguments().isValid());
    }

    void referralControllerWithoutCodeGivesEmptyText() {
        platform::state::Registry::instance().put<corvane::ReferralController>(
            [] { return std::make_shared<corvane::ReferralController>(); }, {}, true);
        store({1, 1, absent(), absent(), QStringLiteral("tok")}, app->fakes);
        decide();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/selection"));
        QCOMPARE(app->navigator->arguments(), QVariant(QString()));
    }

    void waitsHalfASecondAfterTheFirstFrame() {
        store({1, 1, QStringLiteral("shop"), absent(), QString()}, app->fakes);
        openSplash();
        app->clock.advance(SplashScreen::kDecisionDelayMs - 1);
        app->settle();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/"));
        QVERIFY(!app->fakes.preferences->containsKey(Constants::kIsLoggedIn));
        app->clock.advance(1);
        app->settle();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/shop"));
        QVERIFY(app->server.waitForRequestsTo(QStringLiteral("/api/site_settings"), 1));
    }

    // The token is read once, while the splash holds; the decision takes that read.
    void readsTheTokenWhileItHolds() {
        store({1, 1, absent(), false, QStringLiteral("tok")}, app->fakes);
        app->fakes.secureStore->setAnswersLater(true);
        const int before = app->fakes.secureStore->readCount();
        openPaintedSplash();
        QVERIFY(app->waitUntil(
            [this, before] { return app->fakes.secureStore->readCount() == before + 1; }));
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/"));
        app->clock.advance(SplashScreen::kDecisionDelayMs - 1);
        app->settle();
        QVERIFY(app->waitUntil(
            [this] { return app->navigator->currentRoute() == QStringLiteral("/selection"); }));
        QCOMPARE(app->fakes.secureStore->readCount(), before + 1);
    }

    // A sign-in or sign-out that changes the token while the splash holds decides, not the
    // token read when the hold began.
    void tokenChangedDuringTheHoldCounts_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("write"); // else removed
        QTest::addColumn<QString>("route");
        QTest::newRow("written") << QString() << true << "/selection";
        QTest::newRow("removed") << QStringLiteral("tok") << false << "/login";
    }
    void tokenChangedDuringTheHoldCounts() {
        QFETCH(QString, before);
        QFETCH(bool, write);
        QFETCH(QString, route);
        store({1, 1, absent(), false, before}, app->fakes);
        const int reads = app->fakes.secureStore->readCount();
        openPaintedSplash();
        QVERIFY(app->waitUntil(
            [this, reads] { return app->fakes.secureStore->readCount() == reads + 1; }));
        if (write)
            testsupport::runTask(Constants::writeAccessToken(QStringLiteral("tok-2")));
        else
            testsupport::runTask(Constants::removeAccessToken());
        app->clock.advance(SplashScreen::kDecisionDelayMs - 1);
        app->settle();
        QCOMPARE(app->navigator->currentRoute(), route);
    }

    // A value stored with another kind is read as missing, so a damaged store still ends on a
    // screen instead of on the splash.
    void keysOfAnotherKindCountAsMissing() {
        app->fakes.preferences->setString(Constants::kVerifySms, QStringLiteral("1"));
        app->fakes.preferences->setInt(Constants::kVerifyEmail, 1);
        decide();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/login"));
    }

    void unreachableSecureStoreCountsAsNoToken() {
        store({1, 1, absent(), false, QStringLiteral("tok")}, app->fakes);
        app->fakes.secureStore->setFailing(true);
        decide();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/login"));
    }

    void theAppEvent_data() {
        QTest::addColumn<int>("outcome"); // 0 no logger, 1 logged, 2 never answers, 3 throws
        QTest::addColumn<bool>("logged");
        QTest::addColumn<QString>("line");
        QTest::newRow("no analytics logger") << 0 << false << "Analytics logger disabled";
        QTest::newRow("logged") << 1 << true << "Splash event logged";
        QTest::newRow("no answer within 2 s") << 2 << false << "Analytics logger timed out";
        QTest::newRow("logger fails") << 3 << false << "Analytics logger disabled";
    }
    void theAppEvent() {
        QFETCH(int, outcome);
        QFETCH(bool, logged);
        QFETCH(QString, line);
        QStringList events;
        if (outcome > 0) {
            SplashScreen::setAnalyticsLogger([&events, outcome](QString name) -> QCoro::Task<> {
                events.append(name);
                if (outcome == 2)
                    co_await platform::async::delay(60'000);
                if (outcome == 3)
                    throw std::runtime_error("no analytics");
            });
        }
        testsupport::LogCapture log;
        store({1, 1, QStringLiteral("garage"), absent(), QString()}, app->fakes);
        decide();
        // The decision never waits for the event.
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/garage"));
        app->clock.advance(SplashScreen::kAnalyticsTimeoutMs);
        QCOMPARE(SplashScreen::eventLogged(), logged);
        QCOMPARE(log.withStart(line).size(), 1);
        if (outcome > 0)
            QCOMPARE(events, QStringList{QStringLiteral("SplashScreenView")});
        QVERIFY(app->server.waitForRequestsTo(QStringLiteral("/api/site_settings"), 1));

        // A second splash in the same process logs the event again only if it was not logged.
        events.clear();
        QVERIFY(app->navigator->replaceAllNamed(QStringLiteral("/")));
        app->settle();
        app->clock.advance(SplashScreen::kDecisionDelayMs + SplashScreen::kAnalyticsTimeoutMs);
        QCOMPARE(events.isEmpty(), logged || outcome == 0);
        QVERIFY(app->server.waitForRequestsTo(QStringLiteral("/api/site_settings"), 2));
    }

    // The page as the user sees it, written to the build tree for people to look at.
    void showsTheSplashPage() {
        openSplash();
        app->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(app->window.get()));
        auto* page = app->navigator->currentPage();
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("splashLogo")) != nullptr);
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("splashIllustration")) != nullptr);
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("splashPoweredBadge")) != nullptr);
        auto* footer = page->findChild<QLabel*>(QStringLiteral("splashPoweredText"));
        QVERIFY(footer != nullptr);
        QCOMPARE(footer->text(), QStringLiteral("Powered by Nomari Digital"));
        // The illustration sits below the logo and above the footer.
        auto* logo = page->findChild<QWidget*>(QStringLiteral("splashLogo"));
        auto* art = page->findChild<QWidget*>(QStringLiteral("splashIllustration"));
        QCOMPARE(art->geometry().top() - logo->geometry().bottom() - 1, 50);
        // The artwork is read from the SVG resources at their own sizes.
        QCOMPARE(logo->size(), QSize(250, 72));
        QCOMPARE(art->size(), QSize(300, 200));
        QVERIFY(footer->mapTo(page, QPoint()).y() > art->geometry().bottom());

        QDir dir(QCoreApplication::applicationDirPath());
        dir.mkpath(QStringLiteral("snapshots"));
        QVERIFY(app->window->grab().save(dir.filePath(QStringLiteral("snapshots/splash.png"))));
        app->clock.advance(SplashScreen::kDecisionDelayMs);
        app->settle();
        QCOMPARE(app->navigator->currentRoute(), QStringLiteral("/login"));
    }
};

VELKORA_TEST(SplashScreenTest)
#include "tst_splash_screen.moc"

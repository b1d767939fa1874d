#include "startup_fixture.h"
#include "startup_metatypes.h"

#include "corvane/core/constants.h"
#include "corvane/utils/app_share_helper.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "corvane/widget/controllers/referral_points_controller.h"
#include "corvane/widget/controllers/referral_service.h"
#include "platform/services/host_channels.h"
#include "platform/services/preferences.h"
#include "platform/ui/toast_bar.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::Constants;
using corvane::ReferralController;
using corvane::ReferralService;
using testsupport::FakeAnswer;

namespace {

QString channel() {
    return QString(platform::services::host_channel::referralDeeplink);
}

} // namespace

class ReferralTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;

    std::shared_ptr<ReferralController> registerController() {
        return platform::state::Registry::instance().put<ReferralController>(
            [] { return std::make_shared<ReferralController>(); });
    }

private slots:
    void init() { app = std::make_unique<startuptest::AppFixture>(); }
    void cleanup() { app.reset(); }

    void codeIsCutOutOfALink_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<std::optional<QString>>("code");
        using Code = std::optional<QString>;
        const Code none;

        QTest::newRow("path code wins over the query")
            << "https://velkora.example/download-app/ref/AB12?ref=XY" << Code("AB12");
        QTest::newRow("two path segments: the query")
            << "https://velkora.example/download-app/ref?ref=XY" << Code("XY");
        QTest::newRow("trailing slash: empty code")
            << "https://velkora.example/download-app/ref/" << Code("");
        QTest::newRow("more segments after the code")
            << "https://velkora.example/download-app/ref/AB12/more" << Code("AB12");
        QTest::newRow("segments decoded")
            << "https://velkora.example/download-app/ref/AB%2012" << Code("AB 12");
        QTest::newRow("query: plus is a blank, %2B a plus")
            << "https://velkora.example/join?ref=A+B%2B" << Code("A B+");
        QTest::newRow("query given twice: the last")
            << "https://velkora.example/?ref=Q1&ref=Q2" << Code("Q2");
        QTest::newRow("empty ref query, no path code")
            << "https://velkora.example/download-app?ref=" << none;
        QTest::newRow("segments in another order")
            << "https://velkora.example/ref/download-app/AB12" << none;
        QTest::newRow("relative link") << "download-app/ref/CD34" << Code("CD34");
        QTest::newRow("no code at all") << "https://velkora.example/download-app" << none;
        QTest::newRow("not a link") << "https://velkora.example/%zz?ref=AB" << none;
        QTest::newRow("empty text") << "" << none;
        // The link that sharing the app builds reads back to the code it carries.
        QTest::newRow("shared link")
            << corvane::AppShareHelper::generateUnifiedLink("SH1") << Code("SH1");
    }
    void codeIsCutOutOfALink() {
        QFETCH(QString, link);
        QFETCH(std::optional<QString>, code);
        QCOMPARE(ReferralService::extractCodeFromLink(link), code);
    }

    void ownCodeComesFromTheLinkFirst_data() {
        QTest::addColumn<QString>("link"); // empty: none stored
        QTest::addColumn<QString>("savedCode");
        QTest::addColumn<QString>("code");
        QTest::newRow("nothing stored") << ""
                                        << ""
                                        << "";
        QTest::newRow("saved code only") << ""
                                         << "SC1"
                                         << "SC1";
        QTest::newRow("link with code") << "https://v.example/download-app/ref/L1"
                                        << "SC1"
                                        << "L1";
        QTest::newRow("link with empty code") << "https://v.example/download-app/ref/"
                                              << "SC1"
                                              << "";
        QTest::newRow("link without code") << "https://v.example/profile"
                                           << "SC1"
                                           << "SC1";
    }
    void ownCodeComesFromTheLinkFirst() {
        QFETCH(QString, link);
        QFETCH(QString, savedCode);
        QFETCH(QString, code);
        if (!link.isEmpty())
            app->fakes.preferences->setString(Constants::kReferralLink, link);
        if (!savedCode.isEmpty())
            app->fakes.preferences->setString(Constants::kSavedReferralCode, savedCode);
        QCOMPARE(ReferralService().getReferralCode(), code);
    }

    void backendLinkIsStoredWithItsCode() {
        const auto controller = registerController();
        controller->updateReferralFromBackend(
            QStringLiteral("https://v.example/download-app/ref/ME7"));
        QCOMPARE(controller->referralCode.get(), QStringLiteral("ME7"));
        QCOMPARE(app->fakes.preferences->getString(Constants::kReferralLink),
                 std::optional<QString>(QStringLiteral("https://v.example/download-app/ref/ME7")));
        QCOMPARE(app->fakes.preferences->getString(Constants::kSavedReferralCode),
                 std::optional<QString>(QStringLiteral("ME7")));

        // A link without a code keeps the code saved before.
        controller->updateReferralFromBackend(QStringLiteral("https://v.example/profile"));
        QCOMPARE(app->fakes.preferences->getString(Constants::kSavedReferralCode),
                 std::optional<QString>(QStringLiteral("ME7")));
        QCOMPARE(controller->referralCode.get(), QStringLiteral("ME7"));
    }

    void controllerLoadsBothCodes() {
        app->fakes.preferences->setString(Constants::kSavedReferralCode, QStringLiteral("OWN1"));
        app->fakes.preferences->setString(Constants::kReferrerCode, QStringLiteral("REF9"));
        testsupport::LogCapture log;
        const auto controller = registerController();
        QCOMPARE(controller->referralCode.get(), QStringLiteral("OWN1"));
        QCOMPARE(controller->referrerCode.get(), QStringLiteral("REF9"));
        QVERIFY(!controller->isLoading.get());
        // Both lines at debug level, the codes themselves masked.
        QCOMPARE(log.withStart("[Referral] User referral code loaded: ***").size(), 1);
        QCOMPARE(log.withStart("[Referral] Saved referrer code found: ***").size(), 1);
        QVERIFY(!log.joined().contains(QStringLiteral("OWN1")));
        QVERIFY(!log.joined().contains(QStringLiteral("REF9")));
    }

    void referrerCodesArriveFromTheHost() {
        app->fakes.hostChannels->openEventChannel(channel());
        testsupport::LogCapture log;
        const auto controller = registerController();
        QCOMPARE(log.withStart("[Referral] No referrer code found").size(), 1);
        QCOMPARE(app->fakes.hostChannels->listenerCount(channel()), 1);

        app->fakes.hostChannels->emitEvent(channel(), QStringLiteral("INV42"));
        QCOMPARE(controller->referrerCode.get(), QStringLiteral("INV42"));
        QCOMPARE(app->fakes.preferences->getString(Constants::kReferrerCode),
                 std::optional<QString>(QStringLiteral("INV42")));

        // Events that are no text are ignored.
        app->fakes.hostChannels->emitEvent(channel(), 42);
        QCOMPARE(controller->referrerCode.get(), QStringLiteral("INV42"));

        // A link that is no referral link clears the stored code, not the running one.
        app->fakes.hostChannels->emitEvent(channel(), QString());
        QCOMPARE(controller->referrerCode.get(), QStringLiteral("INV42"));
        QCOMPARE(app->fakes.preferences->getString(Constants::kReferrerCode),
                 std::optional<QString>(QString()));
        QCOMPARE(
            log.withStart("[Referral] Referrer code cleared (non-referral URL detected)").size(),
            1);

        // Logout removes the controller by force: it stops listening; the next one finds no
        // referrer code.
        QVERIFY(platform::state::Registry::instance().remove<ReferralController>({}, true));
        QCOMPARE(app->fakes.hostChannels->listenerCount(channel()), 0);
        const auto next = registerController();
        QCOMPARE(next->referrerCode.get(), QString());
        QCOMPARE(app->fakes.hostChannels->listenerCount(channel()), 1);
    }

    // The desktop host has no deep-link channel: nothing arrives, the stored codes still work.
    void hostWithoutTheChannel() {
        app->fakes.preferences->setString(Constants::kReferrerCode, QStringLiteral("OLD1"));
        const auto controller = registerController();
        QVERIFY(!controller->service.isListening());
        QCOMPARE(controller->referrerCode.get(), QStringLiteral("OLD1"));
    }

    void noPreferencesStoreOpen() {
        platform::services::Services::instance().setPreferences(nullptr);
        ReferralService service;
        service.saveReferrerCode(QStringLiteral("X"));
        service.saveReferralLink(QStringLiteral("https://v.example/download-app/ref/Y"));
        QCOMPARE(service.getReferrerCode(), std::optional<QString>());
        QCOMPARE(service.getReferralCode(), QString());
    }

    void valuesOfAnotherKindReadAsNone() {
        app->fakes.preferences->setInt(Constants::kSavedReferralCode, 5);
        app->fakes.preferences->setBool(Constants::kReferrerCode, true);
        ReferralService service;
        QCOMPARE(service.getReferralCode(), QString());
        QCOMPARE(service.getReferrerCode(), std::optional<QString>());
    }

    void referralPointsFillTheList() {
        app->openWindow();
        app->server.setAnswer(
            QStringLiteral("/api/referral_point_list"),
            FakeAnswer::json("{\"status\":0,\"referral_point_list\":[{\"id\":1,\"points\":50,"
                             "\"referral_user_name\":\"Asha\"},{\"id\":2,\"points\":20}]}"));
        auto controller = std::make_shared<corvane::ReferralPointsController>();
        testsupport::runTask(controller->fetchReferralPoints());
        QCOMPARE(controller->referralPoints.size(), 2);
        QCOMPARE(controller->referralPoints.at(0).points, std::optional<qint64>(50));
        QVERIFY(!controller->isLoading.get());
        const auto sent = app->server.requestsTo(QStringLiteral("/api/referral_point_list"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, QByteArray("{}"));

        // An answer without a list empties it.
        app->server.setAnswer(QStringLiteral("/api/referral_point_list"),
                              FakeAnswer::json("{\"status\":1}"));
        testsupport::runTask(controller->fetchReferralPoints());
        QCOMPARE(controller->referralPoints.size(), 0);
    }

    void referralPointsFailureKeepsTheList_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("HTTP 500") << 500 << QByteArray("{\"status\":0}")
                                  << "[ReferralService] non-200 status: 500";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>")
                                  << "[ReferralService] fetchReferralPointList error";
    }
    void referralPointsFailureKeepsTheList() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logLine);
        app->openWindow();
        auto controller = std::make_shared<corvane::ReferralPointsController>();
        controller->referralPoints.assignAll({corvane::ReffralPointListReferralPointList{}});
        app->server.setAnswer(QStringLiteral("/api/referral_point_list"),
                              FakeAnswer::raw(body, "application/json", status));
        testsupport::LogCapture log;
        testsupport::runTask(controller->fetchReferralPoints());
        QCOMPARE(controller->referralPoints.size(), 1);
        QCOMPARE(log.withStart(logLine).size(), 1);
        auto* toast = platform::ui::OverlayHost::of(app->window.get())->toast();
        QVERIFY(toast != nullptr);
        QCOMPARE(toast->text(), QStringLiteral("Failed to load referral points"));
    }
};

VELKORA_TEST(ReferralTest)
#include "tst_referral.moc"

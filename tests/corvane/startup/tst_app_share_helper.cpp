/*
 * Checks the link and message that AppShareHelper builds, and the three ways a share can end:
 * taken by the host, copied to the clipboard, or failed with an error. The link and message tests
 * call the static builders and compare with literal text. The share tests run shareApp to its end,
 * then look at the recorded host calls, the clipboard and the toast, or expect the exception. They
 * build their expected text with the same helpers, so when several tests fail, the link and
 * message tests are the ones to read first.
 */
#include "startup_fixture.h"

#include "corvane/utils/app_share_helper.h"
#include "platform/services/host_channels.h"
#include "platform/services/service_errors.h"
#include "platform/ui/toast_bar.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using corvane::AppShareHelper;

class AppShareHelperTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<startuptest::AppFixture> app;

private slots:
    // Each fixture installs its fakes again, which also undoes the host channels that the last
    // test puts in place.
    void init() { app = std::make_unique<startuptest::AppFixture>(); }
    void cleanup() { app.reset(); }

    void downloadPageIsTheSiteOfTheApi() {
        // Takes the place of the fixture's own override, the loopback server, until this method
        // returns. The scheme, host and port are kept while the path goes: ".../v2" becomes
        // ".../download-app". With an empty code the link is that page itself, without "/ref/".
        platform::config::AppConfig::ScopedOverride api(
            QStringLiteral("https://api.velkora.example:8443/v2"));
        QCOMPARE(AppShareHelper::downloadPageUrl(),
                 QStringLiteral("https://api.velkora.example:8443/download-app"));
        QCOMPARE(AppShareHelper::generateUnifiedLink(QString()), AppShareHelper::downloadPageUrl());
        // The code goes in as given, not encoded.
        QCOMPARE(AppShareHelper::generateUnifiedLink(QStringLiteral("A B")),
                 AppShareHelper::downloadPageUrl() + QStringLiteral("/ref/A B"));
    }

    void messageLines_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("lines");
        // The same address is written out again in messageLines, which passes it to the builder.
        // The two must change together, since the rows have it in their expected lines.
        const QString link = QStringLiteral("https://v.example/download-app");
        const QString intro =
            QStringLiteral("Check out Velkora - the best app for managing your repair business!");
        const QString download = QStringLiteral("📱 Download Velkora App:");
        const QString join = QStringLiteral(
            "Join me on Velkora and experience the best way to manage your repair business!");
        // Each "" in a list is a blank line of the message. With neither value there are seven
        // entries; a code adds its own line and a blank one, making nine.
        QTest::newRow("neither") << ""
                                 << ""
                                 << QStringList{intro, "", download, "", "🔗 " + link, "", join};
        QTest::newRow("code only")
            << ""
            << "AB12"
            << QStringList{intro, "",  download, "", "🔗 " + link, "", "Use my referral code: AB12",
                           "",    join};
        // A business name swaps the one-line intro for a four-entry greeting and adds a blank line
        // and the recommendation at the end, making fourteen entries.
        QTest::newRow("business and code")
            << "Ravi Motors"
            << "AB12"
            << QStringList{"Hello!",
                           "",
                           "I'm using Velkora to manage my business.",
                           "Check it out!",
                           "",
                           download,
                           "",
                           "🔗 " + link,
                           "",
                           "Use my referral code: AB12",
                           "",
                           join,
                           "",
                           "Recommended by: Ravi Motors"};
    }
    void messageLines() {
        QFETCH(QString, business);
        QFETCH(QString, code);
        QFETCH(QStringList, lines);
        const QString message = AppShareHelper::buildUnifiedShareMessage(
            business, code, QStringLiteral("https://v.example/download-app"));
        // split keeps empty parts, so missing or doubled blank lines fail here too.
        QCOMPARE(message.split(QLatin1Char('\n')), lines);
        QVERIFY(!message.endsWith(QLatin1Char('\n')));
    }

    void sharesThroughTheHost() {
        const QString nativeShare(platform::services::host_channel::nativeShare);
        // The scripted answer is what makes this host one with a share sheet; the clipboard test
        // below sets none. An empty QVariant is enough for the share to succeed.
        app->fakes.hostChannels->setAnswer(nativeShare, QStringLiteral("share"), QVariant());
        testsupport::runTask(AppShareHelper::shareApp(QString(), QStringLiteral("AB12")));
        const auto calls = app->fakes.hostChannels->calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().channel, nativeShare);
        QCOMPARE(calls.first().method, QStringLiteral("share"));
        QCOMPARE(calls.first().arguments.value("subject").toString(),
                 QStringLiteral("Download Velkora App"));
        const QString text = calls.first().arguments.value("text").toString();
        // Both links come from the same base address, the fixture's server, so this holds whatever
        // port it got.
        QVERIFY(text.contains(AppShareHelper::generateUnifiedLink(QStringLiteral("AB12"))));
        QVERIFY(text.contains(QStringLiteral("Use my referral code: AB12")));
    }

    // This desktop host has no share sheet: the message goes to the clipboard instead.
    void withoutShareSheetCopiesToTheClipboard() {
        // The window carries the overlay host on which the toast appears. The clipboard outlives a
        // test, so it is cleared to keep earlier text from passing for this result.
        app->openWindow();
        QGuiApplication::clipboard()->clear();
        testsupport::runTask(AppShareHelper::shareApp(QStringLiteral("Ravi Motors")));
        const QString expected = AppShareHelper::buildUnifiedShareMessage(
            QStringLiteral("Ravi Motors"), QString(), AppShareHelper::generateUnifiedLink({}));
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        auto* toast = platform::ui::OverlayHost::of(app->window.get())->toast();
        QVERIFY(toast != nullptr);
        QCOMPARE(toast->text(), QStringLiteral("App link copied to the clipboard"));
    }

    void otherShareFailuresReachTheCaller() {
        // A host that has the channel but fails the call.
        class FailingChannels final : public platform::services::HostChannels {
        public:
            QCoro::Task<QVariant> invokeMethod(QString, QString, QVariantMap) override {
                // The co_return below is never reached, but it makes this function a coroutine.
                // The error is therefore kept in the task and rethrown where that is awaited;
                // without it, the throw would leave the call itself.
                throw platform::services::ServiceError(QStringLiteral("share sheet busy"));
                co_return QVariant();
            }
            void setMethodCallHandler(const QString&,
                                      platform::services::MethodCallHandler) override {}
            [[nodiscard]] bool hasMethodCallHandler(const QString&) const override { return false; }
            platform::services::EventSubscription
            listen(const QString&, platform::services::EventHandler,
                   platform::services::EventErrorHandler) override {
                return {};
            }
        };
        platform::services::Services::instance().setHostChannels(
            std::make_shared<FailingChannels>());
        // runTask passes the task's exception on, so a ServiceError arriving here shows that
        // shareApp doesn't treat a failed call like a missing share sheet.
        QVERIFY_THROWS_EXCEPTION(platform::services::ServiceError,
                                 testsupport::runTask(AppShareHelper::shareApp()));
    }
};

VELKORA_TEST(AppShareHelperTest)
#include "tst_app_share_helper.moc"

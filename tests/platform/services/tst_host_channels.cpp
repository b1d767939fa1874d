/*
 * Checks the channels through which the app talks to its host, in the desktop version and in the
 * fake that other tests use. Calls run as tasks, and run() turns each into an outcome holding a
 * value or an exception. A method that is not served must fail with MissingPluginError, which
 * callers catch in order to go on with their own path. Event channels report the same failure
 * through an error callback and hand back a subscription, which ends when it is cancelled,
 * replaced or destroyed. The fake fails in the same way until a test scripts an answer or opens a
 * channel.
 */
#include "support/test_registry.h"

#include "task_outcome.h"

#include "platform/services/desktop_host_channels.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/service_errors.h"

#include <QCoreApplication>
#include <QTest>

using namespace platform::services;
using namespace Qt::StringLiterals;
using testing_services::run;

namespace {

// What an app caller does: try the host, and on "not implemented" go on with its own path.
struct CallerTrace {
    bool caughtNotImplemented = false;
    QString caughtChannel;
    // Set after the try block, so it stays false if an exception of another type leaves the
    // function.
    bool wentOn = false;
};

// Holds the channels by reference, so they must outlive the task; the test meets this by waiting
// for the task within the same scope. Only MissingPluginError is caught. Any other exception ends
// the task, and the outcome then has no trace.
QCoro::Task<CallerTrace> callLikeTheApp(HostChannels& channels, QString channel, QString method,
                                        QVariantMap arguments) {
    CallerTrace trace;
    try {
        co_await channels.invokeMethod(channel, method, arguments);
    } catch (const MissingPluginError& error) {
        trace.caughtNotImplemented = true;
        trace.caughtChannel = error.channel();
    }
    trace.wentOn = true;
    co_return trace;
}

} // namespace

class HostChannelsTest : public QObject {
    Q_OBJECT

private slots:
    // The whole lists are compared, so a renamed, added or reordered channel fails here. The names
    // are spelled out instead of taken from the constants, because a comparison with the constants
    // would follow any change to them.
    void channelNames() {
        QCOMPARE(
            host_channel::methodChannels(),
            (QStringList{u"garage_access"_s, u"com.vk.velkora/whatsapp_share"_s,
                         u"com.vk.velkora/native_share"_s, u"com.vk.velkora/pdf_download"_s,
                         u"com.vk.velkora/external_browser"_s, u"com.vk.velkora/path_provider"_s,
                         u"com.vk.velkora/download_to_public"_s}));
        QCOMPARE(host_channel::eventChannels(), QStringList{u"com.vk.velkora/referral_deeplink"_s});
    }

    // Some of these channels do serve other methods on the desktop, such as shareFile on the
    // native share channel. The methods named here are ones it does not serve, so the refusal
    // depends on the method as well as on the channel.
    void everyCallFailsAsNotImplementedAndTheCallerGoesOn_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::newRow("native share") << QString(host_channel::nativeShare) << u"share"_s
                                      << QVariantMap{{u"text"_s, u"Check out Velkora"_s},
                                                     {u"subject"_s, u"Download Velkora App"_s}};
        QTest::newRow("whatsapp share")
            << QString(host_channel::whatsappShare) << u"shareFile"_s << QVariantMap{};
        QTest::newRow("pdf download") << QString(host_channel::pdfDownload) << u"download"_s
                                      << QVariantMap{{u"url"_s, u"https://x/bill.pdf"_s}};
        QTest::newRow("external browser")
            << QString(host_channel::externalBrowser) << u"open"_s << QVariantMap{};
        QTest::newRow("path provider")
            << QString(host_channel::pathProvider) << u"getDocumentsDirectory"_s << QVariantMap{};
        QTest::newRow("download to public")
            << QString(host_channel::downloadToPublic) << u"save"_s << QVariantMap{};
        QTest::newRow("garage access")
            << QString(host_channel::garageAccess) << u"result"_s << QVariantMap{};
        QTest::newRow("unknown channel") << u"com.vk.velkora/other"_s << u"x"_s << QVariantMap{};
    }
    void everyCallFailsAsNotImplementedAndTheCallerGoesOn() {
        QFETCH(QString, channel);
        QFETCH(QString, method);
        QFETCH(QVariantMap, arguments);
        DesktopHostChannels channels;

        const auto outcome = run(channels.invokeMethod(channel, method, arguments));
        QVERIFY(outcome.failedWith<MissingPluginError>());
        // MissingPluginError derives from ServiceError, so code that catches only the general type
        // also handles calls that are not implemented.
        QVERIFY(outcome.failedWith<ServiceError>());
        QVERIFY(outcome.errorText().contains(channel));
        QVERIFY(outcome.errorText().contains(method));

        const auto trace = run(callLikeTheApp(channels, channel, method, arguments));
        // An empty trace would mean that an exception other than MissingPluginError got out of the
        // caller, so this is checked before the trace is read.
        QVERIFY(trace.value.has_value());
        QVERIFY(trace.value->caughtNotImplemented);
        QCOMPARE(trace.value->caughtChannel, channel);
        QVERIFY(trace.value->wentOn);
        // And again: a failed call leaves nothing broken behind.
        QVERIFY(run(channels.invokeMethod(channel, method, arguments))
                    .failedWith<MissingPluginError>());
    }

    void referralSubscriptionFailsAtOnce() {
        DesktopHostChannels channels;
        int events = 0;
        int errors = 0;
        QString errorChannel;
        // The subscription is kept in a variable because a discarded one would end at once, and
        // isActive() could not be checked.
        const EventSubscription subscription = channels.listen(
            QString(host_channel::referralDeeplink), [&](const QVariant&) { ++events; },
            [&](const ServiceError& error) {
                ++errors;
                // The callback receives the general error type. The cast on a pointer gives null
                // for any other error, so errorChannel would stay empty and the comparison below
                // would fail.
                if (const auto* missing = dynamic_cast<const MissingPluginError*>(&error))
                    errorChannel = missing->channel();
            });
        // The count is already 1 before any event loop has run, so the error must be reported
        // inside listen() itself. The loop is then run once to show that no event and no second
        // error follows later.
        QCOMPARE(errors, 1);
        QCOMPARE(errorChannel, QString(host_channel::referralDeeplink));
        QVERIFY(!subscription.isActive());
        QCoreApplication::processEvents();
        QCOMPARE(events, 0);
        QCOMPARE(errors, 1);
    }

    void subscriptionWithoutErrorHandlerIsQuiet() {
        DesktopHostChannels channels;
        // Both callbacks are empty. The channel still refuses the subscription, and listen() must
        // not try to call the missing error handler.
        const EventSubscription subscription =
            channels.listen(QString(host_channel::referralDeeplink), {}, {});
        QVERIFY(!subscription.isActive());
    }

    // The app installs its handler of the host's calls; the desktop host never calls it.
    void garageAccessHandlerIsKeptButNeverCalled() {
        DesktopHostChannels channels;
        int calls = 0;
        channels.setMethodCallHandler(QString(host_channel::garageAccess),
                                      [&](const QString&, const QVariantMap&) { ++calls; });
        QVERIFY(channels.hasMethodCallHandler(QString(host_channel::garageAccess)));
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
        // Setting an empty handler removes the one that was set.
        channels.setMethodCallHandler(QString(host_channel::garageAccess), {});
        QVERIFY(!channels.hasMethodCallHandler(QString(host_channel::garageAccess)));
    }

    void fakeFailsLikeTheHostAndRecordsCalls() {
        FakeHostChannels channels;
        const QVariantMap arguments{{u"text"_s, u"hello"_s}, {u"subject"_s, u"s"_s}};
        QVERIFY(
            run(channels.invokeMethod(QString(host_channel::nativeShare), u"share"_s, arguments))
                .failedWith<MissingPluginError>());
        // The call is recorded with its channel, method and arguments even though it failed.
        QCOMPARE(channels.calls().size(), 1);
        QCOMPARE(channels.calls().constFirst().channel, QString(host_channel::nativeShare));
        QCOMPARE(channels.calls().constFirst().method, u"share"_s);
        QCOMPARE(channels.calls().constFirst().arguments, arguments);

        channels.setAnswer(QString(host_channel::pathProvider), u"documents"_s, u"/docs"_s);
        const auto answered =
            run(channels.invokeMethod(QString(host_channel::pathProvider), u"documents"_s, {}));
        // Compares the optionals as a whole. If the call had failed, value would be empty and the
        // check would report that, without reading a value that is not there.
        QCOMPARE(answered.value, std::optional(QVariant(u"/docs"_s)));
        // Only the scripted method answers.
        QVERIFY(run(channels.invokeMethod(QString(host_channel::pathProvider), u"cache"_s, {}))
                    .failedWith<MissingPluginError>());
    }

    void fakeEventChannelDeliversUntilCancelled() {
        FakeHostChannels channels;
        const QString channel(host_channel::referralDeeplink);
        int errors = 0;
        QVariantList received;

        // Closed (the default): fails like the host.
        (void)channels.listen(
            channel, [&](const QVariant& e) { received << e; },
            [&](const ServiceError&) { ++errors; });
        QCOMPARE(errors, 1);

        // Opening the channel affects only later calls of listen(); the refused attempt above is
        // not revived and has to be repeated.
        channels.openEventChannel(channel);
        EventSubscription subscription = channels.listen(
            channel, [&](const QVariant& e) { received << e; },
            [&](const ServiceError&) { ++errors; });
        QVERIFY(subscription.isActive());
        QCOMPARE(channels.listenerCount(channel), 1);
        // Of the three events sent, only this one counts: the next goes to another channel, and
        // the last comes after cancel().
        channels.emitEvent(channel, u"AB12"_s);
        channels.emitEvent(u"other"_s, u"ignored"_s);
        subscription.cancel();
        channels.emitEvent(channel, u"late"_s);

        QCOMPARE(received, QVariantList{u"AB12"_s});
        QCOMPARE(errors, 1);
        QCOMPARE(channels.listenerCount(channel), 0);
        // Attempts count the refused listen() as well as the accepted one, while listenerCount()
        // covers only the active ones and is back to 0 after cancel().
        QCOMPARE(channels.listenAttemptCount(channel), 2);
    }

    void fakeHostCallReachesTheAppHandler() {
        FakeHostChannels channels;
        // Without a handler the call returns false, which tells the test that nobody received it;
        // with one it returns true.
        QVERIFY(!channels.callFromHost(QString(host_channel::garageAccess), u"result"_s));
        QString method;
        QVariantMap arguments;
        channels.setMethodCallHandler(QString(host_channel::garageAccess),
                                      [&](const QString& m, const QVariantMap& a) {
                                          method = m;
                                          arguments = a;
                                      });
        QVERIFY(channels.callFromHost(QString(host_channel::garageAccess), u"fcm_message"_s,
                                      {{u"title"_s, u"Hi"_s}}));
        QCOMPARE(method, u"fcm_message"_s);
        QCOMPARE(arguments.value(u"title"_s).toString(), u"Hi"_s);
    }

    void subscriptionEndsWhenDestroyedOrMovedOver() {
        // The two callbacks add different amounts, so the total shows which of them ran. Replacing
        // the subscription runs the first and gives 1; leaving the block runs the second and gives
        // 11. If the emptied object also ran its callback, the total would be 12.
        int cancelled = 0;
        {
            EventSubscription first([&] { ++cancelled; });
            EventSubscription moved = std::move(first);
            QVERIFY(!first.isActive()); // NOLINT(bugprone-use-after-move): checks the move
            QVERIFY(moved.isActive());
            moved = EventSubscription([&] { cancelled += 10; });
            QCOMPARE(cancelled, 1); // the replaced one ended
        }
        QCOMPARE(cancelled, 11);
    }
};

VELKORA_TEST(HostChannelsTest)
#include "tst_host_channels.moc"

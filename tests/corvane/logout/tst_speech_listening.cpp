/*
 * Checks how SpeechToTextHelper stands between its callers and the speech service, with a fake
 * recogniser in place of a microphone. The tests start listening through start(), which collects
 * partial and final texts in two lists, then push results, refusals or errors into the fake and
 * compare the lists, the log and the fake's call counters. The lists and the fakes are members
 * shared by the test functions, so init() renews them before each one.
 */
#include "support/test_registry.h"

#include "corvane/utils/speech_to_text_helper.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/services/unavailable_speech_to_text.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <QTest>

#include <memory>

using corvane::SpeechToTextHelper;
using testsupport::LogCapture;

class SpeechListeningTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    QStringList partial;
    QStringList finals;

    // Both callbacks write to the test object and not to the helper, so the lists can still be
    // examined after the helper is destroyed.
    QCoro::Task<bool> start(SpeechToTextHelper& helper) {
        return helper.startListening([this](const QString& text) { partial << text; },
                                     [this](const QString& text) { finals << text; });
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        partial.clear();
        finals.clear();
    }

    void resultsAreConverted() {
        LogCapture capture;
        SpeechToTextHelper helper;
        QVERIFY(testsupport::runTask(start(helper)));
        QVERIFY(helper.isInitialized());
        QCOMPARE(fakes.speechToText->listenCount(), 1);
        QVERIFY(fakes.speechToText->deliver(QStringLiteral("  Oil "), false));
        // The partial text was only trimmed, "  Oil " to "Oil". The final text is also normalised:
        // "Oil Change please" comes out as "Oil Service".
        QVERIFY(fakes.speechToText->deliver(QStringLiteral("Oil Change please"), true));
        QCOMPARE(partial, QStringList{"Oil"});
        QCOMPARE(finals, QStringList{"Oil Service"});
        // The recogniser's status changes and errors reach the log.
        fakes.speechToText->reportError(QStringLiteral("network"));
        QCOMPARE(capture.withStart(QStringLiteral("Speech to text error: network")).size(), 1);
        QCOMPARE(capture.withStart(QStringLiteral("Speech to text status: listening")).size(), 1);
    }

    void refusedPermissionHearsNothingAndAsksAgain() {
        fakes.speechToText->setPermissionGranted(false);
        SpeechToTextHelper helper;
        QVERIFY(!testsupport::runTask(start(helper)));
        QVERIFY(!helper.isInitialized());
        QCOMPARE(fakes.speechToText->listenCount(), 0);
        QVERIFY(!fakes.speechToText->deliver(QStringLiteral("wash"), true));
        QVERIFY(finals.isEmpty() && partial.isEmpty());

        // A refusal is not remembered: the second start asks for permission again, which brings
        // the count to 2. Once permission is granted, the same helper can listen without being
        // rebuilt.
        testsupport::runTask(start(helper));
        QCOMPARE(fakes.speechToText->permissionRequestCount(), 2);

        fakes.speechToText->setPermissionGranted(true);
        testsupport::runTask(start(helper));
        QCOMPARE(fakes.speechToText->listenCount(), 1);
    }

    void recognitionUnavailable_data() {
        QTest::addColumn<bool>("desktopService");
        QTest::newRow("desktop service") << true;
        QTest::newRow("granted but not available") << false;
    }
    void recognitionUnavailable() {
        QFETCH(bool, desktopService);
        if (desktopService) {
            // This row swaps out the whole service, while the other keeps the fake and marks it
            // unavailable although permission is granted. The helper must report both in the same
            // way.
            platform::services::Services::instance().setSpeechToText(
                std::make_shared<platform::services::UnavailableSpeechToText>());
        } else {
            fakes.speechToText->setAvailable(false);
        }
        SpeechToTextHelper helper;
        QVERIFY(!testsupport::runTask(helper.initialize()));
        QVERIFY(!helper.isInitialized());
        QVERIFY(!testsupport::runTask(start(helper)));
        QCOMPARE(fakes.speechToText->listenCount(), 0);
        QVERIFY(finals.isEmpty() && partial.isEmpty());
        // Stopping and disposing a helper that never initialised must simply return.
        testsupport::runTask(helper.stopListening());
        helper.dispose();
    }

    void stopAndDispose() {
        SpeechToTextHelper helper;
        testsupport::runTask(helper.stopListening());
        QCOMPARE(fakes.speechToText->stopCount(), 0); // not listening: nothing to stop
        QVERIFY(testsupport::runTask(start(helper)));
        QVERIFY(!testsupport::runTask(start(helper))); // already listening: no second listen
        QCOMPARE(fakes.speechToText->listenCount(), 1);
        testsupport::runTask(helper.stopListening());
        QCOMPARE(fakes.speechToText->stopCount(), 1);
        // The session was already stopped, yet dispose() still cancels the recogniser once.
        helper.dispose();
        QCOMPARE(fakes.speechToText->cancelCount(), 1);
    }

    void resultsAfterTheHelperIsGoneAreDropped() {
        auto helper = std::make_unique<SpeechToTextHelper>();
        testsupport::runTask(start(*helper));
        helper.reset();
        // The fake still has a listener and accepts the result, so the empty list below shows that
        // the callback left behind drops it once its helper is gone.
        QVERIFY(fakes.speechToText->deliver(QStringLiteral("wash"), true));
        QVERIFY(finals.isEmpty());
    }
};

VELKORA_TEST(SpeechListeningTest)
#include "tst_speech_listening.moc"

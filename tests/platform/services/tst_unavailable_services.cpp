/*
 * Exercises the Unavailable* services directly, with no platform behind them. Each test builds one
 * object on the stack and passes the tasks it returns through run(), which gives an outcome to
 * inspect. Push requests end in ServiceUnavailableError, whereas location and speech answer their
 * questions with ordinary negative values, and of the location requests only the position request
 * fails. Callers can therefore ask first and skip a request, or make it and handle the error.
 */
#include "support/test_registry.h"

#include "task_outcome.h"

#include "platform/services/service_errors.h"
#include "platform/services/unavailable_location.h"
#include "platform/services/unavailable_push_crash_startup.h"
#include "platform/services/unavailable_push_messaging.h"
#include "platform/services/unavailable_speech_to_text.h"

#include <QTest>

using namespace platform::services;
using testing_services::run;

// What the app relies on where this system has no such service: a start-up that goes on, and
// requests that fail the way callers handle failures.
class UnavailableServicesTest : public QObject {
    Q_OBJECT

private slots:
    void pushStartupGoesOnWithoutTheServices() {
        UnavailablePushCrashStartup startup;
        QVERIFY(!startup.initialize());
        QVERIFY(!startup.isAvailable());
    }

    void pushRequestsFailAsUnavailable() {
        UnavailablePushMessaging push;
        QVERIFY(!push.isAvailable());
        QVERIFY(run(push.getToken()).failedWith<ServiceUnavailableError>());
        QVERIFY(run(push.requestPermission()).failedWith<ServiceUnavailableError>());
        QVERIFY(run(push.setAutoInitEnabled(true)).failedWith<ServiceUnavailableError>());
        // Repeated requests keep failing the same way (the token is retried several times).
        QVERIFY(run(push.getToken()).failedWith<ServiceUnavailableError>());
    }

    void locationReadsAsSwitchedOff() {
        UnavailableLocation location;
        // Comparing with an engaged optional checks two things at once: the task delivered a
        // value, and that value is false. An empty optional would not match.
        QCOMPARE(run(location.isServiceEnabled()).value, std::optional(false));
        QCOMPARE(run(location.checkPermission()).value,
                 std::optional(LocationPermission::DeniedForever));
        QCOMPARE(run(location.requestPermission()).value,
                 std::optional(LocationPermission::DeniedForever));
        QVERIFY(run(location.currentPosition(LocationAccuracy::Medium, std::nullopt))
                    .failedWith<ServiceUnavailableError>());
        QVERIFY(!location.openAppSettings());
        QVERIFY(!location.openLocationSettings());
    }

    void speechNeverListens() {
        UnavailableSpeechToText speech;
        QCOMPARE(run(speech.requestPermission()).value, std::optional(false));
        QCOMPARE(run(speech.initialize({}, {})).value, std::optional(false));
        bool heard = false;
        // The callback writes to heard by reference, and both flags are read right after listen()
        // returns, so this covers a result delivered from inside the call.
        speech.listen([&](const SpeechResult&) { heard = true; });
        QVERIFY(!speech.isListening());
        QVERIFY(!heard);
    }
};

VELKORA_TEST(UnavailableServicesTest)
#include "tst_unavailable_services.moc"

/*
 * Drives GooglePlacesService::textSearch against a fake HTTP server and checks both ends: the
 * request that arrives there and the optional entity that comes back. An error status, an
 * unreadable body, a blank setting and a run-out time limit must each show up as an empty
 * optional. Each test creates its PlacesEnvironment before the service, so the fake server and
 * clock are in place when the service is built.
 */
#include "location_fixture.h"

#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GooglePlacesService;
using corvane::SearchLocationEntity;
using namespace locationtest;

class GooglePlacesServiceTest : public QObject {
    Q_OBJECT

private slots:
    void requestShapeAndAnswer() {
        PlacesEnvironment env;
        testsupport::LogCapture log;
        env.answerPlaces(placesJson({cityJson("Mysuru"), cityJson("Mandya")}));
        GooglePlacesService service;
        // The query mixes Latin and Kannada letters so that the body check further down also
        // notices text damaged on its way into the JSON.
        const std::optional<SearchLocationEntity> answer =
            testsupport::runTask(service.textSearch(QStringLiteral("Mysuru ಮೈಸೂರು")));

        QVERIFY(answer && answer->places);
        QCOMPARE(answer->places->size(), 2);
        QCOMPARE(answer->places->at(1).displayName->text.value_or(QString()),
                 QStringLiteral("Mandya"));
        const auto requests = env.placesRequests();
        QCOMPARE(requests.size(), 1);
        const testsupport::RecordedRequest& request = requests.first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("x-goog-api-key"), kKey.toUtf8());
        // The mask is compared as one exact string, so reordering the fields or adding a space
        // after a comma fails here too.
        QCOMPARE(request.header("x-goog-fieldmask"),
                 QByteArray("places.displayName,places.formattedAddress,places.location,"
                            "places.addressComponents"));
        // Another host: none of the API's own headers.
        QVERIFY(!request.hasHeader("authorization"));
        // Comparing the whole key list, and not just looking for textQuery, makes an extra body
        // field fail the test.
        QCOMPARE(customertest::keysOf(request), QStringList{"textQuery"});
        QCOMPARE(customertest::valueOf(request, "textQuery"), QStringLiteral("Mysuru ಮೈಸೂರು"));
        QVERIFY(!log.withStart(QStringLiteral("Querying with: Mysuru")).isEmpty());
        QVERIFY(!log.joined().contains(kKey));
    }

    void failedAnswersGiveNothingAndNeverLogTheKey_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Each row expects another log prefix, which shows how the search failed and not merely
        // that it gave nothing.
        QTest::addColumn<QString>("logStart");
        // The service's error body may quote the key it refused.
        QTest::newRow("403 quoting the key")
            << 403
            << QByteArray("{\"error\":{\"message\":\"API key " + kKey.toUtf8() + " not valid\"}}")
            << QStringLiteral("Error body: ");
        QTest::newRow("500") << 500 << QByteArray("{}") << QStringLiteral("Request failed: 500");
        // Status 200 gets past a status check, so this row can fail only on the body, which is
        // labelled as JSON but does not parse.
        QTest::newRow("200 not JSON")
            << 200 << QByteArray("<html>") << QStringLiteral("Exception: ");
    }
    void failedAnswersGiveNothingAndNeverLogTheKey() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logStart);
        PlacesEnvironment env;
        testsupport::LogCapture log;
        env.server->setAnswer(kPlacesPath,
                              testsupport::FakeAnswer::raw(body, "application/json", status));
        GooglePlacesService service;
        QVERIFY(!testsupport::runTask(service.textSearch(QStringLiteral("Pune"))).has_value());
        QVERIFY2(!log.withStart(logStart).isEmpty(), qPrintable(log.joined()));
        QVERIFY2(!log.joined().contains(kKey), qPrintable(log.joined()));
    }

    void notConfiguredSendsNothing_data() {
        QTest::addColumn<bool>("emptyKey");
        QTest::newRow("no key") << true;
        QTest::newRow("no base URL") << false;
    }
    void notConfiguredSendsNothing() {
        QFETCH(bool, emptyKey);
        PlacesEnvironment env;
        // A good answer stands ready, so a request sent by mistake would succeed and give a value.
        env.answerPlaces(placesJson({cityJson("Pune")}));
        // Each row blanks one setting and keeps the other: true gives an empty key with the
        // server's URL, false gives kKey with an empty URL.
        GooglePlacesService service(emptyKey ? QString() : kKey,
                                    emptyKey ? env.server->baseUrl() : QString());
        QVERIFY(!testsupport::runTask(service.textSearch(QStringLiteral("Pune"))).has_value());
        // The round trip comes before the look at the list, so that a request still on its way
        // cannot be taken for none.
        QVERIFY(env.server->roundTrip());
        QVERIFY(env.server->requests().isEmpty());
    }

    void silentServerCountsAsNoAnswerAfterTheTimeLimit() {
        PlacesEnvironment env;
        testsupport::LogCapture log;
        env.server->setAnswer(kPlacesPath, testsupport::FakeAnswer::silent());
        GooglePlacesService service;
        QCOMPARE(service.timeLimitMs(), 10'000);
        // The outer optional tells whether the search has ended, the inner one whether it found an
        // answer.
        std::optional<std::optional<SearchLocationEntity>> outcome;
        // The coroutine reaches its captures through the closure, so run must stay a named
        // variable that outlives the task.
        auto run = [&]() -> QCoro::Task<> {
            auto searching = service.textSearch(QStringLiteral("Pune"));
            outcome = co_await std::move(searching);
        };
        auto task = run();
        QVERIFY(env.server->waitForRequestsTo(kPlacesPath, 1));
        // The request has arrived, so the limit is already running: 9,999 ms must leave the search
        // open, and 1 ms more makes the full 10,000.
        env.clock->advance(9'999);
        customertest::settle();
        QVERIFY(!outcome.has_value());
        env.clock->advance(1);
        QVERIFY(customertest::spinUntil([&] { return outcome.has_value(); }));
        QVERIFY(!outcome->has_value());
        QVERIFY(!log.withStart(QStringLiteral("Exception: ")).isEmpty());
    }
};

VELKORA_TEST(GooglePlacesServiceTest)
#include "tst_google_places_service.moc"

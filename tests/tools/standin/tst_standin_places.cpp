// The stand-in's places text search, as the location screen's own service asks it and the
// screen reads it: a city anywhere in India by its name or its state, the popular list, and the
// refusal without a key.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "support/run_task.h"

#include "standin/places_endpoints.h"

#include "corvane/widget/location/google_places_service.h"
#include "corvane/widget/location/location_search_screen.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

namespace {

// The service and the request made by hand both build on this address, so they reach the same
// endpoint.
QString placesBase(const standintest::SignedInStandin& s) {
    return s.server.baseUrl() + QLatin1String(standin::PlacesEndpoints::kPathPrefix);
}

// The places of the answer that the screen lists, as it returns a pick of each.
QList<QVariantMap> shownPicks(const standintest::SignedInStandin& s, const QString& query) {
    // The key can be any text here, while a request with none is refused, as the last test shows.
    const corvane::GooglePlacesService service(QStringLiteral("any-key"), placesBase(s));
    const std::optional<corvane::SearchLocationEntity> answer =
        testsupport::runTask(service.textSearch(query));
    QList<QVariantMap> picks;
    // No answer and an answer without a list both give no picks; the loop below may then
    // dereference both.
    if (!answer || !answer->places)
        return picks;
    // Applies the screen's own filter before its conversion, so the count is of the places a user
    // would see and not of all that were sent.
    for (const auto& place : *answer->places)
        if (corvane::LocationSearchScreen::isValidPlace(place))
            picks << corvane::LocationSearchScreen::placeResult(place);
    return picks;
}

} // namespace

class StandinPlacesTest : public QObject {
    Q_OBJECT
private slots:
    // "West Bengal" names no city, so Kolkata can be found only through its state. "  pune " needs
    // both the blanks trimmed and the case ignored, and "Kochi, Kerala" has to match as a city and
    // state together.
    void aCityIsFoundByItsNameOrState_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::newRow("Pune") << QStringLiteral("Pune") << QStringLiteral("Pune")
                              << QStringLiteral("Maharashtra");
        QTest::newRow("lower case, blanks")
            << QStringLiteral("  pune ") << QStringLiteral("Pune") << QStringLiteral("Maharashtra");
        QTest::newRow("state") << QStringLiteral("West Bengal") << QStringLiteral("Kolkata")
                               << QStringLiteral("West Bengal");
        QTest::newRow("city with its state") << QStringLiteral("Kochi, Kerala")
                                             << QStringLiteral("Kochi") << QStringLiteral("Kerala");
    }

    void aCityIsFoundByItsNameOrState() {
        QFETCH(QString, query);
        QFETCH(QString, city);
        QFETCH(QString, state);
        // No sign-in step is made: the search goes by its key, not by a session.
        standintest::SignedInStandin s;
        const QList<QVariantMap> picks = shownPicks(s, query);
        QVERIFY(!picks.isEmpty());
        // Just the first pick is compared, so the expected city has to lead the list, whatever
        // else matches.
        const QVariantMap& pick = picks.first();
        QCOMPARE(pick.value(QStringLiteral("city")).toString(), city);
        QCOMPARE(pick.value(QStringLiteral("state")).toString(), state);
        QCOMPARE(pick.value(QStringLiteral("country")).toString(), QStringLiteral("India"));
        // A coordinate that is missing reads as 0.0 and fails here. The bounds are the rough
        // southern and western edges of India; Pune, at about 18.5 and 73.9, passes both.
        QVERIFY(pick.value(QStringLiteral("lat")).toDouble() > 6.0);
        QVERIFY(pick.value(QStringLiteral("lng")).toDouble() > 68.0);
    }

    void nothingMatchesAnUnknownPlace() {
        standintest::SignedInStandin s;
        QCOMPARE(shownPicks(s, QStringLiteral("Atlantis")).size(), 0);
    }

    // The screen's popular list asks for the major cities and shows the first ten.
    void thePopularQueryGivesManyCities() {
        standintest::SignedInStandin s;
        const QList<QVariantMap> picks =
            shownPicks(s, corvane::LocationSearchScreen::kPopularQuery);
        // Strictly more than the limit, so that the screen has a list to cut: with ten shown, at
        // least eleven have to come.
        QVERIFY(picks.size() > corvane::LocationSearchScreen::kPopularLimit);
        QCOMPARE(picks.first().value(QStringLiteral("city")).toString(), QStringLiteral("Mumbai"));
    }

    void aRequestWithoutAKeyIsRefused() {
        standintest::SignedInStandin s;
        QNetworkAccessManager network;
        // Built by hand because shownPicks passes a key each time. The body is an ordinary search
        // for Pune, which leaves the absent key as the reason for the 403.
        QNetworkRequest request(QUrl(placesBase(s) + corvane::GooglePlacesService::kSearchPath));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply* reply = network.post(request, QByteArrayLiteral("{\"textQuery\":\"Pune\"}"));
        // The reply finishes only while the event loop runs, which is inside wait, so a spy
        // attached after the post still sees the signal.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
        reply->deleteLater();
    }
};

VELKORA_TEST(StandinPlacesTest)
#include "tst_standin_places.moc"
